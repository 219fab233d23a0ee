// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

namespace platform {

// The SDL audio device behind the sound effects and the music, owned by the
// services that play through it. It opens on first use, so nothing waits for
// it before the splash is up, and closes when its owner goes. A machine
// without a sound device, or without the soundfont, runs silently and says so
// once in the program's warnings. SDL has one device per process: one of
// these lives at a time.
class SdlAudioDevice
{
public:
    // The General MIDI soundfont the tunes are played with (timgm6mb-soundfont).
    static const char *const SoundFontPath;

    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice &) = delete;
    SdlAudioDevice &operator=(const SdlAudioDevice &) = delete;
    ~SdlAudioDevice() { close(); }

    // True when the device is open for sound effects.
    bool open();
    // True when the device is open and MIDI tunes can be rendered.
    bool openForMusic();

    // How long the mixer's output buffer lasts: the end of a sound leaves the
    // device about this much after the mixer has consumed it.
    static int bufferMilliseconds();

    // Closes the device; the next use opens it afresh and reports failures
    // anew. Every chunk and tune must have been released before.
    void close();

private:
    enum class Readiness { Untried, Ready, Failed };

    Readiness m_device = Readiness::Untried;
    Readiness m_music = Readiness::Untried;
};

} // namespace platform
