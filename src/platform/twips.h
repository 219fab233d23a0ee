// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QRect>

namespace platform {

// Screen designs are measured in twips: 1440 to the inch, 15 to the pixel at
// 96 dpi. Qt scales logical pixels on high-density screens by itself.
constexpr int twips(int value)
{
    return (value + 7) / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

} // namespace platform
