// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "design/designzoom.h"

#include <QWidget>

class Player;

namespace platform {
class Clock;
class Installation;
class Timer;
}

// The goodbye screen: thanks the player by name and ends the program 3500 ms
// after it is shown. It closes and deletes itself as the program ends.
class GoodbyeScreen : public QWidget
{
    Q_OBJECT
public:
    GoodbyeScreen(platform::Clock &clock, const platform::Installation &installation, const Player &player, design::FixedZoom zoom,
                  QWidget *parent = nullptr);

    static QString goodbyeText();

Q_SIGNALS:
    // Just before the program ends.
    void programEnding();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void endProgram();

    platform::Timer *m_timer;
    bool m_ending = false;
};
