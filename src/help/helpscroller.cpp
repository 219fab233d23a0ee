// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "help/helpscroller.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LinePitch = HelpScroller::FontSize + HelpScroller::LineGap;
constexpr float WhiteFrom = 245.0f;
constexpr float BlackUpTo = 30.0f;

// Fractions become whole numbers the nearest way, halves to even.
int nearest(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

int colourComponent(double value)
{
    return std::min(nearest(value), 255);
}

// Line numbers whose top lies at or below a height: the smallest i with
// LinePitch * i + offset >= y, for a whole y.
int firstLineFrom(qint64 y, qint64 offset)
{
    const qint64 distance = y - offset;
    // Ceiling division that also holds for negative distances.
    const qint64 quotient = distance >= 0 ? (distance + LinePitch - 1) / LinePitch : -((-distance) / LinePitch);
    return static_cast<int>(std::clamp<qint64>(quotient, 1, HelpScroller::MaxLines + 1));
}

} // namespace

void HelpScroller::load(const QStringList &lines, int areaHeight)
{
    m_lines = lines.mid(0, MaxLines);
    m_lineCount = static_cast<qint16>(m_lines.size());
    m_areaHeight = areaHeight;
    m_scrollOffset = areaHeight;
}

float HelpScroller::lineY(int i) const
{
    const double y = double(FontSize) * i + double(LineGap) * i + m_scrollOffset;
    return static_cast<float>(y);
}

bool HelpScroller::passOver() const
{
    return m_lineCount > 0 && lineY(m_lineCount) < -float(PassEndMargin);
}

std::pair<int, int> HelpScroller::visibleLines(int rowHeight) const
{
    // A row shows when its top is above the bottom edge and its foot below
    // the top edge: -rowHeight < y < areaHeight.
    const int first = firstLineFrom(qint64(1) - rowHeight, m_scrollOffset);
    const int last = std::min<int>(firstLineFrom(m_areaHeight, m_scrollOffset) - 1, m_lineCount);
    return {first, last};
}

QRgb HelpScroller::textColour(float y)
{
    if (y >= WhiteFrom)
        return qRgb(255, 255, 255);
    if (y <= BlackUpTo)
        return qRgb(0, 0, 0);
    const int red = colourComponent(255.0 / 235.0 * y);
    const int blue = colourComponent(255.0 / 25.0 * y);
    return qRgb(red, red, blue);
}

int HelpScroller::backdropBlue(int row, int areaHeight)
{
    if (areaHeight <= 1)
        return 255;
    return nearest(255.0 * (areaHeight - 1 - row) / (areaHeight - 1));
}
