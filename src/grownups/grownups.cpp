// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "grownups/grownups.h"

#include "app/commandline.h"
#include "app/programsetup.h"
#include "design/widgetdialogs.h"
#include "platform/installation.h"
#include "progress/ui/progressscreen.h"
#include "wordlist/listdraft.h"
#include "wordlist/ui/listmakerscreen.h"
#include "wordlist/ui/wordlistcheckscreen.h"
#include "wordlist/wordlistchecker.h"
#include "wordlist/wordlistshelf.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QTranslator>

namespace {

// These are the texts printed when a mode is started without a display, one for each mode.
const QString CheckWithoutWindow = QStringLiteral("Geef de lijsten mee: vindrel --controleer BESTAND...");
const QString ProgressNeedsAScreen =
    QStringLiteral("Start vindrel --voortgang op een computer met een beeldscherm, of kies \"Voortgang bekijken\" in het menu "
                   "van het bureaublad.");
const QString MakeNeedsAScreen =
    QStringLiteral("Start vindrel --woordenlijst op een computer met een beeldscherm, of maak de lijst in een terminal met "
                   "vindrel --maak WOORDEN.");
const QString NotOnItsOwnMessage = QStringLiteral("vindrel-volwassenen: start dit programma met vindrel --voortgang, "
                                                  "vindrel --controleer of vindrel --woordenlijst.");

// Qt's own texts, such as the buttons of its dialogs, in Dutch; none when
// there is no display, after withoutScreen is said.
std::unique_ptr<QApplication> startInDutch(int &argc, char *argv[], const QString &withoutScreen)
{
    // When there is no display, no application is made, after withoutScreen has been said. Callers
    // then return 2.
    std::unique_ptr<QApplication> app = programsetup::startOnTheDisplay<QApplication>(argc, argv, withoutScreen);
    if (app)
        programsetup::installDutchQtTexts(*new QTranslator(app.get()));
    return app;
}

int checkInWindow(int &argc, char *argv[], const platform::Installation &installation)
{
    const std::unique_ptr<QApplication> app = startInDutch(argc, argv, CheckWithoutWindow);
    if (!app)
        return 2;

    // Closing the file choice without picking anything ends the program with 0 rather than an
    // error.
    const QStringList files = WordListCheckScreen::askWordLists(installation);
    if (files.isEmpty())
        return 0;
    // The checker is given the application folder and the word list folders, and checks the chosen
    // files once. The report window shows that one result.
    const WordListChecker checker(installation.applicationFolder(), wordlistshelf::folders(installation));
    auto *report = new WordListCheckScreen(checker, checker.check(files));
    report->show();
    return QApplication::exec();
}

// The grown-ups' window stands on its own, without the game.
int showProgress(int &argc, char *argv[], const platform::Installation &installation)
{
    // A year of answers is read while Qt meets the display and the window is built.
    std::future<ProgressScreen::Reading> reading = ProgressScreen::readInBackground(installation.answerLog());
    const std::unique_ptr<QApplication> app = startInDutch(argc, argv, ProgressNeedsAScreen);
    if (!app)
        return 2;

    design::WidgetDialogs dialogs;
    // The progress screen takes over the pending reading and the dialogs. Both the screen and the
    // dialogs stay on this function's stack until exec() returns.
    ProgressScreen progress(dialogs, installation.answerLog(), std::move(reading));
    progress.show();
    return QApplication::exec();
}

int makeInWindow(int &argc, char *argv[], const platform::Installation &installation)
{
    const std::unique_ptr<QApplication> app = startInDutch(argc, argv, MakeNeedsAScreen);
    if (!app)
        return 2;

    design::WidgetDialogs dialogs;
    // The draft is built on the installation and passed to the window by reference, so it has to
    // outlive the window; both end when exec() returns.
    wordlist::ListDraft draft(installation);
    ListMakerScreen window(dialogs, draft);
    window.show();
    return QApplication::exec();
}

} // namespace

int startGrownUps(int argc, char *argv[])
{
    // The command line is processed before any application object exists; each mode then makes its
    // own application.
    const CommandLine commandLine = programsetup::processCommandLine(argc, argv);
    programsetup::describeApplication();
    const platform::Installation installation = platform::Installation::ofThisProgram(QDir::currentPath());

    switch (commandLine.mode) {
    case CommandLine::Mode::CheckInWindow:
        return checkInWindow(argc, argv, installation);
    case CommandLine::Mode::Progress:
        return showProgress(argc, argv, installation);
    case CommandLine::Mode::MakeInWindow:
        return makeInWindow(argc, argv, installation);
    // Any other mode is refused with a message on standard error and exit code 2, the same code
    // used when a display is missing.
    default:
        QTextStream(stderr) << NotOnItsOwnMessage << '\n';
        return 2;
    }
}
