// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/exerciseline.h"
#include "platform/apppaths.h"
#include "progress/answerlog.h"

#include <QDateTime>

namespace platform {
class Clock;
}

// Keeps the answer log during play: notes when an exercise appears, and writes
// its line the moment the answer is judged. The game goes on whatever happens
// to the log; a log that cannot be written is reported once on the terminal,
// since the child at the screen can do nothing about it. The clock gives the
// date and time of each answer and how long it took.
class AnswerRecorder
{
public:
    explicit AnswerRecorder(const platform::Clock &clock, const QString &logPath = platform::answerLogPath());

    void exerciseShown(const ExerciseLine &exercise, bool hard);
    // choice: the number of the letter group chosen ("1" to "3"), or "" for
    // none; timeUp: the countdown ran out.
    void answerJudged(const QString &name, const QString &choice, bool timeUp, bool right);

private:
    const platform::Clock &m_clock;
    AnswerLog m_log;
    std::optional<ExerciseLine> m_exercise;
    bool m_hard = false;
    QDateTime m_shownAt;
    bool m_failureReported = false;
};
