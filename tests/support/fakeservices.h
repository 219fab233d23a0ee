// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "fakeaudio.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/linkopener.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/soundoutput.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace testsupport {

// Timers that only move when the test advances the clock.
class ManualTimer : public platform::Timer
{
    Q_OBJECT
public:
    explicit ManualTimer(QObject *parent, qint64 *now);

    void setInterval(int milliseconds) override;
    int interval() const override { return m_interval; }
    void start() override;
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    qint64 due() const { return m_due; }
    void fire();

private:
    qint64 *m_now;
    int m_interval = 0;
    bool m_active = false;
    qint64 m_due = 0;
};

class ManualClock : public platform::Clock
{
public:
    platform::Timer *createTimer(QObject *parent) override;
    // start, moved on by the time advanced so far.
    QDateTime currentDateTime() const override { return start.addMSecs(m_now); }

    QDateTime start{QDate(2026, 12, 14), QTime(9, 0)};

    // Moves time on by the given span, firing every timer that falls due on
    // the way, in the order of their due times.
    void advance(qint64 milliseconds);
    qint64 now() const { return m_now; }

private:
    qint64 m_now = 0;
    QList<QPointer<ManualTimer>> m_timers;
};

// Draws the values a test gives it, then repeats the last one.
class ScriptedRandom : public platform::RandomSource
{
public:
    void reseedFromClock() override { ++reseeds; }
    double nextUniform() override;

    QList<double> values{0.0};
    int reseeds = 0;

private:
    qsizetype m_next = 0;
};

// Answers the dialogs as the test says and records what they showed.
class ScriptedDialogs : public platform::Dialogs
{
public:
    QString askText(QWidget *parent, const QString &title, const QString &message) override;
    bool askYesNo(QWidget *parent, const QString &title, const QString &text) override;
    bool confirmDeletion(QWidget *parent, const QString &title, const QString &text) override;
    // Answers at once, like a child who clicks straight away.
    void openYesNo(QWidget *parent, const QString &title, const QString &text, QObject *context,
                   std::function<void(bool)> answered) override;
    void warn(QWidget *parent, const QString &title, const QString &text) override;
    QString askFile(QWidget *parent, const QString &title, const QString &folder, const QString &nameFilter) override;

    struct Shown
    {
        QString kind; // "text", "yesno", "deletion", "warn" or "file"
        QString title;
        QString text;
    };
    QList<Shown> shown;

    QString textAnswer;
    QString fileAnswer;
    bool yesNoAnswer = false;
    // Runs while a dialog is "open", before it answers.
    std::function<void()> whileOpen;
};

class RecordingLinkOpener : public platform::LinkOpener
{
public:
    bool open(const QUrl &address) override;

    QList<QUrl> opened;
    bool accept = true;
};

// Plays each sound for as long as its WAV header says, on the manual clock:
// what is no WAV image (a few bytes that stand for a sound) is over as soon
// as it starts. Records what it played and what it cut short.
class TimedSoundOutput : public platform::SoundOutput
{
    Q_OBJECT
public:
    explicit TimedSoundOutput(platform::Clock &clock);

    void play(const QByteArray &wave) override;
    void stop() override;
    bool isPlaying() const { return m_timer->isActive(); }

    // The playing time of a RIFF WAVE image, 0 for anything else.
    static int milliseconds(const QByteArray &wave);

    QList<QByteArray> played;
    int stopped = 0;

private:
    platform::Timer *m_timer;
};

// Every service a test drives, and `services`, the set to hand to the class
// under test. Nothing is put in place elsewhere: two of these live side by
// side without knowing of each other.
class FakeServices
{
public:
    FakeServices();
    FakeServices(const FakeServices &) = delete;
    FakeServices &operator=(const FakeServices &) = delete;

    ManualClock clock;
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    RecordingLinkOpener links;
    TimedSoundOutput sound{clock};
    FakeAudio audio;
    platform::Services services;
};

} // namespace testsupport
