// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "platform/soundoutput.h"

#include <QTimer>

struct Mix_Chunk;

namespace platform {

class SdlAudioDevice;

// Plays WAV images through SDL2_mixer on the device it is given, and says
// when the sound has been heard: the mixer is done with a sound before the
// device has played it, by as much as the device buffers.
class SdlSoundOutput : public SoundOutput
{
    Q_OBJECT
public:
    explicit SdlSoundOutput(SdlAudioDevice &device, QObject *parent = nullptr);
    ~SdlSoundOutput() override;

    void play(const QByteArray &wave) override;
    void stop() override;

private:
    void checkHeard();
    void release();

    SdlAudioDevice &m_device;
    Mix_Chunk *m_chunk = nullptr;
    int m_channel = -1;
    quint64 m_heardBy = 0;
    QTimer m_listening;
};

} // namespace platform
