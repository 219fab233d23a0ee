/*
 * Loading always yields empty data, and playing returns at once.
 */
#include "audio/geluid.h"

namespace Geluid {
QByteArray LoadSound(const QString &) { return {}; }
void PlayWave(const QByteArray &) {}
}
