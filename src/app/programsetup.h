// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "app/commandline.h"

#include <QTranslator>

// What the game and the grown-ups' program set up alike before they open a
// window.
namespace programsetup {

// The name, version and desktop entry the program goes by; the user's data
// folder (~/.local/share/Vindrel) takes its name from here.
void describeApplication();

// Qt's own texts (the agreement's context menu, the file chooser) speak Dutch too.
void installDutchQtTexts(QTranslator &translator);

// The command line the process was started with. The installed launcher
// starts the program in its own folder and names the folder the user called
// it from in VINDREL_START_FOLDER: relative file names are taken from there.
CommandLine processCommandLine(int argc, char *argv[]);

// Whether a window can be shown at all.
bool hasDisplay();

} // namespace programsetup
