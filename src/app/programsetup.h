// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "app/commandline.h"
#include "design/designzoom.h"

#include <QTextStream>
#include <QTranslator>

#include <memory>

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

// Whether a display is named at all.
bool hasDisplay();

// Why no window can be shown, for the messages: no display is named, or
// the one named cannot be reached.
QString noDisplayMessage(const QString &cause, const QString &advice);

// While it lives, a platform that cannot start (the display named cannot
// be reached) ends the process with exit status 2 and the message, in place
// of Qt's abort with its English advice to reinstall.
class ExitWithoutDisplay
{
public:
    explicit ExitWithoutDisplay(const QString &advice);
    ~ExitWithoutDisplay();
    ExitWithoutDisplay(const ExitWithoutDisplay &) = delete;
    ExitWithoutDisplay &operator=(const ExitWithoutDisplay &) = delete;
};

// The application object, on the display; nothing, after a Dutch message on
// the standard error saying so and what to do (advice), when no display is
// named. One that is named but cannot be reached ends the process with exit
// status 2 and the same message. Either way the caller's exit status is 2.
template<typename Application>
std::unique_ptr<Application> startOnTheDisplay(int &argc, char **argv, const QString &advice)
{
    if (!hasDisplay()) {
        QTextStream(stderr) << noDisplayMessage(QStringLiteral("er is geen DISPLAY of WAYLAND_DISPLAY gezet"), advice) << '\n';
        return nullptr;
    }
    const ExitWithoutDisplay guard(advice);
    return std::make_unique<Application>(argc, argv);
}

// The zoom to play with: the one asked for, but no larger than the primary
// screen holds, which is then said on the standard error.
design::FixedZoom zoomForTheScreen(design::FixedZoom asked);

} // namespace programsetup
