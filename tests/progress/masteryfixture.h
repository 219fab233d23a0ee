// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "progress/answerlog.h"

#include <QDateTime>

// Answers as the log would hold them, for the tests of the mastery model and
// of practice "op maat".
inline AnswerRecord answerAt(const QDateTime &when, const QString &name, const QString &word, const QString &point,
                             AnswerRecord::Outcome outcome, double seconds)
{
    return AnswerRecord {when.date(), when.time(), name, QStringLiteral("gemakkelijk"), word, point, QString(), outcome, seconds};
}

inline const QDateTime FixtureStart(QDate(2027, 1, 4), QTime(9, 0));
constexpr auto Right = AnswerRecord::Outcome::Right;
constexpr auto Wrong = AnswerRecord::Outcome::Wrong;
constexpr auto TimeUp = AnswerRecord::Outcome::TimeUp;
