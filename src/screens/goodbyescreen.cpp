// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "screens/goodbyescreen.h"

#include "platform/installation.h"
#include "platform/clock.h"
#include "platform/picture.h"
#include "platform/twips.h"
#include "design/designwidgets.h"
#include "exercise/player.h"

#include <QCloseEvent>
#include <QCoreApplication>

using platform::twipsRect;

namespace {

using namespace design::colours;

constexpr int EndDelayMs = 3500;

} // namespace

GoodbyeScreen::GoodbyeScreen(platform::Clock &clock, const platform::Installation &installation, const Player &player,
                             design::FixedZoom zoom, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmEinde"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("  VINDREL"));
    design::setFill(this, Background);
    resize(platform::twips(15240), platform::twips(10905));

    using design::Label;
    auto *picture = new design::Picture(QStringLiteral("imgEinde"), twipsRect(3120, 120, 6255, 5295), this);
    new Label(QStringLiteral("Label2"), QStringLiteral("Bedankt,"), twipsRect(4080, 5520, 1815, 495), design::arial(20.25),
              DarkBlue, this);
    new Label(QStringLiteral("lblNaam"), player.name(), twipsRect(6000, 5520, 1590, 480), design::arial(20.25), Red, this,
              Qt::AlignHCenter | Qt::AlignTop, Label::Sizing::AutoSize);
    // Four lines of Arial's metrics need a few twips more than the 1455 the
    // box was drawn with, or the foot of the "g" in "volgende" is cut off.
    auto *goodbye = new Label(QStringLiteral("Label1"), goodbyeText(), twipsRect(4080, 6120, 4815, 1500), design::arial(15.75),
                              DarkBlue, this);
    goodbye->setWordWrap(true);

    // A missing picture leaves the box empty; the screen thanks and ends all the same.
    picture->setPixmap(platform::loadPicture(installation.applicationFile(platform::BigPictureFile)));
    design::ZoomedLayout::fillWindow(this, zoom);

    m_timer = clock.createTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(EndDelayMs);
    connect(m_timer, &platform::Timer::timeout, this, &GoodbyeScreen::endProgram);
    m_timer->start();
}

QString GoodbyeScreen::goodbyeText()
{
    return QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' ')) + QStringLiteral("Fijn zo !")
        + QString(16, QLatin1Char(' ')) + QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' '))
        + QStringLiteral("tot een volgende keer !");
}

void GoodbyeScreen::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    m_timer->stop();
    Q_EMIT programEnding();
    // Closed, the screen is deleted as the event loop ends, not left behind
    // for the application's own teardown.
    close();
    QCoreApplication::exit(0);
}

void GoodbyeScreen::closeEvent(QCloseEvent *event)
{
    // Closed by the window system: end at once rather than run on unseen.
    event->accept();
    endProgram();
}
