// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/audiobackend.h"
#include "platform/sdlaudio/sdlaudiodevice.h"
#include "platform/sdlaudio/sdlmediaplayer.h"
#include "platform/sdlaudio/sdlsoundoutput.h"

#include <QtGlobal>

#include <memory>
#include <type_traits>

namespace platform {
namespace {

// What the audio plugin provides: the SDL audio device, with the answer
// sounds' output and the music players on it.
class SdlAudioBackend : public AudioBackend
{
public:
    SdlAudioBackend()
        : m_sound(m_device)
    {
    }

    SoundOutput &soundOutput() override { return m_sound; }
    std::unique_ptr<MediaPlayer> createMediaPlayer() override { return std::make_unique<SdlMediaPlayer>(m_device); }

private:
    // First made, last gone: the sounds and tunes play on it.
    SdlAudioDevice m_device;
    SdlSoundOutput m_sound;
};

} // namespace
} // namespace platform

extern "C" Q_DECL_EXPORT platform::AudioBackend *vindrel_create_audio_backend()
{
    return new platform::SdlAudioBackend;
}
static_assert(std::is_same_v<decltype(vindrel_create_audio_backend), platform::CreateAudioBackend>);
