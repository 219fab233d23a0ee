// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "platform/services.h"

#include <QWidget>

class Player;

namespace platform {
class Timer;
}

// The splash screen. Three seconds after it is shown its timer runs the
// start-up step once: music, main window, the name prompt; then it closes.
// The music it starts belongs to musicOwner, the name goes into player.
class SplashScreen : public QWidget
{
    Q_OBJECT
public:
    SplashScreen(const platform::Services &services, Player &player, QObject *musicOwner, QWidget *parent = nullptr);

    // The message of the name prompt, four lines, the second one empty.
    static QString namePromptMessage();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void startupStep();

    platform::Services m_services;
    Player &m_player;
    QObject *m_musicOwner;
    platform::Timer *m_timer;
    bool m_startupDone = false;
};
