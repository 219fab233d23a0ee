// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "design/designzoom.h"
#include "help/helpscroller.h"

#include <QImage>
#include <QList>
#include <QWidget>

class QPushButton;
class FramePicture;

namespace platform {
class Clock;
class Installation;
class Timer;
}

// A help window: the help text scrolls up over a blue gradient; "Sluiten"
// appears after the first pass. Deletes itself when closed.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    // The help text is Data/Help.txt of the installation, read anew at the
    // start of every pass.
    HelpWindow(platform::Clock &clock, const platform::Installation &installation, design::FixedZoom zoom, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void loadSteps();
    // The buffers and the font follow the window's zoom: the text is drawn
    // at the size it is shown, never stretched.
    void adoptZoom();
    void measureLines();
    void drawGradient(QImage &surface) const;
    void drawLines();
    void tick();

    QString m_helpFile;
    HelpScroller m_scroller;
    // Each line's width in the buffer's font, measured once per pass.
    QList<int> m_lineWidths;

    FramePicture *m_picEinde = nullptr;
    QImage m_picBuffer;
    QImage m_picBackBuffer;
    QFont m_bufferFont;
    platform::Timer *m_scrollTimer = nullptr;
    QPushButton *m_cmdEinde = nullptr;
};
