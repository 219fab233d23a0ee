// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The reference for the game's start-up: a bare Qt 6 window of the splash's
// size with a line of text, as any first window shows, built like the program
// and started the same way, so that bench/run.sh measures both side by side
// on the same machine at the same moment.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Vindrel"));
    window.resize(536, 348);
    window.show();
    return app.exec();
}
