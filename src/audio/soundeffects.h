// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>
#include <QString>

// The sound effects, goed.wav and fout.wav of the application folder's
// Geluid folder, read whole.
namespace SoundEffects {

// A few seconds of sound take a few hundred kilobytes, and an answer sound is
// cut after a few seconds anyway: a larger file is not read into memory.
inline constexpr qint64 LargestSoundBytes = 16 * 1024 * 1024;

// The exact bytes of the file, or empty data on any failure: no such file,
// no regular file (a pipe would hold the game up, a link to /dev/zero fill
// the memory), larger than LargestSoundBytes, or unreadable.
QByteArray loadSound(const QString &path);

} // namespace SoundEffects
