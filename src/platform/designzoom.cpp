/*
 * Fits a fixed design area into a window's client area: forClient() picks a zoom factor and a
 * centring offset, and the returned Placement maps design rectangles and points to client
 * coordinates by scaling them and then adding the offset. The factor is the largest that still
 * fits the whole area, never below 1, unless fix() has set one. That fixed factor is shared by
 * every DesignZoom. fromArguments() reads it from the command line for the caller to pass to
 * fix().
 */
#include "platform/designzoom.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// Shared by every DesignZoom; while it holds a value, forClient() ignores the client's size for
// the zoom.
std::optional<qreal> g_fixedFactor;

constexpr qreal LargestZoom = 10;
const QString ZoomOption = QStringLiteral("--zoom");

int scaled(int value, qreal zoom)
{
    // Rounds halves away from zero: 3 at zoom 1.5 is 4.5, which gives 5.
    return static_cast<int>(std::lround(value * zoom));
}

} // namespace

QRect DesignZoom::Placement::map(const QRect &design) const
{
    // Edges are scaled, not sizes, so controls that touch in the design touch
    // at every zoom.
    const int left = scaled(design.left(), zoom);
    const int top = scaled(design.top(), zoom);
    const int right = scaled(design.left() + design.width(), zoom);
    const int bottom = scaled(design.top() + design.height(), zoom);
    // Example at zoom 1.5: left 3 and width 3 give left 5 and right 9, so width 4, where scaling
    // the width alone would give 5.
    return QRect(left + offset.x(), top + offset.y(), right - left, bottom - top);
}

QPoint DesignZoom::Placement::map(const QPoint &design) const
{
    return QPoint(scaled(design.x(), zoom), scaled(design.y(), zoom)) + offset;
}

DesignZoom::DesignZoom(QSize designArea)
    : m_area(designArea)
{
}

DesignZoom::Placement DesignZoom::forClient(QSize client) const
{
    Placement placement;
    // Example: client 1600×900, area 800×600: the ratios are 2 and 1.5, and the smaller, 1.5, fits
    // both sides. A client smaller than the area still gets 1. An empty area leaves the
    // Placement's own zoom.
    if (g_fixedFactor)
        placement.zoom = *g_fixedFactor;
    else if (!m_area.isEmpty())
        placement.zoom = std::max<qreal>(1, std::min(qreal(client.width()) / m_area.width(), qreal(client.height()) / m_area.height()));
    const auto centred = [&](int clientLength, int areaLength) {
        // Half of what is left over on each side. It is 0 when the zoomed area is larger than the
        // client, so the design then starts at the top-left corner. Example: client width 1600,
        // area 800 at zoom 1.5 gives (1600 − 1200) / 2 = 200.
        return std::max(0, (clientLength - scaled(areaLength, placement.zoom)) / 2);
    };
    placement.offset = QPoint(centred(client.width(), m_area.width()), centred(client.height(), m_area.height()));
    return placement;
}

void DesignZoom::fix(std::optional<qreal> factor)
{
    g_fixedFactor = factor;
}

std::optional<qreal> DesignZoom::fixedFactor()
{
    return g_fixedFactor;
}

DesignZoom::Option DesignZoom::fromArguments(const QStringList &arguments)
{
    QString value;
    bool given = false;
    // Starts at 1 to skip the program's name; when the option is given more than once, the last
    // one counts.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == ZoomOption) {
            given = true;
            // "--zoom" as the last argument gives an empty value, which fails as a number below
            // and so yields the message.
            value = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
            ++i;
        } else if (argument.startsWith(ZoomOption + QLatin1Char('='))) {
            given = true;
            value = argument.mid(ZoomOption.size() + 1);
        }
    }
    if (!given)
        return {};

    // Both 1.5 and 1,5 are understood: Dutch writes a decimal comma.
    bool isNumber = false;
    const qreal factor = QLocale::c().toDouble(QString(value).replace(QLatin1Char(','), QLatin1Char('.')), &isNumber);
    // Written this way, the test also rejects a NaN, because both comparisons are false for it.
    if (!isNumber || !(factor >= 1 && factor <= LargestZoom))
        return {std::nullopt, QStringLiteral("--zoom verwacht een getal van 1 tot en met %1, bijvoorbeeld --zoom 2 "
                                             "(1 is de oorspronkelijke grootte); \"%2\" is dat niet.")
                                  .arg(LargestZoom)
                                  .arg(value)};
    return {factor, QString()};
}

} // namespace design
