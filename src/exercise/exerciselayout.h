// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "platform/twips.h"

#include <QRect>
#include <QString>

#include <array>

// Where the main window shows an exercise and in which sizes of bold Arial.
// The window lays its controls out by these; the word-list checker measures a
// file's words and letter groups against them, and the proposed exercises
// offer only groups that fit.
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

// A text's width on the main window at a size in points, in pixels of the
// design's 96 dots per inch, whatever the screen it is measured on.
// Measuring needs a QGuiApplication, no window.
int designWidth(const QString &text, qreal points);

// Whether a letter group stays within the oval of choice 0, 1 or 2, also
// when the child chooses it and it grows. Wider, its edges are cut off.
bool fitsChoiceOval(const QString &group, qsizetype choice);
// The same for every oval: a group that may be offered in any place.
bool fitsEveryChoiceOval(const QString &group);

} // namespace exerciselayout
