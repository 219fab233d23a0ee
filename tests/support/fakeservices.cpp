// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "fakeservices.h"

#include <algorithm>
#include <limits>

namespace testsupport {

ManualTimer::ManualTimer(QObject *parent, qint64 *now)
    : platform::Timer(parent)
    , m_now(now)
{
}

void ManualTimer::setInterval(int milliseconds)
{
    m_interval = milliseconds;
}

void ManualTimer::start()
{
    m_active = true;
    m_due = *m_now + std::max(m_interval, 1);
}

void ManualTimer::fire()
{
    m_due += std::max(m_interval, 1);
    Q_EMIT timeout();
}

platform::Timer *ManualClock::createTimer(QObject *parent)
{
    auto *timer = new ManualTimer(parent, &m_now);
    m_timers.append(timer);
    return timer;
}

void ManualClock::advance(qint64 milliseconds)
{
    const qint64 target = m_now + milliseconds;
    for (;;) {
        m_timers.removeIf([](const QPointer<ManualTimer> &timer) { return timer.isNull(); });
        ManualTimer *next = nullptr;
        for (const QPointer<ManualTimer> &timer : std::as_const(m_timers)) {
            if (timer->isActive() && timer->due() <= target && (!next || timer->due() < next->due()))
                next = timer;
        }
        if (!next)
            break;
        m_now = next->due();
        next->fire();
    }
    m_now = target;
}

double ScriptedRandom::nextUniform()
{
    if (values.isEmpty())
        return 0.0;
    const double value = values.at(std::min(m_next, values.size() - 1));
    ++m_next;
    return value;
}

QString ScriptedDialogs::askText(QWidget *, const QString &title, const QString &message)
{
    shown.append({QStringLiteral("text"), title, message});
    if (whileOpen)
        whileOpen();
    return textAnswer;
}

bool ScriptedDialogs::askYesNo(QWidget *, const QString &title, const QString &text)
{
    shown.append({QStringLiteral("yesno"), title, text});
    if (whileOpen)
        whileOpen();
    return yesNoAnswer;
}

void ScriptedDialogs::openYesNo(QWidget *parent, const QString &title, const QString &text, QObject *,
                                std::function<void(bool)> answered)
{
    answered(askYesNo(parent, title, text));
}

void ScriptedDialogs::warn(QWidget *, const QString &title, const QString &text)
{
    shown.append({QStringLiteral("warn"), title, text});
    if (whileOpen)
        whileOpen();
}

bool RecordingLinkOpener::open(const QUrl &address)
{
    opened.append(address);
    return accept;
}

FakeServices::FakeServices()
    : services{&clock, &random, &dialogs, &links, &audio.sound, [this] { return audio.createMediaPlayer(); }}
{
}

} // namespace testsupport
