// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "scores/bestresult.h"
#include "scores/lockedfile.h"

#include <QSet>
#include <QString>

// Takes results into the score file for one run of series. Never fails towards the caller: when the file cannot be written the
// caller gets a Dutch message naming the file that failed and why, once for
// each such file, and the exercise goes on.
class BestResultsUpdater
{
public:
    static const QString CannotSaveTitle;

    struct Outcome
    {
        bool saved = false; // the file was rewritten
        QString problem;    // the message to show, empty when there is none (again)
    };

    explicit BestResultsUpdater(const QString &scoreFile)
        : m_scoreFile(scoreFile)
    {
    }

    // Stores candidate when currentScore (the score without the end-of-series
    // bonus) beats a stored row.
    Outcome update(int currentScore, const BestResult &candidate);

private:
    QString m_scoreFile;
    QSet<QString> m_reportedFiles;
    // A lock held elsewhere is waited for the full time once, then only
    // briefly until a result gets through again: the child should not wait
    // seconds after every answer.
    int m_lockWait = LockWaitMilliseconds;
};
