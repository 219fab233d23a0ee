// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "screens/splashscreen.h"

#include "design/designwidgets.h"
#include "platform/clock.h"
#include "platform/twips.h"
#include "platform/version.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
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

} // namespace

SplashScreen::SplashScreen(platform::Clock &clock, design::FixedZoom zoom, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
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

    design::ZoomedLayout::followScreen(this, zoom);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_timer = clock.createTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(StartupDelayMs);
    connect(m_timer, &platform::Timer::timeout, this, [this] {
        // The step runs once; what follows it may take a long time.
        m_timer->stop();
        Q_EMIT startupDue();
    });
    m_timer->start();
}

void SplashScreen::finish()
{
    m_finished = true;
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
    if (m_finished)
        event->accept();
    else
        event->ignore();
}
