// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "platform/screenfont.h"

namespace design {

// The widget kit's font: the screens' own, Arial.
inline const QString &FontFamily = platform::ScreenFontFamily;
inline QFont arial(qreal points, bool bold = true)
{
    return platform::screenFont(points, bold);
}

} // namespace design
