// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QDateTime>
#include <QObject>

namespace platform {

// A repeating timer that delivers its events on the user-interface thread,
// also while the window that owns it is hidden.
class Timer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

Q_SIGNALS:
    void timeout();
};

// Makes the program's timers and tells the time. Tests put a clock in its
// place that they advance by hand, so no real time has to pass.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual Timer *createTimer(QObject *parent) = 0;
    // Local date and time.
    virtual QDateTime currentDateTime() const { return QDateTime::currentDateTime(); }
};

class SystemClock : public Clock
{
public:
    Timer *createTimer(QObject *parent) override;
};

} // namespace platform
