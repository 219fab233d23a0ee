#include "scores/bestresults.h"

#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "scores/bestresultsfile.h"

#include <QDir>
#include <QSet>

namespace {

const QString CannotSaveTitle = QStringLiteral("Beste resultaten");
const QString CannotSaveText = QStringLiteral(
    "De beste resultaten kunnen niet bewaard worden in het bestand\n%1\n\n"
    "Vraag aan wie de computer beheert om dat bestand schrijfbaar te maken. "
    "Je kunt gewoon verder oefenen.");

} // namespace

bool updateBestResults(platform::Dialogs &dialogs, QWidget *messageParent, int currentScore, const BestResult &candidate)
{
    // Each file that fails is told once: after every answer would be too
    // much for a child.
    static QSet<QString> reportedFiles;

    const BestResultsFile file(platform::scoreFilePath());
    QString failedFile;
    const BestResultsFile::UpdateOutcome outcome = file.update(currentScore, candidate, &failedFile);
    if (outcome == BestResultsFile::UpdateOutcome::CannotSave && !reportedFiles.contains(failedFile)) {
        reportedFiles.insert(failedFile);
        dialogs.warn(messageParent, CannotSaveTitle, CannotSaveText.arg(QDir::toNativeSeparators(failedFile)));
    }
    return outcome == BestResultsFile::UpdateOutcome::Saved;
}
