// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "progress/answerlog.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace platform {
class Clock;
}

// Keeps the answer log during play: notes when an exercise appears, and writes
// its line the moment the answer is judged. The game goes on whatever happens
// to the log; a log that cannot be written is reported once on the terminal,
// with its cause, since the child at the screen can do nothing about it. A
// lock held elsewhere is waited for the full time once, then only briefly,
// until an answer gets through again. The clock gives the date and time of
// each answer and how long it took.
class AnswerRecorder
{
public:
    // What the log keeps of the exercise on screen.
    struct Exercise
    {
        QString word;
        QString spellingPoint;
        std::array<QString, 3> choices;
        QString level; // as AnswerRecord::level
    };

    AnswerRecorder(const platform::Clock &clock, const QString &logPath);

    void exerciseShown(const Exercise &exercise);
    // group: the letter group chosen, 1 to 3, or 0 for none;
    // timeUp: the countdown ran out. The answer as the log has it; nothing
    // when no exercise was shown.
    std::optional<AnswerRecord> answerJudged(const QString &name, int group, bool timeUp, bool right);
    // Every answer the log holds, oldest first.
    QList<AnswerRecord> answers() const { return m_log.read(); }

private:
    const platform::Clock &m_clock;
    AnswerLog m_log;
    std::optional<Exercise> m_exercise;
    QDateTime m_shownAt;
    bool m_failureReported = false;
    int m_lockWait = LockWaitMilliseconds;
};
