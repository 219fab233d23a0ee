// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "fakeservices.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace testsupport {

// The timer keeps a pointer to its clock's current time and reads it each time it starts.
ManualTimer::ManualTimer(QObject *parent, qint64 *now)
    : platform::Timer(parent)
    , m_now(now)
{
}

void ManualTimer::setInterval(int milliseconds)
{
    m_interval = milliseconds;
}

// The due time lies at least 1 ms ahead, so a zero interval cannot fire over and over at one
// moment: with now at 500 and interval 0, due is 501.
void ManualTimer::start()
{
    m_active = true;
    m_due = *m_now + std::max(m_interval, 1);
}

// Due moves on from the old due time, not from now, and the timer stays active, so a repeating
// timer keeps its beat until stopped; a slot that restarts it overrides the new due time.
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

// Each pass first drops deleted timers, since a slot may delete one, then fires the earliest due
// active timer within the target; on equal due times the one created first wins. Now is set to
// that due time before firing, so slots see it. A timer of 300 ms started at 0 and advance(1000)
// fires at 300, 600 and 900, then now becomes 1000.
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

// An empty list gives 0.0; past its end the last value repeats, as the index is clamped while the
// counter keeps counting.
double ScriptedRandom::nextUniform()
{
    if (values.isEmpty())
        return 0.0;
    const double value = values.at(std::min(m_next, values.size() - 1));
    ++m_next;
    return value;
}

// The dialog is recorded before whileOpen runs, so code run "while it is open" already finds it in
// shown.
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

// A deletion is confirmed with the same yesNoAnswer as askYesNo.
bool ScriptedDialogs::confirmDeletion(QWidget *, const QString &title, const QString &text)
{
    shown.append({QStringLiteral("deletion"), title, text});
    if (whileOpen)
        whileOpen();
    return yesNoAnswer;
}

// Recorded as "yesno" through askYesNo; the callback runs before openYesNo returns, and the
// context object plays no part.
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

// The folder is recorded in the text field; the name filter is not recorded.
QString ScriptedDialogs::askFile(QWidget *, const QString &title, const QString &folder, const QString &)
{
    shown.append({QStringLiteral("file"), title, folder});
    if (whileOpen)
        whileOpen();
    return fileAnswer;
}

bool RecordingLinkOpener::open(const QUrl &address)
{
    opened.append(address);
    return accept;
}

// The lambda creates each player on the audio member, so every player writes into the one log.
FakeServices::FakeServices()
    : services{&clock, &random, &dialogs, &links, &sound, [this] { return audio.createMediaPlayer(); }}
{
}

// The timer belongs to this output; when it runs out it is stopped, making each sound play once,
// and finished follows.
TimedSoundOutput::TimedSoundOutput(platform::Clock &clock)
    : m_timer(clock.createTimer(this))
{
    connect(m_timer, &platform::Timer::timeout, this, [this] {
        m_timer->stop();
        Q_EMIT finished();
    });
}

// A new sound cuts off the running one without counting it in stopped or emitting finished for it.
// A sound of no length emits finished inside play itself.
void TimedSoundOutput::play(const QByteArray &wave)
{
    m_timer->stop();
    played.append(wave);
    const int length = milliseconds(wave);
    if (length == 0) {
        Q_EMIT finished();
        return;
    }
    m_timer->setInterval(length);
    m_timer->start();
}

// Only a running sound is counted and announced, so stop on a silent output does nothing.
void TimedSoundOutput::stop()
{
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    ++stopped;
    Q_EMIT finished();
}

// Chunks are walked from byte 12; the fmt chunk's byte rate lies 8 bytes into its body, and the
// data chunk's size is turned into time by it: 44100 bytes at 88200 bytes per second give 500 ms.
// A data chunk before any fmt chunk is passed over; "RIFF goed.wav" fails the WAVE check and lasts
// 0 ms.
int TimedSoundOutput::milliseconds(const QByteArray &wave)
{
    if (!wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE")
        return 0;
    quint32 bytesPerSecond = 0;
    for (qsizetype chunk = 12; chunk + 8 <= wave.size();) {
        const QByteArray id = wave.mid(chunk, 4);
        const quint32 size = qFromLittleEndian<quint32>(wave.constData() + chunk + 4);
        if (id == "fmt " && chunk + 20 <= wave.size())
            bytesPerSecond = qFromLittleEndian<quint32>(wave.constData() + chunk + 16);
        else if (id == "data" && bytesPerSecond > 0)
            return int(qint64(size) * 1000 / bytesPerSecond);
        // Chunk bodies are padded to an even length, so a 3-byte chunk takes 12 bytes in all.
        chunk += 8 + size + (size & 1);
    }
    return 0;
}

} // namespace testsupport
