// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "scores/bestresults.h"

#include "scores/bestresultsfile.h"

#include <QDir>

namespace {

// %1 takes the failing file's path with native separators, and %2 the failure's own sentences.
const QString CannotSaveText = QStringLiteral(
    "De beste resultaten kunnen niet bewaard worden in het bestand\n%1\n\n"
    "%2 Je kunt gewoon verder oefenen.");

} // namespace

const QString BestResultsUpdater::CannotSaveTitle = QStringLiteral("Beste resultaten");

BestResultsUpdater::Outcome BestResultsUpdater::update(int currentScore, const BestResult &candidate)
{
    // A BestResultsFile is made for each call, so it uses whatever wait the last outcome set.
    const BestResultsFile file(m_scoreFile, m_lockWait);
    FileFailure failure;
    Outcome outcome;
    switch (file.update(currentScore, candidate, &failure)) {
    case BestResultsFile::UpdateOutcome::Saved:
        outcome.saved = true;
        // A save that gets through restores the full wait.
        m_lockWait = LockWaitMilliseconds;
        break;
    case BestResultsFile::UpdateOutcome::CannotSave:
        // Only a lock held elsewhere shortens the next wait; any other failure waits the full time
        // again.
        m_lockWait = failure.cause == FileFailure::Cause::Busy ? LockRetryMilliseconds : LockWaitMilliseconds;
        // Each file that fails is told once: after every answer would be too
        // much for a child.
        if (!m_reportedFiles.contains(failure.path)) {
            m_reportedFiles.insert(failure.path);
            outcome.problem = CannotSaveText.arg(QDir::toNativeSeparators(failure.path), failure.sentences());
        }
        break;
    case BestResultsFile::UpdateOutcome::Unchanged:
        m_lockWait = LockWaitMilliseconds;
        break;
    }
    return outcome;
}
