// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

namespace platform {

// The one SDL audio device behind the sound effects and the music. It opens on
// first use, so nothing waits for it before the splash is up. A machine without
// a sound device, or without the soundfont, runs silently and says so once in
// the program's warnings.
class SdlAudioDevice
{
public:
    // The General MIDI soundfont the tunes are played with (timgm6mb-soundfont).
    static const char *const SoundFontPath;

    // True when the device is open for sound effects.
    static bool open();
    // True when the device is open and MIDI tunes can be rendered.
    static bool openForMusic();

    // How long the mixer's output buffer lasts: the end of a sound leaves the
    // device about this much after the mixer has consumed it.
    static int bufferMilliseconds();

    // Closes the device; the next use opens it afresh and reports failures
    // anew. Every chunk and tune must have been released before.
    static void close();
};

} // namespace platform
