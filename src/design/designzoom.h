// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace design {

// A zoom the player fixed for the whole run, from 1 to
// DesignZoom::LargestFixedZoom; none follows the window or the screen. It is
// chosen once on the command line and handed to every window's layout.
using FixedZoom = std::optional<qreal>;

// How far a screen's design grows to fill a window on today's large screens,
// and where the grown design area stands in it. Free of any widget, so the
// rule can be checked as a table.
class DesignZoom
{
public:
    // The area every maximised screen's visible controls lie in, in design
    // pixels: the main window's, framed by its two lines.
    static constexpr QSize MaximisedArea{800, 560};

    struct Placement
    {
        qreal zoom = 1;
        // Where the design area's top-left corner stands in the window.
        QPoint offset;

        QRect map(const QRect &design) const;
        QPoint map(const QPoint &design) const;
        bool operator==(const Placement &) const = default;
    };

    explicit DesignZoom(QSize designArea = MaximisedArea, FixedZoom fixed = std::nullopt);

    // The largest zoom at which the design area fits the client area, never
    // below 1, with the area centred; the fixed zoom instead when there is
    // one. A client smaller than the area keeps the area in its top-left
    // corner.
    Placement forClient(QSize client) const;

    // Beyond this a fixed zoom is surely a slip of the keyboard.
    static constexpr qreal LargestFixedZoom = 10;
    // What a window manager adds around a maximised window, generously: a
    // title bar and thin borders.
    static constexpr QSize WindowFrame{16, 48};

    // The largest fixed zoom, in hundredths, at which the maximised screens'
    // design area and its window frame fit a screen with the given room; 1
    // when even the original size does not fit.
    static qreal largestFixedZoomFor(QSize available);

private:
    QSize m_area;
    FixedZoom m_fixed;
};

} // namespace design
