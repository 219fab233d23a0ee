// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "app/startup.h"

#include "app/commandline.h"
#include "app/game.h"
#include "app/programsetup.h"
#include "exercise/exercisefile.h"
#include "platform/installation.h"
#include "platform/textfilereader.h"
#include "wordlist/listmaker.h"
#include "wordlist/wordlistchecker.h"
#include "wordlist/wordlistrewrite.h"
#include "wordlist/wordlistshelf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>
#include <vector>

#include <unistd.h>

namespace {

// Measuring text in the screens' font needs a platform, not a screen: the
// commands that do it in a terminal run where there is no screen at all.
void measureWithoutAScreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The report goes to the terminal; no window opens and no sound device is
// touched.
int checkInTerminal(int argc, char *argv[], const CommandLine &commandLine)
{
    measureWithoutAScreen();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);

    int status = 0;
    if (commandLine.rewrite) {
        for (const QString &file : commandLine.files) {
            const RewriteOutcome outcome = rewriteAsWindows1252(file);
            out << outcome.message << "\n\n";
            if (outcome.kind == RewriteOutcome::Kind::Unreadable)
                status = 2;
            else if (outcome.kind == RewriteOutcome::Kind::Refused || outcome.kind == RewriteOutcome::Kind::NotWritten)
                status = std::max(status, 1);
        }
    }
    const platform::Installation installation = platform::Installation::ofThisProgram(QDir::currentPath());
    const WordListChecker checker(installation.applicationFolder(), wordlistshelf::folders(installation));
    const QList<CheckedFile> checked = checker.check(commandLine.files);
    out << reportText(checked);
    return std::max(status, exitStatus(checked));
}

// Proposals for the words of a file, saved as a list of the user's own once
// the checker finds nothing in it that must be fixed.
// The proposals offer only letter groups that fit their ovals, so they too
// measure text.
int makeInTerminal(int argc, char *argv[], const CommandLine &commandLine)
{
    measureWithoutAScreen();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString wordsFile = commandLine.files.first();
    platform::TextFileReader reader;
    // A words file is read as a list is: a regular file of at most its size.
    if (!reader.open(wordsFile, ExerciseFile::LargestFileBytes)) {
        err << QStringLiteral("vindrel: het bestand %1 %2.\n").arg(QDir::toNativeSeparators(wordsFile), reader.problem());
        return 2;
    }
    QStringList lines;
    while (const std::optional<QString> line = reader.readLine())
        lines.append(*line);
    const QString name = commandLine.listName.isEmpty() ? QFileInfo(wordsFile).completeBaseName() : commandLine.listName;
    const platform::Installation installation = platform::Installation::ofThisProgram(QDir::currentPath());
    const wordlist::MadeList list = wordlist::makeList(wordlist::wordsOf(lines), name, installation);
    // Said first: the checker's report below names the file the list would
    // be, which must not read as a verdict on the list already there.
    if (const QString taken = wordlist::takenName(list); !taken.isEmpty()) {
        err << QStringLiteral("vindrel: ") << taken << '\n';
        return 1;
    }
    out << wordlist::proposalReport(list) << '\n';
    if (list.exerciseCount() == 0) {
        err << QStringLiteral("vindrel: geen enkel woord kreeg een oefening; er is niets bewaard.\n");
        return 1;
    }
    // Checked as it would be saved, so that a list with errors is never saved.
    const CheckedFile checked = WordListChecker(installation.applicationFolder()).check(list.path, wordlist::listFileContents(list.lines));
    out << reportText({checked}) << '\n';
    out.flush();
    if (exitStatus({checked}) != 0) {
        err << QStringLiteral("vindrel: de lijst heeft fouten (zie hierboven); er is niets bewaard.\n");
        return 1;
    }
    if (const QString problem = wordlist::saveList(list); !problem.isEmpty()) {
        err << QStringLiteral("vindrel: ") << problem << '\n';
        return 1;
    }
    out << QStringLiteral("Bewaard als %1. Kies de lijst in Vindrel bij de instellingen, onder \"of met een woordenlijst\".\n")
               .arg(QDir::toNativeSeparators(list.path));
    return 0;
}

// The grown-ups' windows are a program of their own, so that the child's
// game loads none of their code: it takes over this process, with the same
// command line, environment and current folder.
int startGrownUpsProgram(char *argv[])
{
    const QString program = platform::Installation::ofThisProgram(QDir::currentPath()).grownUpsProgram();
    const QByteArray path = QFile::encodeName(program);
    std::vector<char *> arguments{const_cast<char *>(path.constData())};
    for (char **argument = argv + 1; *argument; ++argument)
        arguments.push_back(*argument);
    arguments.push_back(nullptr);
    execv(path.constData(), arguments.data());
    QTextStream(stderr) << QStringLiteral("vindrel: het programma voor volwassenen %1 kan niet starten; installeer Vindrel opnieuw.\n")
                               .arg(QDir::toNativeSeparators(program));
    return 2;
}

int play(int &argc, char *argv[], const CommandLine &commandLine)
{
    const std::unique_ptr<QApplication> app = programsetup::startOnTheDisplay<QApplication>(
        argc, argv, QStringLiteral("Start Vindrel op een computer met een beeldscherm, bijvoorbeeld uit het menu van het bureaublad."));
    if (!app)
        return 2;
    QTranslator dutch;
    programsetup::installDutchQtTexts(dutch);

    // The program ends only through its goodbye screen.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::Installation installation = platform::Installation::ofThisProgram(QDir::currentPath());
    installation.chooseScoreFile();
    // The game goes before the application does, the music with its sound device.
    Game game(installation, programsetup::zoomForTheScreen(commandLine.zoom));
    game.start();
    return QApplication::exec();
}

} // namespace

int startVindrel(int argc, char *argv[])
{
    const CommandLine commandLine = programsetup::processCommandLine(argc, argv);
    programsetup::describeApplication();

    switch (commandLine.mode) {
    case CommandLine::Mode::Help:
        QTextStream(stdout) << commandLineHelp();
        return 0;
    case CommandLine::Mode::Version:
        QTextStream(stdout) << QStringLiteral("Vindrel versie %1\n").arg(QCoreApplication::applicationVersion());
        return 0;
    case CommandLine::Mode::Mistake:
        QTextStream(stderr) << commandLine.message << '\n';
        return 2;
    case CommandLine::Mode::Check:
        return checkInTerminal(argc, argv, commandLine);
    case CommandLine::Mode::Make:
        return makeInTerminal(argc, argv, commandLine);
    case CommandLine::Mode::CheckInWindow:
    case CommandLine::Mode::MakeInWindow:
    case CommandLine::Mode::Progress:
        return startGrownUpsProgram(argv);
    case CommandLine::Mode::Play:
        break;
    }
    return play(argc, argv, commandLine);
}
