// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>
#include <QString>

// The sound effects, goed.wav and fout.wav of the application folder's
// Geluid folder, read whole.
namespace SoundEffects {

// The exact bytes of the file, or empty data on any failure.
QByteArray loadSound(const QString &path);

} // namespace SoundEffects
