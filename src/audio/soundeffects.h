#pragma once

#include <QByteArray>
#include <QString>

// The sound effects, read whole from the application folder's Geluid folder.
namespace SoundEffects {

// The exact bytes of the file, or empty data on any failure.
QByteArray loadSound(const QString &name);

// Plays WAV data held in memory and returns when it has ended. No event is
// handled meanwhile: clicks, keys and timers wait until the sound is over.
// Empty or unplayable data plays nothing.
void playWave(const QByteArray &wave);

} // namespace SoundEffects
