// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "platform/mediaplayer.h"

struct _Mix_Music;

namespace platform {

class SdlAudioDevice;

// Plays standard MIDI files with SDL2_mixer's MIDI decoder and the General
// MIDI soundfont. SDL2_mixer plays one tune at a time; the program has one
// music window, so one player is all it needs. It plays on the device it is
// given, which outlives it.
//
// The tune is loaded when the file is set. A file that is missing or cannot be
// played, a machine without sound or without the soundfont leaves the player
// Closed: play does nothing and nothing is reported.
class SdlMediaPlayer : public MediaPlayer
{
public:
    explicit SdlMediaPlayer(SdlAudioDevice &device)
        : m_device(device)
    {
    }
    SdlMediaPlayer(const SdlMediaPlayer &) = delete;
    SdlMediaPlayer &operator=(const SdlMediaPlayer &) = delete;
    ~SdlMediaPlayer() override;

    void setFileName(const QString &path) override;
    void setRepeatCount(int count) override;
    PlayState playState() const override;
    // Always starts the tune from its beginning.
    void play() override;
    void stop() override;
    void setVolume(int hundredthsOfDecibel) override;

private:
    bool isPlaying() const;
    void release();

    SdlAudioDevice &m_device;
    QString m_fileName;
    _Mix_Music *m_music = nullptr;
    int m_repeatCount = 1;
    int m_volume = 0; // hundredths of a decibel
};

} // namespace platform
