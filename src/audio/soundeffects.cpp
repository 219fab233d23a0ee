// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "audio/soundeffects.h"

#include <QFile>

namespace SoundEffects {

QByteArray loadSound(const QString &path)
{
    constexpr qint64 BlockSize = 1024;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray wave;
    for (;;) {
        const QByteArray block = file.read(BlockSize);
        if (file.error() != QFileDevice::NoError)
            return {};
        wave += block;
        if (block.size() < BlockSize)
            return wave;
    }
}

} // namespace SoundEffects
