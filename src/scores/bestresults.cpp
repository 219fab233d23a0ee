// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "scores/bestresults.h"

#include "scores/bestresultsfile.h"

#include <QDir>

namespace {

const QString CannotSaveText = QStringLiteral(
    "De beste resultaten kunnen niet bewaard worden in het bestand\n%1\n\n"
    "Vraag aan wie de computer beheert om dat bestand schrijfbaar te maken. "
    "Je kunt gewoon verder oefenen.");

} // namespace

const QString BestResultsUpdater::CannotSaveTitle = QStringLiteral("Beste resultaten");

BestResultsUpdater::Outcome BestResultsUpdater::update(int currentScore, const BestResult &candidate)
{
    const BestResultsFile file(m_scoreFile);
    QString failedFile;
    Outcome outcome;
    switch (file.update(currentScore, candidate, &failedFile)) {
    case BestResultsFile::UpdateOutcome::Saved:
        outcome.saved = true;
        break;
    case BestResultsFile::UpdateOutcome::CannotSave:
        // Each file that fails is told once: after every answer would be too
        // much for a child.
        if (!m_reportedFiles.contains(failedFile)) {
            m_reportedFiles.insert(failedFile);
            outcome.problem = CannotSaveText.arg(QDir::toNativeSeparators(failedFile));
        }
        break;
    case BestResultsFile::UpdateOutcome::Unchanged:
        break;
    }
    return outcome;
}
