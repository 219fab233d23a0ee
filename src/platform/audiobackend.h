// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <memory>

namespace platform {

class MediaPlayer;
class SoundOutput;

// The sound device with what plays on it, as the audio plugin provides them
// (see AudioPlugin). It opens the device on the first sound or tune and
// closes it when it goes.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    // The answer sounds' output; it lives as long as the backend.
    virtual SoundOutput &soundOutput() = 0;
    // A music player on the same device. Every player goes before the backend.
    virtual std::unique_ptr<MediaPlayer> createMediaPlayer() = 0;
};

// The plugin's one entry point: a new backend, owned by the caller. It is
// called by name, so it has C linkage.
using CreateAudioBackend = AudioBackend *();
inline constexpr char CreateAudioBackendSymbol[] = "vindrel_create_audio_backend";

} // namespace platform
