// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "screens/splashscreen.h"

#include "audio/musicplayer.h"
#include "platform/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/mediaplayer.h"
#include "platform/twips.h"
#include "design/designwidgets.h"
#include "platform/version.h"
#include "exercise/player.h"
#include "screens/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QPointer>
#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

using platform::twipsRect;

namespace {

using namespace design::colours;

constexpr int StartupDelayMs = 3000;

// The splash has the fixed dialog border of a window without a title bar.
// Window managers give a splash no frame at all, so it draws its own: a
// raised edge of three pixels around the client area.
constexpr int DialogBorder = 3;
const QColor &BorderLight = design::colours::White;
const QColor BorderDark(0x80, 0x80, 0x80);
const QColor BorderShadow(0x40, 0x40, 0x40);

const QString NamePromptTitle = QStringLiteral("JE NAAM IS ...");

} // namespace

SplashScreen::SplashScreen(const platform::Services &services, Player &player, QObject *musicOwner, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_services(services)
    , m_player(player)
    , m_musicOwner(musicOwner)
{
    setObjectName(QStringLiteral("frmIntro"));
    setAttribute(Qt::WA_DeleteOnClose);
    design::setFill(this, Background);
    setFixedSize(platform::twips(7950) + 2 * DialogBorder, platform::twips(5130) + 2 * DialogBorder);

    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("FrameIntro"));
    frame->setGeometry(twipsRect(240, 120, 7440, 4770).translated(DialogBorder, DialogBorder));

    using design::Label;
    new Label(QStringLiteral("Label1"), QStringLiteral("Vindrel"), twipsRect(3600, 240, 3600, 765), design::arial(32.25), Red,
              frame, Qt::AlignCenter, Label::Sizing::AutoSize);
    auto *logo = new design::Picture(QStringLiteral("imgLogo"), twipsRect(120, 240, 3255, 2175), frame);
    logo->setSvg(QStringLiteral(":/pictures/logo.svg"));
    new Label(QStringLiteral("lblVersion"), QStringLiteral("Versie " VINDREL_VERSION), twipsRect(4680, 2160, 1125, 285), design::arial(12),
              Blue, frame, Qt::AlignCenter, Label::Sizing::AutoSize);
    new Label(QStringLiteral("lblIntro2"), QStringLiteral(" "), twipsRect(1680, 3000, 4455, 255), design::arial(9.75), Blue,
              frame);
    auto *intro3 = new Label(QStringLiteral("lblIntro3"),
                             QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO MELBRIX\" VOOR MEER UITLEG."),
                             twipsRect(1200, 3480, 5055, 615), design::arial(9.75), Blue, frame, Qt::AlignHCenter | Qt::AlignTop);
    intro3->setWordWrap(true);
    new Label(QStringLiteral("lblDank"), QStringLiteral("Met dank aan : All Internet Community - ..."),
              twipsRect(1560, 4200, 4215, 375), design::arial(9.75), Red, frame);

    design::ZoomedLayout::followScreen(this);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_timer = m_services.clock->createTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(StartupDelayMs);
    connect(m_timer, &platform::Timer::timeout, this, &SplashScreen::startupStep);
    m_timer->start();
}

QString SplashScreen::namePromptMessage()
{
    return QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                          "Gebruik in dit scherm even de knop 'HELP'\r\n"
                          "voor iets meer uitleg bij dit programma.");
}

void SplashScreen::startupStep()
{
    // The step runs once; the prompt below may stay open for a long time.
    m_timer->stop();

    auto *music = new MusicPlayer(m_services.createMediaPlayer(), m_musicOwner);
    music->startDefaultTune();
    music->toggleMusic();
    music->toggleMusic();

    auto *mainWindow = new MainWindow(m_services, m_player, music);
    mainWindow->showMaximized();

    // The prompt waits for the child in an event loop of its own, where the
    // splash may be deleted: after it only what outlives the splash is used.
    const QPointer<SplashScreen> self(this);
    Player &player = m_player;
    player.setNameFromAnswer(m_services.dialogs->askText(mainWindow, NamePromptTitle, namePromptMessage()));
    if (!self)
        return;

    m_startupDone = true;
    close();
}

void SplashScreen::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPalette edge = palette();
    edge.setColor(QPalette::Light, BorderLight);
    edge.setColor(QPalette::Midlight, Background);
    edge.setColor(QPalette::Dark, BorderDark);
    edge.setColor(QPalette::Shadow, BorderShadow);
    // The edge grows with the zoom like everything inside it; its lines are
    // drawn one pixel wide at the design size and then grown, pixel by pixel.
    QImage atDesignSize(size() / design::ZoomedLayout::placementOf(this).zoom, QImage::Format_ARGB32_Premultiplied);
    atDesignSize.fill(Qt::transparent);
    {
        QPainter designPainter(&atDesignSize);
        qDrawWinPanel(&designPainter, atDesignSize.rect(), edge);
    }
    QPainter(this).drawImage(rect(), atDesignSize);
}

void SplashScreen::closeEvent(QCloseEvent *event)
{
    // The splash goes only when the start-up step is done with it.
    if (m_startupDone)
        event->accept();
    else
        event->ignore();
}
