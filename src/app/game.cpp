// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "app/game.h"

#include "app/systemservices.h"
#include "audio/musicplayer.h"
#include "platform/dialogs.h"
#include "platform/mediaplayer.h"
#include "screens/goodbyescreen.h"
#include "screens/mainwindow.h"
#include "screens/splashscreen.h"

namespace {

const QString NamePromptTitle = QStringLiteral("JE NAAM IS ...");

} // namespace

Game::Game(const platform::Installation &installation, design::FixedZoom zoom)
    : m_system(std::make_unique<SystemServices>(installation, zoom))
    , m_services(m_system->set())
    , m_installation(installation)
    , m_zoom(zoom)
{
}

Game::Game(const platform::Services &services, const platform::Installation &installation, design::FixedZoom zoom)
    : m_services(services)
    , m_installation(installation)
    , m_zoom(zoom)
{
}

Game::~Game()
{
    // Windows that are not children of the main window go first, while all
    // they were given still stands.
    delete m_splash.data();
    delete m_goodbye.data();
}

QString Game::namePromptMessage()
{
    return QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                          "Gebruik in dit scherm even de knop 'HELP'\r\n"
                          "voor iets meer uitleg bij dit programma.");
}

void Game::start()
{
    m_splash = new SplashScreen(*m_services.clock, m_zoom);
    connect(m_splash, &SplashScreen::startupDue, this, &Game::startupStep);
    m_splash->show();
}

void Game::startupStep()
{
    m_music = std::make_unique<MusicPlayer>(m_services.createMediaPlayer(), m_installation.exerciseFolder());
    m_mainWindow = std::make_unique<MainWindow>(m_services, m_installation, m_player, m_music.get(), m_zoom);
    connect(m_mainWindow.get(), &MainWindow::leaving, this, &Game::sayGoodbye);
    m_mainWindow->showMaximized();

    // The prompt waits for the child in an event loop of its own, where the
    // splash may go.
    m_player.setNameFromAnswer(m_services.dialogs->askText(m_mainWindow.get(), NamePromptTitle, namePromptMessage()));
    if (m_splash)
        m_splash->finish();
}

void Game::sayGoodbye()
{
    if (m_goodbye)
        return;
    m_goodbye = new GoodbyeScreen(*m_services.clock, m_installation, m_player, m_zoom);
    m_goodbye->showMaximized();
}
