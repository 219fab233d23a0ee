// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "app/programsetup.h"
#include "design/designwidgets.h"
#include "design/designzoom.h"
#include "design/zoomedlayout.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

using design::DesignZoom;

// Lets the data rows carry an optional zoom through QTest::addColumn and QFETCH; an empty one
// leaves the zoom free to follow the window.
Q_DECLARE_METATYPE(std::optional<qreal>)

class TestDesignZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zoomAndOffsetForAWindow_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<std::optional<qreal>>("fixed");
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<QPoint>("offset");
        // These rows take the design area to be 800 by 560; with no fixed zoom a client no larger
        // than it stays at zoom 1, and its offset stays at (0, 0) rather than going negative.
        QTest::newRow("the design area itself") << QSize(800, 560) << std::optional<qreal>() << 1.0 << QPoint(0, 0);
        QTest::newRow("smaller than the design") << QSize(640, 480) << std::optional<qreal>() << 1.0 << QPoint(0, 0);
        // Zoom 1 because 500 is below 560; the spare width is split, (1000 − 800) / 2 = 100
        // across.
        QTest::newRow("wide but low: zoom 1, centred across") << QSize(1000, 500) << std::optional<qreal>() << 1.0 << QPoint(100, 0);
        QTest::newRow("twice the design") << QSize(1600, 1120) << std::optional<qreal>() << 2.0 << QPoint(0, 0);
        // Worked: zoom 1080 / 560 ≈ 1.929 makes the area 800 × 1.929 ≈ 1543 wide, so the offset is
        // (1920 − 1543) / 2 = 188 across.
        QTest::newRow("height decides, centred across") << QSize(1920, 1080) << std::optional<qreal>() << 1080.0 / 560
                                                         << QPoint((1920 - 1543) / 2, 0);
        // Width decides: 1200 / 800 = 1.5 is below 1000 / 560 ≈ 1.79, the area is 560 × 1.5 = 840
        // high, and (1000 − 840) / 2 = 80 down.
        QTest::newRow("width decides, centred down") << QSize(1200, 1000) << std::optional<qreal>() << 1.5 << QPoint(0, 80);
        // A fixed zoom 1 centres the unscaled area: (1920 − 800) / 2 = 560 across and (1080 − 560)
        // / 2 = 260 down.
        QTest::newRow("fixed zoom 1 on a large screen") << QSize(1920, 1080) << std::optional<qreal>(1.0) << 1.0 << QPoint(560, 260);
        // A fixed zoom is kept even when 1600 × 1120 overflows the 1000 × 700 client; the offset
        // then stays at (0, 0).
        QTest::newRow("fixed zoom larger than fits") << QSize(1000, 700) << std::optional<qreal>(2.0) << 2.0 << QPoint(0, 0);
    }

    void zoomAndOffsetForAWindow()
    {
        QFETCH(QSize, client);
        QFETCH(std::optional<qreal>, fixed);
        QFETCH(qreal, zoom);
        QFETCH(QPoint, offset);
        // An empty optional makes the zoom follow the client; a filled one is kept as given, as
        // the last two rows expect.
        const DesignZoom::Placement placement = DesignZoom(DesignZoom::MaximisedArea, fixed).forClient(client);
        // QCOMPARE compares qreal values fuzzily, so the row's 1080.0 / 560 need not match to the
        // last bit.
        QCOMPARE(placement.zoom, zoom);
        QCOMPARE(placement.offset, offset);
    }

    // A fixed zoom larger than the screen would put the buttons of the
    // name dialog off the screen: the largest that fits, frame included.
    void largestFixedZoomForAScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<qreal>("largest");
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 1.58;
        // The 1.84 lies below the 1080 / 560 ≈ 1.93 the height alone would allow, so the largest
        // fixed zoom is not simply the screen over the design size.
        QTest::newRow("full HD: the height decides") << QSize(1920, 1080) << 1.84;
        // A screen smaller than the design still gets 1.0 rather than a zoom below the original
        // size.
        QTest::newRow("smaller than the design: the original size") << QSize(800, 600) << 1.0;
        // Very large screens are capped at DesignZoom::LargestFixedZoom.
        QTest::newRow("a wall of screens: the largest zoom there is") << QSize(10000, 8000) << DesignZoom::LargestFixedZoom;
    }

    void largestFixedZoomForAScreen()
    {
        QFETCH(QSize, available);
        QFETCH(qreal, largest);
        QCOMPARE(DesignZoom::largestFixedZoomFor(available), largest);
    }

    void zoomForThePrimaryScreen()
    {
        // The expected largest zoom is worked out from the machine's own primary screen, since it
        // differs from one machine to the next.
        const QSize available = QGuiApplication::primaryScreen()->availableSize();
        const qreal largest = DesignZoom::largestFixedZoomFor(available);
        // No fixed zoom stays none, zoom 1 passes through unchanged, and the largest fixed zoom is
        // cut to what this screen holds.
        QCOMPARE(programsetup::zoomForTheScreen(std::nullopt), std::nullopt);
        QCOMPARE(programsetup::zoomForTheScreen(1.0), std::optional<qreal>(1.0));
        QCOMPARE(programsetup::zoomForTheScreen(DesignZoom::LargestFixedZoom), std::optional<qreal>(largest));
    }

    void designRectanglesScaleByTheirEdges()
    {
        // Zoom 1.5 with offset (10, 20): each edge is scaled and offset on its own, then rounded.
        const DesignZoom::Placement placement{1.5, QPoint(10, 20)};
        // Two boxes that touch in the design still touch when the edges
        // fall on half pixels.
        const QRect left = placement.map(QRect(1, 0, 1, 1));
        // Worked: the left box runs from 11.5 to 13 and the right from 13 to 14.5; rounding edges
        // rather than sizes gives both the same edge at 13.
        const QRect right = placement.map(QRect(2, 0, 1, 1));
        QCOMPARE(left.right() + 1, right.left());
        // Worked: left 40 × 1.5 + 10 = 70; right edge 129 × 1.5 + 10 = 203.5 rounds to 204, width
        // 134; top 44; bottom 73 × 1.5 + 20 = 129.5 rounds to 130, height 86.
        QCOMPARE(placement.map(QRect(40, 16, 89, 57)), QRect(70, 44, 134, 86));
        // A default Placement maps a rectangle to itself.
        QCOMPARE((DesignZoom::Placement{}.map(QRect(40, 16, 89, 57))), QRect(40, 16, 89, 57));
    }

    // A window of controls grows with its size and comes back to its design
    // exactly; fonts the screen sets later count as design.
    void layoutFollowsTheWindow()
    {
        QWidget window;
        window.resize(200, 100);
        auto *fixed = new design::Label(QStringLiteral("fixed"), QStringLiteral("ab"), QRect(10, 20, 30, 15),
                                        design::arial(10), Qt::black, &window);
        auto *growing = new design::Label(QStringLiteral("growing"), QStringLiteral("JUISTE antwoorden"), QRect(50, 20, 0, 0),
                                          design::arial(10), Qt::black, &window, Qt::AlignLeft | Qt::AlignTop,
                                          design::Label::Sizing::AutoSize);
        auto *frame = new design::Frame(QStringLiteral("frame"), QStringLiteral("kader"), QRect(20, 40, 100, 50),
                                        design::arial(9, false), Qt::yellow, Qt::blue, &window);
        auto *inside = new QWidget(frame);
        inside->setGeometry(5, 15, 20, 10);
        // Taken before the layout starts, as the label's width at design size.
        const QSize designWidth = growing->size();
        // Design size 200 × 100 with no fixed zoom; a window of that very size stays at zoom 1, so
        // nothing moves.
        design::ZoomedLayout::fillWindow(&window, std::nullopt, QSize(200, 100));
        window.show();
        QCOMPARE(fixed->geometry(), QRect(10, 20, 30, 15));

        window.resize(600, 200); // zoom 2, the area 100 pixels in from the left
        QCOMPARE(design::ZoomedLayout::placementOf(&window).zoom, 2.0);
        // Zoom 2 wins over 600 / 200 = 3 because the height allows only 200 / 100 = 2; (10, 20)
        // becomes (10 × 2 + 100, 20 × 2).
        QCOMPARE(fixed->geometry(), QRect(120, 40, 60, 30));
        // Fonts scale with the zoom as well: 10 points become 20.
        QCOMPARE(fixed->font().pointSizeF(), 20.0);
        QCOMPARE(frame->geometry(), QRect(140, 80, 200, 100));
        QCOMPARE(inside->geometry(), QRect(10, 30, 40, 20)); // inside the frame: no offset
        // An auto-sized label keeps its scaled position but takes its size from its hint at the
        // zoomed font.
        QCOMPARE(growing->pos(), QPoint(200, 40));
        QCOMPARE(growing->size(), growing->sizeHint());
        QVERIFY(growing->width() > designWidth.width() * 3 / 2);

        // A font set after the layout counts as the design font: 12 shows as 24 at zoom 2 and
        // comes back as 12.
        fixed->setFont(design::arial(12));
        QCOMPARE(fixed->font().pointSizeF(), 24.0);
        // A new caption resizes the auto-sized label without moving it off its scaled position.
        growing->setCaption(QStringLiteral("JUIST antwoord"));
        QCOMPARE(growing->pos(), QPoint(200, 40));

        // Back at design size every geometry and font returns exactly to its design value, with no
        // rounding drift.
        window.resize(200, 100);
        QCOMPARE(fixed->geometry(), QRect(10, 20, 30, 15));
        QCOMPARE(fixed->font().pointSizeF(), 12.0);
        QCOMPARE(frame->geometry(), QRect(20, 40, 100, 50));
        QCOMPARE(inside->geometry(), QRect(5, 15, 20, 10));
        QCOMPARE(growing->pos(), QPoint(50, 20));
    }

    void windowFollowsItsScreen()
    {
        QWidget window;
        window.setFixedSize(100, 50);
        auto *button = new design::Button(QStringLiteral("knop"), QStringLiteral("Sluiten"), QRect(10, 10, 40, 20),
                                          design::arial(10), Qt::cyan, &window);
        // The fixed size counts as design: zoom 2 doubles it and keeps minimum and maximum equal.
        design::ZoomedLayout::followScreen(&window, 2);
        QCOMPARE(window.size(), QSize(200, 100));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // Children scale with the window: (10, 10, 40, 20) becomes (20, 20, 80, 40).
        QCOMPARE(button->geometry(), QRect(20, 20, 80, 40));
        QCOMPARE(button->font().pointSizeF(), 20.0);
    }

    // Dialogs lay themselves out around their text; only the text grows.
    void dialogTextGrowsWithTheScreen()
    {
        QMessageBox normal;
        // The point size of a plain message box serves as the design size.
        const qreal designPoints = normal.font().pointSizeF();
        // With no zoom the dialog font is left as it was.
        design::zoomDialogFont(&normal, std::nullopt);
        QCOMPARE(normal.font().pointSizeF(), designPoints);

        QMessageBox zoomed;
        // A zoom of 1.5 multiplies the dialog's point size by 1.5.
        design::zoomDialogFont(&zoomed, 1.5);
        QCOMPARE(zoomed.font().pointSizeF(), designPoints * 1.5);
    }
};

// QTEST_MAIN gives the test a QApplication, which the widgets and message boxes here need.
QTEST_MAIN(TestDesignZoom)
#include "tst_designzoom.moc"
