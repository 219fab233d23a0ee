// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/exerciselayout.h"

#include "platform/screenfont.h"

#include <QFontMetricsF>
#include <QImage>
#include <QtMath>

#include <algorithm>
#include <map>

namespace exerciselayout {

namespace {

// The screens' font at a size, measured at the design's 96 dots per inch.
// The fonts do not change while the program runs, and the proposals measure
// many groups: each size is set up once.
const QFontMetricsF &metricsAt(qreal points)
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        constexpr int DotsPerMeterAt96Dpi = 3780;
        image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
        image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
        return image;
    }();
    static std::map<qreal, QFontMetricsF> sizes;
    auto found = sizes.find(points);
    if (found == sizes.end())
        found = sizes.emplace(points, QFontMetricsF(platform::screenFont(points), &device)).first;
    return found->second;
}

} // namespace

int designWidth(const QString &text, qreal points)
{
    return qCeil(metricsAt(points).horizontalAdvance(text));
}

bool fitsChoiceOval(const QString &group, qsizetype choice)
{
    return designWidth(group, ChoiceChosenPoints) <= ChoiceBoxes.at(choice).width();
}

bool fitsEveryChoiceOval(const QString &group)
{
    const int widest = designWidth(group, ChoiceChosenPoints);
    return std::all_of(ChoiceBoxes.begin(), ChoiceBoxes.end(), [widest](const QRect &box) { return widest <= box.width(); });
}

} // namespace exerciselayout
