// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "app/startup.h"

#include "wordlist/wordlistchecker.h"
#include "wordlist/wordlistrewrite.h"
#include "progress/ui/progressscreen.h"
#include "platform/apppaths.h"
#include "design/designzoom.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/systemservices.h"
#include "platform/version.h"
#include "exercise/player.h"
#include "app/commandline.h"
#include "wordlist/ui/wordlistcheckscreen.h"
#include "screens/splashscreen.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>

namespace {

const QString NoDisplayMessage = QStringLiteral("vindrel: er is geen beeldscherm voor het venster. Geef de lijsten mee: "
                                                "vindrel --controleer BESTAND...");

void describeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vindrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VINDREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("vindrel"));
}

// Qt's own texts (the agreement's context menu, the file chooser) speak Dutch too.
void installDutchQtTexts(QTranslator &translator)
{
    if (translator.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QList<CheckedFile> checkAll(const QStringList &files)
{
    const WordListChecker checker(platform::applicationFolder());
    QList<CheckedFile> checked;
    for (const QString &file : files)
        checked.append(checker.check(file));
    return checked;
}

// The report goes to the terminal; no window opens and no sound device is
// touched, so it also runs where there is no screen at all.
int checkInTerminal(int argc, char *argv[], const CommandLine &commandLine)
{
    // Measuring text needs a platform, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    const QList<CheckedFile> checked = checkAll(commandLine.files);
    out << reportText(checked);
    return std::max(status, exitStatus(checked));
}

int checkInWindow(int argc, char *argv[])
{
    if (!hasDisplay()) {
        QTextStream(stderr) << NoDisplayMessage << '\n';
        return 2;
    }
    QApplication app(argc, argv);
    QTranslator dutch;
    installDutchQtTexts(dutch);

    const QStringList files = WordListCheckScreen::askWordLists(platform::applicationFile(QStringLiteral("Data")));
    if (files.isEmpty())
        return 0;
    auto *report = new WordListCheckScreen(checkAll(files));
    report->show();
    return app.exec();
}

// The grown-ups' window stands on its own, without the game.
int showProgress(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator dutch;
    installDutchQtTexts(dutch);

    platform::WidgetDialogs dialogs;
    ProgressScreen progress(dialogs);
    progress.show();
    return app.exec();
}

int play(int argc, char *argv[], const CommandLine &commandLine)
{
    QApplication app(argc, argv);
    QTranslator dutch;
    installDutchQtTexts(dutch);
    design::DesignZoom::fix(commandLine.zoom);

    // The program ends only through its goodbye screen.
    QApplication::setQuitOnLastWindowClosed(false);

    // Everything the windows are given lives here, after the application:
    // it goes before the application does, the music with its sound device.
    const platform::SystemServices system;
    Player player;
    QObject musicOwner;
    auto *splash = new SplashScreen(system.set(), player, &musicOwner);
    splash->show();
    return app.exec();
}

} // namespace

int startVindrel(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Set by the installed launcher, which starts the program in its own folder.
    const QString startFolder = qEnvironmentVariable("VINDREL_START_FOLDER", QDir::currentPath());
    const CommandLine commandLine = parseCommandLine(arguments, startFolder);
    describeApplication();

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
    case CommandLine::Mode::CheckInWindow:
        return checkInWindow(argc, argv);
    case CommandLine::Mode::Progress:
        return showProgress(argc, argv);
    case CommandLine::Mode::Play:
        break;
    }
    return play(argc, argv, commandLine);
}
