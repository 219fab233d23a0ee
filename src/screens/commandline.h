#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program. Without options it plays; the
// options are for the grown-ups who make their own word lists.
struct CommandLine
{
    enum class Mode {
        Play,
        Check,         // check the files and print the report
        CheckInWindow, // ask for the files and show the report in a window
        Help,
        Version,
        Mistake, // the command line cannot be followed: message says why
    };

    Mode mode = Mode::Play;
    QStringList files;
    bool rewrite = false;
    QString message;
};

// arguments as the process got them, the program's name first.
CommandLine parseCommandLine(const QStringList &arguments);

// The text of --help, in Dutch.
QString commandLineHelp();
