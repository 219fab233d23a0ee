// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "help/helpscroller.h"

#include <QTest>

namespace {

// An area height shared by every test here; the visibleLines rows below are worked out for it, so
// changing it means reworking them.
constexpr int AreaHeight = 277;

// Each line's text is its own number, so the last kept line shows which lines were kept: 3001
// lines ending on "3000" means the surplus is dropped from the end.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QString::number(i));
    return lines;
}

// Steps the scroller until line i stands at height y.
void scrollLineTo(HelpScroller &scroller, int i, float y)
{
    // Each step lowers every line by one pixel, so a whole-number y below the start is met
    // exactly; a y above line i's starting height skips the loop and fails the compare.
    while (scroller.lineY(i) > y)
        scroller.step();
    QCOMPARE(scroller.lineY(i), y);
}

} // namespace

// Checks HelpScroller's arithmetic alone, with no window or clock: text colour by height, lines
// kept, line positions, the end of a pass, the visible range and the backdrop.
class TestHelpScroller : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textColour_data();
    void textColour();
    void loadKeepsAtMostMaxLines_data();
    void loadKeepsAtMostMaxLines();
    void linesStartBelowTheAreaAndLie18PixelsApart();
    void passEndsWhenLastLineIsMoreThan25PixelsAboveTop_data();
    void passEndsWhenLastLineIsMoreThan25PixelsAboveTop();
    void emptyTextNeverEndsAPass();
    void visibleLines_data();
    void visibleLines();
    void backdropRunsEvenlyFromBlueToBlack();
};

// Blue stays full while red and green fall with the height. At 235 and below on screen the text is
// plain white, and the rows named "computes to white" lie on that capped side; from height 30
// upward the text is black rather than dark blue.
void TestHelpScroller::textColour_data()
{
    QTest::addColumn<float>("y");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("far below") << 300.0f << qRgb(255, 255, 255);
    QTest::newRow("245") << 245.0f << qRgb(255, 255, 255);
    QTest::newRow("244 computes to white") << 244.0f << qRgb(255, 255, 255);
    QTest::newRow("235 computes to white") << 235.0f << qRgb(255, 255, 255);
    QTest::newRow("234") << 234.0f << qRgb(254, 254, 255);
    QTest::newRow("100") << 100.0f << qRgb(109, 109, 255);
    QTest::newRow("31") << 31.0f << qRgb(34, 34, 255);
    QTest::newRow("30") << 30.0f << qRgb(0, 0, 0);
    QTest::newRow("above the top") << -40.0f << qRgb(0, 0, 0);
}

void TestHelpScroller::textColour()
{
    QFETCH(float, y);
    QFETCH(QRgb, colour);
    QCOMPARE(HelpScroller::textColour(y), colour);
}

// The cap is 3000 lines, so the rows sit on either side of it as well as at zero and one.
void TestHelpScroller::loadKeepsAtMostMaxLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("kept");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("exactly the maximum") << 3000 << 3000;
    QTest::newRow("one too many") << 3001 << 3000;
}

void TestHelpScroller::loadKeepsAtMostMaxLines()
{
    QFETCH(int, lines);
    QFETCH(int, kept);
    HelpScroller scroller;
    scroller.load(numberedLines(lines), AreaHeight);
    QCOMPARE(scroller.lineCount(), kept);
    QCOMPARE(scroller.lines().size(), kept);
    if (kept > 0)
        QCOMPARE(scroller.lines().last(), QString::number(kept));
}

void TestHelpScroller::linesStartBelowTheAreaAndLie18PixelsApart()
{
    HelpScroller scroller;
    scroller.load({QStringLiteral("a"), QString(), QStringLiteral("c")}, AreaHeight);
    QCOMPARE(scroller.scrollOffset(), AreaHeight);
    QCOMPARE(scroller.lineY(1), float(AreaHeight + 18));
    QCOMPARE(scroller.lineY(2), float(AreaHeight + 36));
    QCOMPARE(scroller.lineY(3), float(AreaHeight + 54));
    scroller.step();
    QCOMPARE(scroller.scrollOffset(), AreaHeight - 1);
    QCOMPARE(scroller.lineY(1), float(AreaHeight + 17));
}

// The pass is over only once the last kept line is above -25: at -25 it is not yet over, at -26 it
// is.
void TestHelpScroller::passEndsWhenLastLineIsMoreThan25PixelsAboveTop_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("lastLine");
    QTest::addColumn<float>("lastLineY");
    QTest::addColumn<bool>("over");
    QTest::newRow("one line at -25") << 1 << 1 << -25.0f << false;
    QTest::newRow("one line at -26") << 1 << 1 << -26.0f << true;
    QTest::newRow("3000 lines at -25") << 3000 << 3000 << -25.0f << false;
    QTest::newRow("3000 lines at -26") << 3000 << 3000 << -26.0f << true;
    // The 3001st line is left out: the pass ends as for 3000.
    QTest::newRow("3001 lines, line 3000 at -25") << 3001 << 3000 << -25.0f << false;
    QTest::newRow("3001 lines, line 3000 at -26") << 3001 << 3000 << -26.0f << true;
}

void TestHelpScroller::passEndsWhenLastLineIsMoreThan25PixelsAboveTop()
{
    QFETCH(int, lines);
    QFETCH(int, lastLine);
    QFETCH(float, lastLineY);
    QFETCH(bool, over);
    HelpScroller scroller;
    scroller.load(numberedLines(lines), AreaHeight);
    scrollLineTo(scroller, lastLine, lastLineY);
    QCOMPARE(scroller.passOver(), over);
}

// With no lines there is no last line to rise out of view, so however many steps pass, passOver
// stays false and the visible range stays empty, with first beyond last.
void TestHelpScroller::emptyTextNeverEndsAPass()
{
    HelpScroller scroller;
    scroller.load({}, AreaHeight);
    for (int i = 0; i < 1000; ++i)
        scroller.step();
    QVERIFY(!scroller.passOver());
    const auto [first, last] = scroller.visibleLines(19);
    QVERIFY(first > last);
}

void TestHelpScroller::visibleLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<float>("firstLineY");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Rows 19 pixels high in an area 277 high; lines 18 apart.
    QTest::newRow("all below") << 100 << 277.0f << 1 << 0;
    QTest::newRow("first line enters") << 100 << 276.0f << 1 << 1;
    QTest::newRow("second line just below") << 100 << 259.0f << 1 << 1;
    QTest::newRow("second line enters") << 100 << 258.0f << 1 << 2;
    QTest::newRow("first line's foot still inside") << 100 << -18.0f << 1 << 17;
    QTest::newRow("first line gone") << 100 << -19.0f << 2 << 17;
    QTest::newRow("last lines leaving") << 3 << -40.0f << 3 << 3;
    QTest::newRow("all gone") << 3 << -55.0f << 4 << 3;
}

void TestHelpScroller::visibleLines()
{
    QFETCH(int, lines);
    QFETCH(float, firstLineY);
    QFETCH(int, first);
    QFETCH(int, last);
    HelpScroller scroller;
    scroller.load(numberedLines(lines), AreaHeight);
    scrollLineTo(scroller, 1, firstLineY);
    const auto range = scroller.visibleLines(19);
    QCOMPARE(range.first, first);
    QCOMPARE(range.second, last);
}

// The backdrop falls from 255 on the top row to 0 on the bottom row and never drops by more than
// one between rows: 255 steps spread over 276 row changes, so some rows repeat a value and none
// jumps.
void TestHelpScroller::backdropRunsEvenlyFromBlueToBlack()
{
    QCOMPARE(HelpScroller::backdropBlue(0, AreaHeight), 255);
    QCOMPARE(HelpScroller::backdropBlue(AreaHeight - 1, AreaHeight), 0);
    for (int row = 1; row < AreaHeight; ++row) {
        const int fall = HelpScroller::backdropBlue(row - 1, AreaHeight) - HelpScroller::backdropBlue(row, AreaHeight);
        QVERIFY2(fall == 0 || fall == 1, qPrintable(QStringLiteral("row %1 falls by %2").arg(row).arg(fall)));
    }
}

// No application object is made, since the scroller is tested without widgets or fonts.
QTEST_APPLESS_MAIN(TestHelpScroller)
#include "tst_helpscroller.moc"
