// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "design/designzoom.h"
#include "exercise/player.h"
#include "platform/installation.h"
#include "platform/services.h"

#include <QObject>
#include <QPointer>

#include <memory>

class GoodbyeScreen;
class MainWindow;
class MusicPlayer;
class SplashScreen;
class SystemServices;

// The game from its splash to its goodbye, and the owner of what lives that
// long: the services, the player, the music and the windows. It leads from
// one screen to the next as each says it is done: the splash's three seconds
// bring the music, the main window and the name prompt; leaving the main
// window brings the goodbye screen, which ends the program.
class Game : public QObject
{
    Q_OBJECT
public:
    // The real program: the system's own services, made and owned here.
    Game(const platform::Installation &installation, design::FixedZoom zoom);
    // Services of the caller's, which outlive the game.
    Game(const platform::Services &services, const platform::Installation &installation, design::FixedZoom zoom);
    ~Game() override;

    // Shows the splash; the rest follows by itself.
    void start();

    const Player &player() const { return m_player; }
    MusicPlayer *music() const { return m_music.get(); }
    MainWindow *mainWindow() const { return m_mainWindow.get(); }

    // The message of the name prompt, four lines, the second one empty.
    static QString namePromptMessage();

private:
    void startupStep();
    void sayGoodbye();

    // First made, last gone: everything below plays through these.
    std::unique_ptr<SystemServices> m_system;
    platform::Services m_services;
    platform::Installation m_installation;
    design::FixedZoom m_zoom;
    Player m_player;
    std::unique_ptr<MusicPlayer> m_music;
    std::unique_ptr<MainWindow> m_mainWindow;
    QPointer<SplashScreen> m_splash;
    QPointer<GoodbyeScreen> m_goodbye;
};
