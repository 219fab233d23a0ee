// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/sdlaudio/sdlmediaplayer.h"

#include "platform/sdlaudio/sdlaudiodevice.h"

#include <QFile>

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// SDL2_mixer has a single music stream; this is the player that last started it.
const SdlMediaPlayer *&streamOwner()
{
    static const SdlMediaPlayer *owner = nullptr;
    return owner;
}

int mixerVolume(int hundredthsOfDecibel)
{
    const double gain = std::pow(10.0, hundredthsOfDecibel / 2000.0);
    return std::clamp(int(std::lround(MIX_MAX_VOLUME * gain)), 0, MIX_MAX_VOLUME);
}

} // namespace

SdlMediaPlayer::~SdlMediaPlayer()
{
    release();
}

void SdlMediaPlayer::release()
{
    if (streamOwner() == this)
        streamOwner() = nullptr;
    if (m_music)
        Mix_FreeMusic(m_music); // halts the stream when it plays this tune
    m_music = nullptr;
    m_fileName.clear();
}

void SdlMediaPlayer::setFileName(const QString &path)
{
    stop();
    if (m_music && path == m_fileName)
        return;
    release();
    if (!m_device.openForMusic())
        return;
    m_music = Mix_LoadMUS(QFile::encodeName(path).constData());
    if (m_music)
        m_fileName = path;
}

void SdlMediaPlayer::setRepeatCount(int count)
{
    m_repeatCount = count;
}

MediaPlayer::PlayState SdlMediaPlayer::playState() const
{
    if (isPlaying())
        return PlayState::Playing;
    return m_music ? PlayState::Stopped : PlayState::Closed;
}

void SdlMediaPlayer::play()
{
    if (!m_music)
        return;
    Mix_VolumeMusic(mixerVolume(m_volume));
    // The loop count of Mix_PlayMusic is the number of times the tune plays.
    if (Mix_PlayMusic(m_music, std::max(m_repeatCount, 1)) == 0)
        streamOwner() = this;
}

void SdlMediaPlayer::stop()
{
    if (isPlaying())
        Mix_HaltMusic();
}

void SdlMediaPlayer::setVolume(int hundredthsOfDecibel)
{
    m_volume = hundredthsOfDecibel;
    if (isPlaying())
        Mix_VolumeMusic(mixerVolume(m_volume));
}

bool SdlMediaPlayer::isPlaying() const
{
    return m_music && streamOwner() == this && Mix_PlayingMusic();
}

} // namespace platform
