// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/ui/spellingpointbars.h"

#include <QImage>
#include <QTest>

namespace {

// count points "punt 0", "punt 1", ..., from nothing right upwards.
QList<ProgressModel::PointShare> pointsOf(int count)
{
    QList<ProgressModel::PointShare> points;
    for (int i = 0; i < count; ++i)
        points.append({QStringLiteral("punt %1").arg(i), i % 21, 20, Mastery(i % 3)});
    return points;
}

// The bars as they are drawn within area only, as a scrolled view exposes them.
QImage drawn(SpellingPointBars &bars, const QRect &area)
{
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    bars.render(&image, QPoint(), QRegion(area));
    return image;
}

} // namespace

class TestSpellingPointBars : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesStayWholeWhenThePointsOrTheFontChange();
    void aScrolledViewDrawsEveryRowItShows();
};

void TestSpellingPointBars::namesStayWholeWhenThePointsOrTheFontChange()
{
    SpellingPointBars bars;
    bars.setPoints(pointsOf(3));
    bars.resize(bars.sizeHint());
    QVERIFY(bars.barRect(0).left() > bars.fontMetrics().horizontalAdvance(QStringLiteral("punt 0")));

    // Another child, with a longer name among its points.
    const QString longName = QStringLiteral("dubbele medeklinker na een korte klank");
    QList<ProgressModel::PointShare> points = pointsOf(3);
    points.append({longName, 10, 20, Mastery::Almost});
    bars.setPoints(points);
    bars.resize(bars.sizeHint());
    for (qsizetype row = 0; row < points.size(); ++row)
        QVERIFY(bars.barRect(row).left() > bars.fontMetrics().horizontalAdvance(longName));

    QFont larger = bars.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    bars.setFont(larger);
    bars.resize(bars.sizeHint());
    for (qsizetype row = 0; row < points.size(); ++row)
        QVERIFY(bars.barRect(row).left() > bars.fontMetrics().horizontalAdvance(longName));
    QVERIFY(bars.width() >= bars.minimumSizeHint().width());
}

void TestSpellingPointBars::aScrolledViewDrawsEveryRowItShows()
{
    SpellingPointBars bars;
    bars.setPoints(pointsOf(10));
    bars.resize(bars.sizeHint());
    const QImage whole = drawn(bars, bars.rect());

    // From halfway into one row to halfway into another: the rows cut at
    // either edge are drawn as far as they are seen. Compared are the names
    // and the start of every bar; the dotted scale further right may begin
    // its dots elsewhere in a part drawn alone.
    const int top = bars.barRect(3).center().y();
    const QRect view(0, top, bars.width(), bars.barRect(7).center().y() - top);
    const QRect namesAndBars(0, 0, bars.barRect(0).left() + bars.barRect(0).width(), view.height());
    QCOMPARE(drawn(bars, view).copy(namesAndBars), whole.copy(view).copy(namesAndBars));
}

QTEST_MAIN(TestSpellingPointBars)
#include "tst_spellingpointbars.moc"
