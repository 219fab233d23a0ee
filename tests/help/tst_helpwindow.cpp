// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "help/ui/helpwindow.h"
#include "help/helpscroller.h"

#include "fakeservices.h"
#include "platform/installation.h"
#include "platform/codepage.h"
#include "design/designzoom.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One tick of the window's timer, in milliseconds of the fake clock; ticks() turns tick counts
// into clock time, and the tests count one tick as one pixel of scrolling.
constexpr int TickMs = 100;
// The scroller's line pitch, written out as a number; ticksUntilLineOneAt and the pass lengths
// below rest on it.
constexpr int LinePitch = 18;
// Where a help window opens at zoom 1, and where later checks expect to find it again after a
// restart.
const QPoint StartPosition(200, 160);

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Regel %1").arg(i));
    return lines;
}

// Found by object name; a window without a widget of that name gives null, which the tests then
// dereference.
QFrame *picEinde(HelpWindow *help)
{
    return help->findChild<QFrame *>(QStringLiteral("picEinde"));
}

QPushButton *cmdEinde(HelpWindow *help)
{
    return help->findChild<QPushButton *>(QStringLiteral("cmdEinde"));
}

// The inner height of the scroll area in pixels.
int areaHeight(HelpWindow *help)
{
    // contentsRect leaves out the frame's border, which geometry() includes.
    return picEinde(help)->contentsRect().height();
}

// The frame on screen, without the area's border.
QImage shownFrame(HelpWindow *help)
{
    QFrame *area = picEinde(help);
    // Converted to RGB32 so that pixel() returns opaque values that compare equal to qRgb colours.
    return area->grab(area->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Ticks after opening until the frame shown has line 1 at height y.
int ticksUntilLineOneAt(int areaHeight, int y)
{
    return areaHeight + LinePitch + 1 - y;
}

// Whether a text pixel of the colour a line takes at height y lies in its row.
bool rowBandHasColour(const QImage &frame, int top, int height, QRgb colour)
{
    // The band is clipped to the frame, so a row partly above or below it still counts and one
    // wholly outside gives false. Only exact colour matches count, so blended edge pixels of the
    // glyphs are ignored.
    for (int y = std::max(top, 0); y < std::min(top + height, frame.height()); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

// Drives real HelpWindows with a fake clock: each test writes Data/Help.txt into a fresh folder,
// opens windows there and advances time tick by tick. It then checks Sluiten, the window's
// position at restarts and the pixels drawn.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensAtItsPlaceWithSluitenHidden();
    void restartsAfterEachPassReadingTheTextAgain();
    void sluitenOfferedAtOnce_data();
    void sluitenOfferedAtOnce();
    void missingTextScrollsAMessage();
    void frameShowsGradientAndColouredText();
    void restartTickShowsABlackFrame();
    void helpWindowsRunIndependently();
    void closesBeforeSluitenWhenTheWindowSystemAsks();
    void zoomedWindowDrawsTheTextAtItsSize();

private:
    void writeHelpText(const QStringList &lines);
    HelpWindow *openHelp(design::FixedZoom zoom = std::nullopt);
    void ticks(int count) { m_services->clock.advance(qint64(count) * TickMs); }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<testsupport::FakeServices> m_services;
    // Guarded pointers, since windows may delete themselves on Sluiten or close; cleanup deletes
    // only those still alive.
    QList<QPointer<HelpWindow>> m_opened;
};

// Each test gets its own folder with a Data subfolder and its own fake services, so no file or
// clock time carries over from an earlier test.
void TestHelpWindow::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("Data")));
    m_services = std::make_unique<testsupport::FakeServices>();
}

void TestHelpWindow::cleanup()
{
    // Windows go first, before the services and folder they were opened with; a window already
    // gone gives null, and deleting null does nothing.
    for (const QPointer<HelpWindow> &help : std::as_const(m_opened))
        delete help.data();
    m_opened.clear();
    m_services.reset();
    m_folder.reset();
}

// Replaces Data/Help.txt with the lines in Windows-1252, each ended by CR LF; an empty list leaves
// an empty file, which is not the same as no file at all.
void TestHelpWindow::writeHelpText(const QStringList &lines)
{
    QFile file(m_folder->filePath(QStringLiteral("Data/Help.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    file.write(platform::toWindows1252(text));
}

HelpWindow *TestHelpWindow::openHelp(design::FixedZoom zoom)
{
    // All three folders point at the test folder, so the window reads the Data/Help.txt written
    // there.
    const platform::Installation installation(m_folder->path(), m_folder->path(), m_folder->path());
    auto *help = new HelpWindow(m_services->clock, installation, zoom);
    // Remembered so that cleanup can delete it if the test leaves it open.
    m_opened.append(help);
    help->show();
    return help;
}

// At zoom 1 the area and Sluiten sit at fixed design positions, Sluiten waits hidden until the
// first pass ends, and the title bar offers no close button.
void TestHelpWindow::opensAtItsPlaceWithSluitenHidden()
{
    writeHelpText(numberedLines(5));
    HelpWindow *help = openHelp();
    QCOMPARE(help->windowTitle(), QStringLiteral("   UITLEG  BIJ  VINDREL"));
    QCOMPARE(help->pos(), StartPosition);
    QCOMPARE(picEinde(help)->geometry(), QRect(0, 0, 561, 281));
    QCOMPARE(cmdEinde(help)->geometry(), QRect(248, 288, 81, 33));
    QCOMPARE(cmdEinde(help)->text(), QStringLiteral("Sluiten"));
    QVERIFY(help->rect().contains(cmdEinde(help)->geometry()));
    QVERIFY(cmdEinde(help)->isHidden());
    QVERIFY(!(help->windowFlags() & Qt::WindowCloseButtonHint));
}

// The first pass ends in tick H + 18 * lines + 27, every later one
// H + 18 * lines + 26 ticks after the one before; the window moved away
// jumps back at each restart, which shows when a restart happens.
void TestHelpWindow::restartsAfterEachPassReadingTheTextAgain()
{
    writeHelpText(numberedLines(3));
    HelpWindow *help = openHelp();
    const int h = areaHeight(help);
    const QPoint elsewhere(400, 300);

    // Moved away before each pass ends, so a return to StartPosition marks the tick that restarted
    // the pass.
    help->move(elsewhere);
    ticks(h + LinePitch * 3 + 26);
    QVERIFY(cmdEinde(help)->isHidden());
    QCOMPARE(help->pos(), elsewhere);
    ticks(1);
    QVERIFY(!cmdEinde(help)->isHidden());
    QCOMPARE(help->pos(), StartPosition);

    // Edited during the second pass: the third pass takes the new length.
    writeHelpText(numberedLines(10));
    help->move(elsewhere);
    // The second pass still has the old three lines: the new file only counts once the next pass
    // starts.
    ticks(h + LinePitch * 3 + 25);
    QCOMPARE(help->pos(), elsewhere);
    ticks(1);
    QCOMPARE(help->pos(), StartPosition);
    QVERIFY(!cmdEinde(help)->isHidden());

    help->move(elsewhere);
    ticks(h + LinePitch * 10 + 25);
    QCOMPARE(help->pos(), elsewhere);
    ticks(1);
    QCOMPARE(help->pos(), StartPosition);
    QVERIFY(!cmdEinde(help)->isHidden());
}

// An empty file and a missing one both offer Sluiten from the start, rather than after a pass.
void TestHelpWindow::sluitenOfferedAtOnce_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("empty text") << true;
    QTest::newRow("missing text") << false;
}

void TestHelpWindow::sluitenOfferedAtOnce()
{
    QFETCH(bool, fileThere);
    if (fileThere)
        writeHelpText({});
    HelpWindow *help = openHelp();
    QVERIFY(!cmdEinde(help)->isHidden());
    // Past the end of the first pass, where the message of a missing file starts again.
    ticks(areaHeight(help) + LinePitch * 2 + 28);
    QVERIFY(!cmdEinde(help)->isHidden());

    // Clicking Sluiten removes the window through a deferred delete; qWait lets the click be
    // handled, and delivering the posted deferred deletions makes the guarded pointer null.
    QPointer<HelpWindow> watched(help);
    QTest::mouseClick(cmdEinde(help), Qt::LeftButton);
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watched.isNull());
}

// The missing file is named in the area, and looked for again at every
// pass: once it is there, its text scrolls.
void TestHelpWindow::missingTextScrollsAMessage()
{
    HelpWindow *help = openHelp();
    const int h = areaHeight(help);
    const int lineOneY = 100;
    const int scrolled = ticksUntilLineOneAt(h, lineOneY);
    ticks(scrolled);
    QImage frame = shownFrame(help);
    for (int line = 1; line <= 3; ++line) {
        const int y = lineOneY + (line - 1) * LinePitch;
        QCOMPARE(rowBandHasColour(frame, y, LinePitch, HelpScroller::textColour(y)), line <= 2);
    }

    writeHelpText(numberedLines(3));
    const QPoint elsewhere(400, 300);
    help->move(elsewhere);
    // Counted from opening, this brings the total to h + 36 + 26 ticks, one before the message's
    // pass restarts and reads the new file.
    ticks(h + LinePitch * 2 + 26 - scrolled);
    QCOMPARE(help->pos(), elsewhere);
    ticks(1);
    QCOMPARE(help->pos(), StartPosition);
    // The restart tick already moved the new pass up by one pixel.
    ticks(ticksUntilLineOneAt(h, lineOneY) - 1);
    frame = shownFrame(help);
    const int lineThreeY = lineOneY + 2 * LinePitch;
    QVERIFY(rowBandHasColour(frame, lineThreeY, LinePitch, HelpScroller::textColour(lineThreeY)));
}

void TestHelpWindow::frameShowsGradientAndColouredText()
{
    // Wide letters at the centre; the sides of the area stay backdrop.
    writeHelpText({QStringLiteral("HHHH"), QString(), QStringLiteral("HHHH")});
    HelpWindow *help = openHelp();
    const int h = areaHeight(help);
    const int lineOneY = 100;
    ticks(ticksUntilLineOneAt(h, lineOneY));

    const QImage frame = shownFrame(help);
    QCOMPARE(frame.height(), h);
    const int left = 5;
    const int right = frame.width() - 5;
    // Columns 5 pixels in from either side, on rows through and beside the text, show only their
    // row's backdrop; the corners pin it to full blue at the top and black at the bottom.
    for (int row : {0, 50, lineOneY + 5, h / 2, h - 1}) {
        const QRgb backdrop = qRgb(0, 0, HelpScroller::backdropBlue(row, h));
        QCOMPARE(frame.pixel(left, row), backdrop);
        QCOMPARE(frame.pixel(right, row), backdrop);
    }
    QCOMPARE(frame.pixel(left, 0), qRgb(0, 0, 255));
    QCOMPARE(frame.pixel(left, h - 1), qRgb(0, 0, 0));

    const int lineTwoY = lineOneY + LinePitch;
    const int lineThreeY = lineOneY + 2 * LinePitch;
    QVERIFY(rowBandHasColour(frame, lineOneY, LinePitch, HelpScroller::textColour(lineOneY)));
    // Line two is empty, so no pixel in its band has its text colour, while lines one and three
    // do.
    QVERIFY(!rowBandHasColour(frame, lineTwoY, LinePitch, HelpScroller::textColour(lineTwoY)));
    QVERIFY(rowBandHasColour(frame, lineThreeY, LinePitch, HelpScroller::textColour(lineThreeY)));
}

void TestHelpWindow::restartTickShowsABlackFrame()
{
    writeHelpText(numberedLines(2));
    HelpWindow *help = openHelp();
    const int h = areaHeight(help);
    // Tick h + 36 + 27 is the restart tick: Sluiten appears and the whole frame is black, and the
    // next tick draws the backdrop again, blue at the top.
    ticks(h + LinePitch * 2 + 27);
    QVERIFY(!cmdEinde(help)->isHidden());
    QImage frame = shownFrame(help);
    QCOMPARE(frame.pixel(5, 0), qRgb(0, 0, 0));
    QCOMPARE(frame.pixel(frame.width() / 2, h / 2), qRgb(0, 0, 0));
    ticks(1);
    frame = shownFrame(help);
    QCOMPARE(frame.pixel(5, 0), qRgb(0, 0, 255));
}

void TestHelpWindow::helpWindowsRunIndependently()
{
    writeHelpText(numberedLines(4));
    HelpWindow *first = openHelp();
    const int h = areaHeight(first);
    // The first window's first pass for four lines; the second window, opened 100 ticks later,
    // ends its own pass 100 ticks after that.
    const int firstPass = h + LinePitch * 4 + 27;
    ticks(100);
    HelpWindow *second = openHelp();
    QCOMPARE(second->pos(), first->pos());

    ticks(firstPass - 100);
    QVERIFY(!cmdEinde(first)->isHidden());
    QVERIFY(cmdEinde(second)->isHidden());

    // Closing the first window through Sluiten leaves the second's timing untouched: it still
    // needs 99 more ticks plus one.
    QPointer<HelpWindow> closed(first);
    QTest::mouseClick(cmdEinde(first), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());

    ticks(99);
    QVERIFY(cmdEinde(second)->isHidden());
    ticks(1);
    QVERIFY(!cmdEinde(second)->isHidden());
}

void TestHelpWindow::closesBeforeSluitenWhenTheWindowSystemAsks()
{
    writeHelpText(numberedLines(4));
    HelpWindow *first = openHelp();
    HelpWindow *second = openHelp();
    ticks(10);
    QVERIFY(cmdEinde(first)->isHidden());

    QPointer<HelpWindow> closed(first);
    // close() stands for the window system's request; it is accepted while Sluiten is still
    // hidden, and the window is deleted once deferred deletions are delivered.
    QVERIFY(first->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());

    // 10 + h + 72 + 17 = h + 4 * 18 + 27, the end of the second window's first pass, unchanged by
    // the first window's closing.
    ticks(areaHeight(second) + LinePitch * 4 + 17);
    QVERIFY(!cmdEinde(second)->isHidden());
}

// At zoom 2 the window and its area are twice as large and the text rises
// in design pixels, drawn twice as large: line 1 stands where the design
// puts it, doubled, in the colour of its design height.
void TestHelpWindow::zoomedWindowDrawsTheTextAtItsSize()
{
    writeHelpText(numberedLines(5));
    HelpWindow *help = openHelp(2);
    // Each size is the zoom-1 figure doubled: a 561 by 328 window, a 561 by 281 area, and Sluiten
    // at 248, 288, 81 by 33.
    QCOMPARE(help->size(), QSize(1122, 656));
    QCOMPARE(picEinde(help)->geometry(), QRect(0, 0, 1122, 562));
    QCOMPARE(cmdEinde(help)->geometry(), QRect(496, 576, 162, 66));

    // The scroll is worked out in design pixels, so the ticks are counted from half the drawn area
    // height.
    const int designHeight = areaHeight(help) / 2;
    const int lineOneY = 100;
    ticks(ticksUntilLineOneAt(designHeight, lineOneY));
    const QImage frame = shownFrame(help);
    QCOMPARE(frame.size(), picEinde(help)->contentsRect().size());
    const QRgb colour = HelpScroller::textColour(lineOneY);
    QVERIFY(rowBandHasColour(frame, 2 * lineOneY, 2 * LinePitch, colour));
    QVERIFY(!rowBandHasColour(frame, lineOneY - LinePitch, 2 * LinePitch, colour));
}

// QTEST_MAIN makes the application object that the widgets need.
QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
