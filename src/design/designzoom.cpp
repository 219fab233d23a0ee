// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "design/designzoom.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// Rounds halves away from zero, so 3 at zoom 1.5 is 4.5 and becomes 5.
int scaled(int value, qreal zoom)
{
    return static_cast<int>(std::lround(value * zoom));
}

} // namespace

QRect DesignZoom::Placement::map(const QRect &design) const
{
    // Edges are scaled, not sizes, so controls that touch in the design touch
    // at every zoom.
    const int left = scaled(design.left(), zoom);
    const int top = scaled(design.top(), zoom);
    // Right and bottom are taken as left plus width, one past the box; a box at 0 of width 3 and
    // one at 3 both meet at 5 at zoom 1.5, though 3 alone would scale to 5 and 0 to 0.
    const int right = scaled(design.left() + design.width(), zoom);
    const int bottom = scaled(design.top() + design.height(), zoom);
    return QRect(left + offset.x(), top + offset.y(), right - left, bottom - top);
}

QPoint DesignZoom::Placement::map(const QPoint &design) const
{
    return QPoint(scaled(design.x(), zoom), scaled(design.y(), zoom)) + offset;
}

DesignZoom::DesignZoom(QSize designArea, FixedZoom fixed)
    : m_area(designArea)
    , m_fixed(fixed)
{
}

DesignZoom::Placement DesignZoom::forClient(QSize client) const
{
    Placement placement;
    // A fixed zoom is used even where it does not fit the client; an empty design area keeps zoom
    // 1 instead of dividing by zero.
    if (m_fixed)
        placement.zoom = *m_fixed;
    else if (!m_area.isEmpty())
        placement.zoom = std::max<qreal>(1, std::min(qreal(client.width()) / m_area.width(), qreal(client.height()) / m_area.height()));
    const auto centred = [&](int clientLength, int areaLength) {
        // For a 1920 by 1080 client and the 800 by 560 area the zoom is 1080/560, about 1.93, the
        // area grows to 1543 by 1080, and the offset is (188, 0); a smaller client would give a
        // negative offset, which max turns into 0.
        return std::max(0, (clientLength - scaled(areaLength, placement.zoom)) / 2);
    };
    placement.offset = QPoint(centred(client.width(), m_area.width()), centred(client.height(), m_area.height()));
    return placement;
}

qreal DesignZoom::largestFixedZoomFor(QSize available)
{
    const QSize room = available - WindowFrame;
    const qreal fits = std::min(qreal(room.width()) / MaximisedArea.width(), qreal(room.height()) / MaximisedArea.height());
    // Room 1920 by 1080 less the frame is 1904 by 1032, which fits at about 1.843; flooring in
    // hundredths gives 1.84.
    return std::clamp(std::floor(fits * 100) / 100, qreal(1), LargestFixedZoom);
}

} // namespace design
