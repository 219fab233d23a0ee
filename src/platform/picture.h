// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

// Loads a picture file (GIF, PNG, JPEG, BMP); a null pixmap when the file is
// missing or cannot be decoded.
QPixmap loadPicture(const QString &path);

} // namespace platform
