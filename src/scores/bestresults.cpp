#include "scores/bestresults.h"

#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "scores/bestresultsfile.h"

#include <QDir>

namespace {

const QString CannotSaveTitle = QStringLiteral("Beste resultaten");
const QString CannotSaveText = QStringLiteral(
    "De beste resultaten kunnen niet bewaard worden in het bestand\n%1\n\n"
    "Vraag aan wie de computer beheert om dat bestand schrijfbaar te maken. "
    "Je kunt gewoon verder oefenen.");

} // namespace

bool updateBestResults(QWidget *messageParent, int currentScore, const BestResult &candidate)
{
    // Told once: after every answer would be too much for a child.
    static bool cannotSaveReported = false;

    const BestResultsFile file(platform::scoreFilePath());
    const BestResultsFile::UpdateOutcome outcome = file.update(currentScore, candidate);
    if (outcome == BestResultsFile::UpdateOutcome::CannotSave && !cannotSaveReported) {
        cannotSaveReported = true;
        platform::services().dialogs->warn(messageParent, CannotSaveTitle,
                                           CannotSaveText.arg(QDir::toNativeSeparators(file.path())));
    }
    return outcome == BestResultsFile::UpdateOutcome::Saved;
}
