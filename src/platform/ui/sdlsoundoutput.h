// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "platform/soundoutput.h"

namespace platform {

// Plays WAV images through SDL2_mixer and waits for their end without
// handling any event: the child's clicks and keys, and the program's timers,
// wait in the queue until the sound is over. The windows are repainted once
// while the sound plays, so what the program showed before it is on screen.
class SdlSoundOutput : public SoundOutput
{
public:
    void playWave(const QByteArray &wave) override;
};

} // namespace platform
