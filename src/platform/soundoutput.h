// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>

namespace platform {

// Plays the image of a RIFF WAVE file held in memory and returns only when
// playing has ended. Empty or unplayable data plays nothing.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void playWave(const QByteArray &wave) = 0;
};

} // namespace platform
