// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>
#include <QString>

// The sound effects, read whole from the application folder's Geluid folder.
namespace SoundEffects {

// The exact bytes of the file, or empty data on any failure.
QByteArray loadSound(const QString &name);

} // namespace SoundEffects
