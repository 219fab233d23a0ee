// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/ui/weekchart.h"

#include <QTest>

namespace {

// count weeks from the given ISO week on, with none right, half right and
// all right in turn.
QList<ProgressModel::WeekShare> weeksFrom(int year, int week, int count)
{
    QList<ProgressModel::WeekShare> weeks;
    for (int i = 0; i < count; ++i) {
        // Share of right answers cycles 0, 1, 2 out of 2 asked, so the weeks run none, half and
        // all right in turn and every level of the scale is checked.
        const int right = i % 3;
        weeks.append({year, week, right, 2});
        // Week numbers wrap after 52 into week 1 of the next year, so no week 53 is made; from
        // week 50 with six weeks this gives 2026 weeks 50 to 52, then 2027 weeks 1 to 3.
        if (++week > 52) {
            week = 1;
            ++year;
        }
    }
    return weeks;
}

} // namespace

class TestWeekChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelsFitAndPointsFollowTheShares_data();
    void labelsFitAndPointsFollowTheShares();
};

void TestWeekChart::labelsFitAndPointsFollowTheShares_data()
{
    QTest::addColumn<int>("firstWeek");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    // Whether the expected label text carries the year, as passed to WeekShare::label().
    QTest::addColumn<bool>("withYear");

    QTest::newRow("one week") << 10 << 1 << 400 << false;
    QTest::newRow("a term, narrow") << 1 << 12 << 300 << false;
    QTest::newRow("two years, narrow") << 1 << 104 << 300 << true;
    QTest::newRow("two years, wide") << 1 << 104 << 1200 << true;
    // Six weeks from week 50 cross into the next year, so this row, like both two-year rows,
    // expects labels with the year.
    QTest::newRow("over New Year") << 50 << 6 << 500 << true;
}

void TestWeekChart::labelsFitAndPointsFollowTheShares()
{
    QFETCH(int, firstWeek);
    QFETCH(int, count);
    QFETCH(int, width);
    QFETCH(bool, withYear);

    WeekChart chart;
    const QList<ProgressModel::WeekShare> weeks = weeksFrom(2026, firstWeek, count);
    chart.setWeeks(weeks, QStringLiteral("Juist per week"));
    chart.resize(width, 240);

    const QList<WeekChart::Label> labels = chart.labels();
    QVERIFY(!labels.isEmpty());
    // The last week always gets a label, however narrow the chart is; label.week is an index into
    // weeks, not an ISO week number.
    QCOMPARE(labels.constLast().week, count - 1);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const WeekChart::Label &label = labels.at(i);
        QCOMPARE(label.text, weeks.at(label.week).label(withYear));
        QVERIFY2(chart.rect().contains(label.rect), qPrintable(label.text));
        // Labels stand wholly below the plot area.
        QVERIFY(label.rect.top() > chart.plotArea().bottom());
        // A label's box is at least as wide as the text "week N" for its week.
        QVERIFY(label.rect.width() >= chart.fontMetrics().horizontalAdvance(QStringLiteral("week %1").arg(weeks.at(label.week).week)));
        if (i > 0) {
            QVERIFY(labels.at(i - 1).week < label.week);
            // Labels go left to right in week order and never overlap, so narrow charts must skip
            // weeks rather than crowd them.
            QVERIFY2(!labels.at(i - 1).rect.intersects(label.rect), qPrintable(labels.at(i - 1).text + QStringLiteral(" / ") + label.text));
        }
    }

    // Nothing right at the bottom of the scale, all right at its top, the weeks left to right.
    const QRect plot = chart.plotArea();
    for (qsizetype week = 0; week < count; ++week) {
        const QPointF point = chart.pointOf(week);
        // Indexed by the number right out of 2: 0 lands on the bottom edge of the plot, 1 on the
        // exact middle, 2 on the top edge.
        const qreal expected[] = {qreal(plot.bottom()), (plot.top() + plot.bottom()) / 2.0, qreal(plot.top())};
        QCOMPARE(point.y(), expected[weeks.at(week).right]);
        // Points stay strictly inside the plot horizontally and each lies right of the one before.
        QVERIFY(point.x() > plot.left() && point.x() < plot.right());
        if (week > 0)
            QVERIFY(point.x() > chart.pointOf(week - 1).x());
    }
}

QTEST_MAIN(TestWeekChart)
#include "tst_weekchart.moc"
