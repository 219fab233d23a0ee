// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/sdlaudio/sdlsoundoutput.h"

#include "platform/sdlaudio/sdlaudiodevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace platform {
namespace {

constexpr int PollMilliseconds = 5;

// How long a chunk lasts in the device's format.
Uint64 chunkMilliseconds(const Mix_Chunk *chunk)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency == 0 || channels == 0)
        return 0;
    const Uint64 frameBytes = Uint64(SDL_AUDIO_BITSIZE(format) / 8) * Uint64(channels);
    return chunk->alen / frameBytes * 1000 / Uint64(frequency);
}

} // namespace

SdlSoundOutput::SdlSoundOutput(SdlAudioDevice &device, QObject *parent)
    : SoundOutput(parent)
    , m_device(device)
{
    m_listening.setInterval(PollMilliseconds);
    m_listening.setTimerType(Qt::PreciseTimer);
    connect(&m_listening, &QTimer::timeout, this, &SdlSoundOutput::checkHeard);
}

SdlSoundOutput::~SdlSoundOutput()
{
    release();
}

void SdlSoundOutput::play(const QByteArray &wave)
{
    release();
    if (!wave.isEmpty() && m_device.open())
        m_chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1);
    if (m_chunk)
        m_channel = Mix_PlayChannel(-1, m_chunk, 0);
    if (m_channel < 0) {
        release();
        // Nothing to hear: over at once, but not before the caller has
        // returned from play().
        QMetaObject::invokeMethod(this, &SoundOutput::finished, Qt::QueuedConnection);
        return;
    }
    m_heardBy = SDL_GetTicks64() + chunkMilliseconds(m_chunk) + Uint64(SdlAudioDevice::bufferMilliseconds());
    m_listening.start();
}

void SdlSoundOutput::stop()
{
    if (!m_chunk)
        return;
    release();
    Q_EMIT finished();
}

void SdlSoundOutput::checkHeard()
{
    if (Mix_Playing(m_channel) || SDL_GetTicks64() < m_heardBy)
        return;
    release();
    Q_EMIT finished();
}

void SdlSoundOutput::release()
{
    m_listening.stop();
    if (m_chunk) {
        // The mixer must let go of a chunk before it is freed.
        Mix_HaltChannel(m_channel);
        Mix_FreeChunk(m_chunk);
    }
    m_chunk = nullptr;
    m_channel = -1;
}

} // namespace platform
