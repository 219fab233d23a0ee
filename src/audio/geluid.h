#pragma once

#include <QByteArray>
#include <QString>

// The sound effects, read whole from the application folder's Geluid folder.
namespace Geluid {

// The exact bytes of the file, or empty data on any failure.
QByteArray LoadSound(const QString &name);

// Plays WAV data held in memory and returns when it has ended; the child's
// clicks and keys are not taken meanwhile. Empty data plays nothing.
void PlayWave(const QByteArray &wave);

} // namespace Geluid
