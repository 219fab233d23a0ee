// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>

#include <array>
#include <optional>

// One line of an exercise file: seven or eight fields separated by "|", taken
// exactly as they stand.
struct ExerciseLine
{
    QString picturePath;              // field 0, written the Windows way: "\Beeld\appel.gif"
    QString word;                     // field 1, the whole word
    QString gappedWord;               // field 2, the word with its gap
    std::array<QString, 3> choices;   // fields 3 to 5, the three letter groups
    QString rightChoice;              // field 6, "1", "2" or "3"
    QString spellingPoint;            // field 7, what the exercise teaches ("aa/a", "d/t aan het eind"); empty in older files

    // The right choice as 1, 2 or 3; nothing when field 6 is anything else.
    std::optional<int> rightChoiceNumber() const;
};

// Splits a line at every "|". Nothing is trimmed and fields after the eighth
// are ignored; a line with fewer than seven fields gives nothing.
std::optional<ExerciseLine> parseExerciseLine(const QString &line);
