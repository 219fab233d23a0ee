// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/clock.h"

#include <QTimer>

namespace platform {
namespace {

// Wraps a QTimer held by value and passes its timeout on as Timer::timeout; the QTimer goes with
// this object.
class QtTimer : public Timer
{
public:
    explicit QtTimer(QObject *parent)
        : Timer(parent)
    {
        // Precise timing keeps each interval to the millisecond rather than the coarse timer's
        // few-percent slack.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    }

    void setInterval(int milliseconds) override { m_timer.setInterval(milliseconds); }
    int interval() const override { return m_timer.interval(); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

// A non-null parent owns the timer and deletes it.
Timer *SystemClock::createTimer(QObject *parent)
{
    return new QtTimer(parent);
}

} // namespace platform
