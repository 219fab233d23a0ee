/*
 * Builds an Arial font at the given point size, bold or not.
 */
#include "platform/designfont.h"

namespace design {

QFont arial(qreal points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace design
