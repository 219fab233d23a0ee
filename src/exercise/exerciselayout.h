// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "platform/twips.h"

#include <QRect>

#include <array>

// Where the main window shows an exercise and in which sizes of bold Arial.
// The window lays its controls out by these; the word-list checker measures a
// file's words and letter groups against them.
namespace exerciselayout {

// lblWoord, the word with its gap: it grows to the right with its text,
// towards the big picture.
inline constexpr QRect GappedWordBox = platform::twipsRect(1560, 1200, 2520, 435);
// lblWoord2, the whole word after the answer: a fixed box, centred.
inline constexpr QRect WholeWordBox = platform::twipsRect(1200, 6840, 3420, 435);
inline constexpr qreal WordPoints = 18;

// img01, the program's large picture, closes the exercise column on the right.
inline constexpr QRect BigPictureBox = platform::twipsRect(5760, 480, 6135, 6735);

// lblKeuze1 to lblKeuze3 over their ovals. A chosen letter group grows to
// the larger size.
inline constexpr std::array<QRect, 3> ChoiceBoxes = {platform::twipsRect(600, 3840, 1335, 855),
                                                     platform::twipsRect(2280, 3840, 1335, 855),
                                                     platform::twipsRect(3960, 3840, 1335, 855)};
inline constexpr qreal ChoiceDesignPoints = 27.75;
inline constexpr qreal ChoiceNormalPoints = 28;
inline constexpr qreal ChoiceChosenPoints = 36;

} // namespace exerciselayout
