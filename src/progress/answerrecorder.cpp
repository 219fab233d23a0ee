// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/answerrecorder.h"

#include "platform/clock.h"
#include "platform/logging.h"

#include <QDir>

// Only a reference to the clock is kept, so the clock must outlive the recorder.
AnswerRecorder::AnswerRecorder(const platform::Clock &clock, const QString &logPath)
    : m_clock(clock)
    , m_log(logPath)
{
}

void AnswerRecorder::exerciseShown(const Exercise &exercise)
{
    // The exercise stays until the next one is shown, so a second judgement of the same exercise
    // logs another line, timed from the same moment.
    m_exercise = exercise;
    m_shownAt = m_clock.currentDateTime();
}

std::optional<AnswerRecord> AnswerRecorder::answerJudged(const QString &name, int group, bool timeUp, bool right)
{
    if (!m_exercise)
        return std::nullopt;
    const QDateTime now = m_clock.currentDateTime();
    AnswerRecord answer;
    answer.date = now.date();
    answer.time = now.time();
    answer.name = name;
    answer.level = m_exercise->level;
    answer.word = m_exercise->word;
    answer.spellingPoint = m_exercise->spellingPoint;
    // Group 1 names choices[0]; 0 or any number outside 1 to 3 leaves chosen empty.
    answer.chosen = group >= 1 && group <= 3 ? m_exercise->choices[group - 1] : QString();
    // A right answer counts as right even when timeUp is set.
    answer.outcome = right ? AnswerRecord::Outcome::Right : timeUp ? AnswerRecord::Outcome::TimeUp : AnswerRecord::Outcome::Wrong;
    // Milliseconds to seconds: 2,350 ms gives 2.35, which the log's line rounds to one decimal.
    answer.seconds = m_shownAt.msecsTo(now) / 1000.0;
    FileFailure failure;
    // A written answer restores the full lock wait. A busy lock shortens the next wait, so a held
    // lock stalls play only once.
    if (m_log.append(answer, &failure, m_lockWait)) {
        m_lockWait = LockWaitMilliseconds;
        return answer;
    }
    if (failure.cause == FileFailure::Cause::Busy)
        m_lockWait = LockRetryMilliseconds;
    // Only the first failure is reported; the answer is returned either way, written or not.
    if (!m_failureReported) {
        m_failureReported = true;
        qCWarning(lcVindrel, "De antwoorden kunnen niet bewaard worden in %s. %s Het spel gaat gewoon door, maar zolang dit "
                             "zo is, ontbreken de antwoorden in Voortgang.",
                  qUtf8Printable(QDir::toNativeSeparators(failure.path)), qUtf8Printable(failure.sentences()));
    }
    return answer;
}
