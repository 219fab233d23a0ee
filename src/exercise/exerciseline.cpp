// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/exerciseline.h"

#include <QStringList>

namespace {
constexpr int FieldCount = 7;
// Field 7 is read with value(), not at(), so a line of only seven fields gives an empty
// spellingPoint instead of an index out of range.
constexpr int SpellingPointField = 7;
}

std::optional<int> ExerciseLine::rightChoiceNumber() const
{
    // Only the exact texts "1", "2" and "3" count, because fields are not trimmed: " 1" or "01"
    // give nothing.
    if (rightChoice == QLatin1String("1"))
        return 1;
    if (rightChoice == QLatin1String("2"))
        return 2;
    if (rightChoice == QLatin1String("3"))
        return 3;
    return std::nullopt;
}

std::optional<ExerciseLine> parseExerciseLine(const QString &line)
{
    // Empty parts between two bars are kept as empty fields, so "a||c" still counts as three
    // fields.
    const QStringList fields = line.split(QLatin1Char('|'));
    if (fields.size() < FieldCount)
        return std::nullopt;
    return ExerciseLine{fields.at(0),
                        fields.at(1),
                        fields.at(2),
                        {fields.at(3), fields.at(4), fields.at(5)},
                        fields.at(6),
                        fields.value(SpellingPointField)};
}
