// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>

namespace platform {

// A background player for standard MIDI files. Every call returns at once;
// playing goes on by itself.
class MediaPlayer
{
public:
    // Closed: no tune is open, so there is nothing to play.
    enum class PlayState { Stopped = 0, Playing = 2, Closed = 6 };

    virtual ~MediaPlayer() = default;

    virtual void setFileName(const QString &path) = 0;
    virtual void setRepeatCount(int count) = 0;
    // Playing, Stopped, or any other value when the player is neither.
    virtual PlayState playState() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    // In hundredths of a decibel below full volume: -600 is 6 dB down.
    virtual void setVolume(int hundredthsOfDecibel) = 0;
};

} // namespace platform
