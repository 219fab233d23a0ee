// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/exerciselayout.h"

#include "platform/screenfont.h"

#include <QFontMetricsF>
#include <QImage>
#include <QtMath>

#include <algorithm>

namespace exerciselayout {

int designWidth(const QString &text, qreal points)
{
    // The device is built once, on the first call, and then shared by every call. It is a 1×1
    // image whose 3780 dots per metre make about 96 dots per inch, so widths come out in design
    // pixels whatever the resolution of the real screen.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        constexpr int DotsPerMeterAt96Dpi = 3780;
        image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
        image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
        return image;
    }();
    // The width is rounded up, so 100.2 pixels count as 101. A text that overflows a box by a
    // fraction does not pass as fitting.
    return qCeil(QFontMetricsF(platform::screenFont(points), &device).horizontalAdvance(text));
}

bool fitsChoiceOval(const QString &group, qsizetype choice)
{
    // The group is measured at ChoiceChosenPoints, the larger size, because a chosen group grows.
    // A group that fits at 36 points also fits at 28.
    return designWidth(group, ChoiceChosenPoints) <= ChoiceBoxes.at(choice).width();
}

bool fitsEveryChoiceOval(const QString &group)
{
    // The width is measured once and compared with each box, so a group is offered anywhere only
    // when it fits the narrowest oval.
    const int widest = designWidth(group, ChoiceChosenPoints);
    return std::all_of(ChoiceBoxes.begin(), ChoiceBoxes.end(), [widest](const QRect &box) { return widest <= box.width(); });
}

} // namespace exerciselayout
