// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>
#include <QObject>

namespace platform {

// Plays the image of a RIFF WAVE file held in memory without waiting for it:
// play() returns at once, and finished() says when the sound has been heard
// to its end, or has been cut short by stop(). Empty or unplayable data plays
// nothing, and finished() follows at once, possibly before play() returns.
class SoundOutput : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A sound still playing is cut short by the new one.
    virtual void play(const QByteArray &wave) = 0;
    // Cuts the sound short; nothing happens when none plays.
    virtual void stop() = 0;

Q_SIGNALS:
    void finished();
};

} // namespace platform
