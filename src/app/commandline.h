// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of the program. Without options it plays; the
// options are for the grown-ups who make their own word lists.
struct CommandLine
{
    enum class Mode {
        Play,
        Check,         // check the files and print the report
        CheckInWindow, // ask for the files and show the report in a window
        Progress,      // the grown-ups' window with each child's progress
        Make,          // make a word list from the words in files.first()
        MakeInWindow,  // the grown-ups' window that makes a word list from typed words
        Help,
        Version,
        Mistake, // the command line cannot be followed: message says why
    };

    Mode mode = Mode::Play;
    QStringList files;
    bool rewrite = false;
    // The name of a list made with --maak; empty: the words file's name.
    QString listName;
    // The zoom the player fixed for the whole game; none follows the window.
    std::optional<qreal> zoom;
    QString message;
};

// arguments as the process got them, the program's name first. A relative
// file name is taken from startFolder: the installed launcher changes into
// the application folder before the program starts, so it passes on the
// folder the user called it from.
CommandLine parseCommandLine(const QStringList &arguments, const QString &startFolder);

// The text of --help, in Dutch.
QString commandLineHelp();
