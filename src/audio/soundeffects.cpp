// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "audio/soundeffects.h"

#include "platform/logging.h"
#include "platform/regularfile.h"

#include <QDir>

namespace SoundEffects {

QByteArray loadSound(const QString &path)
{
    platform::FileContent content = platform::readRegularFile(path, LargestSoundBytes);
    if (content.isRead())
        return std::move(content.bytes);
    // The child plays on without the sound; the grown-up reads why here.
    if (content.status != platform::FileContent::Status::Missing) {
        qCWarning(lcVindrel, "Het geluid %s %s; Vindrel speelt zonder dit geluid. Zet er het geluid van de installatie terug.",
                  qUtf8Printable(QDir::toNativeSeparators(path)), qUtf8Printable(content.reason()));
    }
    return {};
}

} // namespace SoundEffects
