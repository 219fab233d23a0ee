// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/screenfont.h"

namespace platform {

QFont screenFont(qreal points, bool bold)
{
    QFont font(ScreenFontFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace platform
