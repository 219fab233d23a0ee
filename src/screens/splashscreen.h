// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "design/designzoom.h"

#include <QWidget>

namespace platform {
class Clock;
class Timer;
}

// The splash screen. Three seconds after it is made it says that the
// start-up step is due; it stands until finish() is called, whatever the
// window system asks.
class SplashScreen : public QWidget
{
    Q_OBJECT
public:
    SplashScreen(platform::Clock &clock, design::FixedZoom zoom, QWidget *parent = nullptr);

    // Closes the splash, which deletes itself.
    void finish();

Q_SIGNALS:
    // Three seconds have passed: once.
    void startupDue();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    platform::Timer *m_timer;
    bool m_finished = false;
};
