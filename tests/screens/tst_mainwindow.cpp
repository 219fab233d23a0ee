// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "openwindows.h"
#include "windowfixture.h"

#include "audio/musicplayer.h"
#include "design/designwidgets.h"
#include "design/designzoom.h"
#include "design/widgetdialogs.h"
#include "exercise/player.h"
#include "exercise/seriescontroller.h"
#include "help/ui/helpwindow.h"
#include "platform/codepage.h"
#include "scores/ui/bestresultsscreen.h"
#include "screens/informationscreen.h"
#include "screens/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// ChosenColour is the text colour of the chosen letter group; NormalColour is that of the others.
const QColor ChosenColour(0x00, 0x00, 0xC0);
const QColor NormalColour(0xC0, 0x00, 0x00);

// Stops the whole test run with qFatal when no child of that name and type exists, so callers may
// dereference the result without a check.
template<typename T = QWidget>
T *control(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QString caption(const QWidget &window, const char *name)
{
    return control<QLabel>(window, name)->text();
}

// The sum of the differences of two pictures of one size, channel by channel.
qint64 difference(const QImage &a, const QImage &b)
{
    // Only a's area is walked, so b must be at least as large. For example, a pixel (255, 0, 0,
    // 255) against (0, 0, 255, 255) adds 255 + 0 + 255 + 0 = 510 to the sum.
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum;
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

// Every test starts from init: a new WindowFixture whose random source yields 0.0, a named Player,
// music on the fixture's audio player, and a MainWindow sized to the design area, so zoom is 1.
// The fixture's clock drives the countdown, the marquee and the answer sounds, and advancing it is
// how a test lets time pass.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    using State = SeriesController::State;

    std::unique_ptr<WindowFixture> fixture;
    std::unique_ptr<MusicPlayer> music;
    // One Player lives for the whole test, so windows remade within a test share the same child.
    Player child;
    // A QPointer, because remakeWindow deletes the window and cleanup's deleteAllWindows may do so
    // as well.
    QPointer<MainWindow> window;

    const SeriesController &controller() const { return window->controller(); }
    State state() const { return controller().state(); }
    // The exercise file's line counter is the current exercise's line, which
    // WindowFixture::rightGroupOfLine maps to its right letter group.
    int currentLine() const { return controller().exerciseFile().lineCounter(); }

    void chooseRight() { click(control(*window, qPrintable(QStringLiteral("lblKeuze%1").arg(WindowFixture::rightGroupOfLine(currentLine()))))); }
    // Group n % 3 + 1 is never the right group n. Right group 1 gives 2, 2 gives 3 and 3 gives 1.
    void chooseWrong() { click(control(*window, qPrintable(QStringLiteral("lblKeuze%1").arg(WindowFixture::rightGroupOfLine(currentLine()) % 3 + 1)))); }
    void confirm() { click(control(*window, "cmdJuist")); }
    void next() { click(control(*window, "cmdVolgende")); }
    void start() { click(control(*window, "cmdStarten")); }

    // Answers the exercise on screen and moves on when the series goes on.
    void answer(bool right)
    {
        if (right)
            chooseRight();
        else
            chooseWrong();
        confirm();
        // A hidden cmdVolgende after confirming means the series has ended and the end question
        // came instead, so there is no next exercise to go to.
        if (control(*window, "cmdVolgende")->isVisible())
            next();
    }

    // A fresh window on other services than the fixture's.
    void remakeWindow(const platform::Services &services)
    {
        // The old window is deleted before the new one exists, so at most one MainWindow is alive.
        // The new one shares the fixture's installation, the child and the music player.
        delete window.data();
        window = new MainWindow(services, fixture->installation, child, music.get(), std::nullopt);
        window->resize(design::DesignZoom::MaximisedArea);
        window->show();
    }

    // What a click on a menu icon opens or changes, as the child sees it:
    // the windows shown, the settings and music panels, the music.
    QStringList whatIsOpen() const
    {
        // Visible top-level windows are listed by class name and sorted, so creation order does
        // not matter. The two panels follow in fixed order, then the music state as a number, so
        // stopping or starting the music also changes the list. The window check keeps the panel
        // lookup away from a deleted window.
        QStringList open;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                open << QString::fromLatin1(widget->metaObject()->className());
        }
        open.sort();
        for (const char *panel : {"fraInstellen", "fraMuziek"}) {
            if (window && control(*window, panel)->isVisible())
                open << QString::fromLatin1(panel);
        }
        open << QStringLiteral("music %1").arg(int(fixture->audio.player.state));
        return open;
    }

    void openSettings() { click(control(*window, "imgInstellen")); }

    // A goed.wav of one second of silence.
    static QByteArray longWave()
    {
        // The header gives, in order: RIFF size 36 + 8000, a 16-byte fmt chunk, format 1, one
        // channel, 8000 samples a second, 8000 bytes a second, blocks of one byte and 8 bits a
        // sample. The 8000 data bytes at 8000 bytes a second then last exactly one second, which
        // advance(1000) in the sound tests relies on.
        QByteArray wave("RIFF");
        const auto append32 = [&wave](quint32 value) { wave.append(reinterpret_cast<const char *>(&value), 4); };
        const auto append16 = [&wave](quint16 value) { wave.append(reinterpret_cast<const char *>(&value), 2); };
        append32(36 + 8000);
        wave += "WAVEfmt ";
        append32(16);
        append16(1);
        append16(1);
        append32(8000);
        append32(8000);
        append16(1);
        append16(8);
        wave += "data";
        append32(8000);
        return wave + QByteArray(8000, char(0x80));
    }
    void closeSettings() { click(control(*window, "cmdInstellen")); }

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<WindowFixture>();
        fixture->services.random.values = {0.0}; // start line 1: the series reads 4, 7, 10, ...
        child.setNameFromAnswer(QStringLiteral("Lotte"));
        music = std::make_unique<MusicPlayer>(fixture->audio.createMediaPlayer(), fixture->installation.exerciseFolder());
        // A window just as large as the design area: zoom 1, nothing moves.
        remakeWindow(fixture->services.services);
    }

    void cleanup()
    {
        deleteAllWindows();
        music.reset();
        fixture.reset();
    }

    // Each design entry becomes one row at zoom 1 and one at zoom 2. Controls inside a frame
    // (names starting "opt" or "chk", and cmdInstellen) get no offset, since their geometry is
    // relative to their frame, which carries the offset itself.
    void controlsStandWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("offset");
        const struct
        {
            const char *name;
            int left, top, width, height;
        } design[] = {
            {"lblWoord", 1560, 1200, 0, 0},      {"imgBeeld", 1800, 1680, 2055, 2055}, {"cmdStarten", 2040, 2400, 1575, 735},
            {"shpKnop1", 600, 3840, 1335, 855},  {"shpKnop2", 2280, 3840, 1335, 855},  {"shpKnop3", 3960, 3840, 1335, 855},
            {"lblKeuze1", 600, 3840, 1335, 855}, {"lblKeuze2", 2280, 3840, 1335, 855}, {"lblKeuze3", 3960, 3840, 1335, 855},
            {"cmdVolgende", 1800, 3840, 2055, 735}, {"lblTijd3", 600, 4800, 1935, 495}, {"lblTijd", 2520, 4680, 495, 495},
            {"lblTijd2", 3120, 4800, 2415, 495}, {"lbl1", 1560, 5400, 2535, 375},     {"lblScore", 2040, 5760, 0, 0},
            {"lbl2", 2520, 5760, 735, 615},      {"lblMaxScore", 3360, 5760, 0, 0},    {"imgControle", 720, 5520, 615, 615},
            {"lblAntwoord", 1200, 6480, 3735, 375}, {"lblWoord2", 1200, 6840, 3420, 435}, {"cmdJuist", 2040, 6480, 1575, 735},
            {"img01", 5760, 480, 6135, 6735},    {"lblScore2", 6720, 7200, 0, 0},  {"lbl01", 7560, 7320, 0, 0},
            {"lblScore3", 6720, 7560, 0, 0}, {"lbl02", 7560, 7680, 0, 0},          {"lblOpdracht", 360, 240, 0, 0},
            {"lblOpdracht2", 360, 720, 0, 0},    {"shp1", 360, 7440, 5175, 855},      {"imgInfo", 480, 7560, 630, 630},
            {"imgMuziek", 1200, 7560, 630, 630}, {"imgMuziek2", 1920, 7560, 630, 630}, {"imgHelp", 2640, 7560, 630, 630},
            {"imgScores", 3360, 7560, 630, 630}, {"imgInstellen", 4080, 7560, 630, 630}, {"imgSluiten", 4800, 7560, 630, 630},
            {"fraInstellen4", 2040, 2760, 3495, 1455}, {"fraInstellen", 2040, 4200, 3495, 855},
            {"fraInstellen2", 2040, 5040, 3495, 855}, {"fraInstellen3", 2040, 5880, 3495, 1455},
            {"opt1", 240, 480, 2775, 375},       {"opt2", 240, 960, 2775, 375},        {"optAantal(0)", 240, 480, 855, 255},
            {"optAantal(1)", 1560, 480, 855, 255}, {"chkGeluid", 240, 480, 2535, 255}, {"chkTijd", 240, 360, 2535, 420},
            {"cmdInstellen", 1080, 840, 1095, 495}, {"fraMuziek", 1080, 3840, 2295, 3495},
        };
        // A width and height of 0 stand for a label that sizes itself to its
        // text, keeping its left and top.
        // At zoom 2 in a window of 1700 x 1120 the design area of 1600 x 1120
        // stands centred, 50 pixels in. Controls inside a frame keep their
        // place in the frame.
        const struct
        {
            const char *name;
            QSize client;
            int zoom;
            QPoint offset;
        } zooms[] = {{"zoom 1", QSize(800, 560), 1, QPoint(0, 0)}, {"zoom 2", QSize(1700, 1120), 2, QPoint(50, 0)}};
        for (const auto &zoom : zooms) {
            for (const auto &entry : design) {
                const bool inFrame = QByteArray(entry.name).startsWith("opt") || QByteArray(entry.name).startsWith("chk")
                    || QByteArray(entry.name) == "cmdInstellen";
                // For example, imgBeeld's left edge of 1800 twips is 120 pixels at zoom 1 and 2 ×
                // 120 + 50 = 290 at zoom 2. Its top of 1680 twips becomes 112 and 224.
                QTest::addRow("%s, %s", entry.name, zoom.name)
                    << QString::fromLatin1(entry.name) << QRect(entry.left, entry.top, entry.width, entry.height) << zoom.client
                    << zoom.zoom << (inFrame ? QPoint(0, 0) : zoom.offset);
            }
        }
    }

    void controlsStandWhereDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QSize, client);
        QFETCH(int, zoom);
        QFETCH(QPoint, offset);
        window->resize(client);
        const QWidget *widget = window->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        const QRect pixels = widget->geometry();
        // Twips are turned into pixels first and multiplied by the zoom after, so a zoom-2 control
        // is exactly twice its zoom-1 size. For example, 1335 twips gives 89 pixels, then 178.
        auto px = [zoom](int t) { return zoom * qRound(t / 15.0); };
        QCOMPARE(pixels.topLeft(), QPoint(px(twips.left()), px(twips.top())) + offset);
        // A zero width marks a label that sizes itself. Only its position is fixed, and its size
        // must equal its own size hint at whatever zoom is in force.
        if (twips.width() > 0)
            QCOMPARE(pixels.size(), QSize(px(twips.width()), px(twips.height())));
        else
            QCOMPARE(pixels.size(), widget->sizeHint());
    }

    void waitingStateAfterLoad()
    {
        QCOMPARE(state(), State::Waiting);
        QVERIFY(control(*window, "cmdStarten")->isVisible());
        for (const char *hidden : {"cmdJuist", "cmdVolgende", "lblKeuze1", "shpKnop2", "imgBeeld", "lblWoord", "lblOpdracht",
                                   "lblAntwoord", "lblWoord2", "imgControle", "lblScore1", "fraMuziek", "fraInstellen"})
            QVERIFY2(!control(*window, hidden)->isVisible(), hidden);
        // lblScore1 is hidden yet also starts at 0. seriesEnd shows it holding the score with the
        // bonus.
        for (const char *zero : {"lblScore", "lblScore1", "lblScore2", "lblScore3", "lblMaxScore"})
            QCOMPARE(caption(*window, zero), QStringLiteral("0"));
        QCOMPARE(caption(*window, "lbl01"), QStringLiteral("JUISTE antwoorden"));
        QCOMPARE(caption(*window, "lbl02"), QStringLiteral("FOUTE antwoorden"));
        QCOMPARE(caption(*window, "lblTijd"), QStringLiteral("10"));
        QCOMPARE(caption(*window, "lblTijd2"), QStringLiteral("seconden over"));
        QCOMPARE(window->windowTitle(), QStringLiteral("  VINDREL"));
        QVERIFY(controller().settings().soundOn);
    }

    // The title text is 39 characters, 30 spaces plus "  VINDREL", and each 600 ms tick moves its
    // first character to the end. After 1 tick there are 29 leading spaces. After 32 ticks,
    // "VINDREL" comes first, followed by 32 spaces. After 39 ticks, one full turn, it is back
    // where it began.
    void marquee()
    {
        QCOMPARE(window->titleText(), QString(30, QLatin1Char(' ')) + QStringLiteral("  VINDREL"));
        fixture->services.clock.advance(600);
        QCOMPARE(window->titleText(), QString(29, QLatin1Char(' ')) + QStringLiteral("  VINDREL "));
        // The window title carries the same text with no-break spaces, which no window manager trims.
        QCOMPARE(window->windowTitle(), QString(window->titleText()).replace(QLatin1Char(' '), QChar(0x00A0)));
        fixture->services.clock.advance(31 * 600);
        QCOMPARE(window->titleText(), QStringLiteral("VINDREL") + QString(32, QLatin1Char(' ')));
        fixture->services.clock.advance(7 * 600);
        QCOMPARE(window->titleText(), QString(30, QLatin1Char(' ')) + QStringLiteral("  VINDREL"));

        // Closing the settings starts the marquee again; the text keeps its length.
        fixture->services.clock.advance(5 * 600);
        // Each close of the settings restarts the marquee from its opening text, and three rounds
        // in a row keep it at 39 characters rather than padding it further.
        for (int i = 0; i < 3; ++i) {
            openSettings();
            closeSettings();
            QCOMPARE(window->titleText(), QString(30, QLatin1Char(' ')) + QStringLiteral("  VINDREL"));
        }
    }

    void startShowsTheFirstExercise_data()
    {
        QTest::addColumn<bool>("hard");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("gemakkelijk") << false << "makkelijk";
        QTest::newRow("moeilijk") << true << "moeilijk";
    }

    void startShowsTheFirstExercise()
    {
        QFETCH(bool, hard);
        QFETCH(QString, prefix);
        if (hard) {
            openSettings();
            click(control(*window, "opt2"));
            closeSettings();
        }
        start();
        QCOMPARE(fixture->services.random.reseeds, 1);
        QCOMPARE(controller().exerciseFile().path(), fixture->exercisePath(hard ? QStringLiteral("vindrel2.txt") : QStringLiteral("vindrel.txt")));
        QCOMPARE(currentLine(), 4);
        QCOMPARE(state(), State::Choosing);
        QCOMPARE(caption(*window, "lblWoord"), prefix + QStringLiteral("..4"));
        QCOMPARE(caption(*window, "lblKeuze1"), QStringLiteral("a"));
        QCOMPARE(caption(*window, "lblKeuze3"), QStringLiteral("c"));
        QVERIFY(control<design::Picture>(*window, "imgBeeld")->hasPicture());
        for (const char *shown : {"cmdJuist", "lblKeuze1", "shpKnop3", "imgBeeld", "lblWoord", "lblOpdracht", "lblOpdracht2"})
            QVERIFY2(control(*window, shown)->isVisible(), shown);
        QVERIFY(!control(*window, "cmdStarten")->isVisible());
    }

    void choosingMovesTheHighlight()
    {
        start();
        click(control(*window, "lblKeuze2"));
        click(control(*window, "lblKeuze3"));
        // Only the last click counts. Group 3 is shown at 36 points in ChosenColour, and group 2,
        // chosen before, falls back to 28 points in NormalColour.
        QCOMPARE(controller().choice(), 3);
        for (int group = 1; group <= 3; ++group) {
            const QLabel *label = control<QLabel>(*window, qPrintable(QStringLiteral("lblKeuze%1").arg(group)));
            QCOMPARE(label->font().pointSizeF(), group == 3 ? 36.0 : 28.0);
            QCOMPARE(label->palette().color(QPalette::WindowText), group == 3 ? ChosenColour : NormalColour);
        }
    }

    // On a large screen a letter group is chosen where it is seen, the
    // chosen group grows from its zoomed size, and the window lays itself
    // out again whenever its size changes.
    void zoomFollowsTheWindow()
    {
        start();
        window->resize(1700, 1120); // zoom 2, the design area 50 pixels in
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The point is the centre of lblKeuze2 at zoom 2. Across, 2 × (2280 + 667) / 15 = 392 in
        // integer arithmetic, plus the 50-pixel offset, gives 442. Down, 2 × (3840 + 427) / 15 =
        // 568. The click goes to the window handle, so the window finds the control under that
        // point itself.
        const QPoint secondGroup(50 + 2 * (2280 + 1335 / 2) / 15, 2 * (3840 + 855 / 2) / 15);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, secondGroup);
        QCOMPARE(controller().choice(), 2);
        // Font sizes follow the zoom: 36 and 28 points at zoom 1 become 72 and 56 at zoom 2.
        QCOMPARE(control<QLabel>(*window, "lblKeuze2")->font().pointSizeF(), 72.0);
        QCOMPARE(control<QLabel>(*window, "lblKeuze1")->font().pointSizeF(), 56.0);

        // The frame lines stand at the design area's right and bottom edges.
        const QImage shot = window->grab().toImage();
        // x = 1649 is the last column of the design area and y = 1118 a row near its bottom, and
        // both must be white frame lines. x = 1660 lies outside the area and shows the colour
        // around it.
        QCOMPARE(QColor(shot.pixel(50 + 1600 - 1, 300)), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(300, 1120 - 2)), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(50 + 1600 + 10, 300)), QColor(0xE0, 0xE0, 0xE0));

        window->resize(800, 560);
        // Back at 800 x 560 the layout is redone at zoom 1 with no offset. 2280 / 15 = 152 and
        // 3840 / 15 = 256, with the 89 x 57 size. The choice survives the resize, and the chosen
        // group drops back to 36 points.
        QCOMPARE(control(*window, "lblKeuze2")->geometry(), QRect(152, 256, 89, 57));
        QCOMPARE(control<QLabel>(*window, "lblKeuze2")->font().pointSizeF(), 36.0);
        QCOMPARE(control<QLabel>(*window, "lblKeuze1")->font().pointSizeF(), 28.0);
    }

    void rightAndWrongAnswers()
    {
        start();
        const QString word = QStringLiteral("makkelijk%1").arg(currentLine());
        chooseRight();
        confirm();
        QCOMPARE(state(), State::Answered);
        QCOMPARE(caption(*window, "lblWoord2"), word);
        QVERIFY(control(*window, "lblWoord2")->isVisible());
        QVERIFY(control(*window, "lblAntwoord")->isVisible());
        QVERIFY(control(*window, "imgControle")->isVisible());
        QVERIFY(control(*window, "cmdVolgende")->isVisible());
        QVERIFY(!control(*window, "lblKeuze1")->isVisible());
        QCOMPARE(caption(*window, "lblScore"), QStringLiteral("1"));
        QCOMPARE(caption(*window, "lblMaxScore"), QStringLiteral("1"));

        next();
        for (int group = 1; group <= 3; ++group) {
            const QLabel *label = control<QLabel>(*window, qPrintable(QStringLiteral("lblKeuze%1").arg(group)));
            QCOMPARE(label->font().pointSizeF(), 28.0);
            QCOMPARE(label->palette().color(QPalette::WindowText), NormalColour);
        }
        // "Juist ?" without a choice is wrong, also when the last exercise's choice was right.
        confirm();
        QCOMPARE(caption(*window, "lblScore"), QStringLiteral("1"));
        QCOMPARE(caption(*window, "lblMaxScore"), QStringLiteral("2"));
        // lblScore2 and lblScore3 count right and wrong answers, one of each here. The captions
        // beside them switch to the singular at a count of 1.
        QCOMPARE(caption(*window, "lblScore2"), QStringLiteral("1"));
        QCOMPARE(caption(*window, "lblScore3"), QStringLiteral("1"));
        QCOMPARE(caption(*window, "lbl01"), QStringLiteral("JUIST antwoord"));
        QCOMPARE(caption(*window, "lbl02"), QStringLiteral("FOUT antwoord"));

        openSettings();
        closeSettings();
        // Opening and closing the settings abandons the series: back to Waiting with the counts at
        // 0 and the captions plural again.
        QCOMPARE(state(), State::Waiting);
        QCOMPARE(caption(*window, "lblScore2"), QStringLiteral("0"));
        QCOMPARE(caption(*window, "lbl01"), QStringLiteral("JUISTE antwoorden"));
        QCOMPARE(caption(*window, "lbl02"), QStringLiteral("FOUTE antwoorden"));
    }

    // The settings reach the series, and its end shows as designed: the
    // question over the last answer, the score shown without the bonus and
    // the hidden score with it. The rule of the bonus is the controller's.
    void seriesEnd()
    {
        // Twenty exercises with the first 11 right. The controller's bonus turns 11 into 18 in
        // lblScore1, while lblScore keeps showing 11.
        const bool twenty = true;
        const int rightAnswers = 11;
        const int scoreWithBonus = 18;

        openSettings();
        click(control(*window, "optAantal(1)"));
        click(control(*window, "opt2"));
        closeSettings();

        QString lastScoreShown;
        QString bonusHeldAtTheEnd;
        // whileOpen runs while the fixture shows the end question, so it captures the window as
        // the child sees it at that moment, before the series is reset.
        fixture->services.dialogs.whileOpen = [&] {
            lastScoreShown = caption(*window, "lblScore");
            bonusHeldAtTheEnd = caption(*window, "lblScore1");
            QVERIFY(control(*window, "lblWoord2")->isVisible());
            QVERIFY(!control(*window, "cmdVolgende")->isVisible());
        };
        start();
        const int length = twenty ? 20 : 10;
        for (int i = 0; i < length; ++i) {
            // The question must not come before the last answer.
            QVERIFY(fixture->services.dialogs.shown.isEmpty());
            answer(i < rightAnswers);
        }
        QCOMPARE(fixture->services.dialogs.shown.size(), 1);
        const auto &message = fixture->services.dialogs.shown.first();
        QCOMPARE(message.kind, QStringLiteral("yesno"));
        QCOMPARE(message.title, QStringLiteral("EINDE VAN DE OEFENING."));
        QCOMPARE(message.text, QStringLiteral("Alle %1 zinnen werden geprobeerd.\r\nVoor een nieuwe reeks klik je op 'Starten'.\r\n\r\n"
                                              "Wil je de scores zien ?")
                                   .arg(length));
        // The bonus never shows: lblScore keeps the score without it.
        QCOMPARE(lastScoreShown, QString::number(rightAnswers));
        QCOMPARE(bonusHeldAtTheEnd, QString::number(scoreWithBonus));

        // "Nee": back to waiting with every score at 0.
        QCOMPARE(state(), State::Waiting);
        QVERIFY(window->isVisible());
        QCOMPARE(caption(*window, "lblScore"), QStringLiteral("0"));
        QCOMPARE(caption(*window, "lblMaxScore"), QStringLiteral("0"));
    }

    void musicIcons()
    {
        const testsupport::MediaPlayerLog &player = fixture->audio.player;
        // The music already plays when the window opens. imgMuziek toggles it between stopped and
        // playing.
        QCOMPARE(int(player.state), int(platform::MediaPlayer::PlayState::Playing));
        click(control(*window, "imgMuziek"));
        QCOMPARE(int(player.state), int(platform::MediaPlayer::PlayState::Stopped));
        click(control(*window, "imgMuziek"));
        QCOMPARE(int(player.state), int(platform::MediaPlayer::PlayState::Playing));

        QWidget *choose = control(*window, "imgMuziek2");
        click(choose);
        // imgMuziek2 opens fraMuziek and stays disabled until cmdMuziekKeuze closes the panel. An
        // option clicked in the panel changes the tune only on that O.K. click.
        QVERIFY(!choose->isEnabled());
        QVERIFY(control(*window, "fraMuziek")->isVisible());
        click(control(*window, "cmdMuziekKeuze"));
        QVERIFY(choose->isEnabled());
        QVERIFY(!control(*window, "fraMuziek")->isVisible());
        QVERIFY2(player.fileName.endsWith(QStringLiteral("/pipeswed.mid")), qPrintable(player.fileName));
        QCOMPARE(int(player.state), int(platform::MediaPlayer::PlayState::Playing));

        click(choose);
        click(control(*window, "optMuziek(0)"));
        QVERIFY2(player.fileName.endsWith(QStringLiteral("/pipeswed.mid")), "a tune starts only on O.K.");
        click(control(*window, "cmdMuziekKeuze"));
        QVERIFY2(player.fileName.endsWith(QStringLiteral("/duits.mid")), qPrintable(player.fileName));
        QCOMPARE(int(player.state), int(platform::MediaPlayer::PlayState::Playing));
    }

    void yesOpensTheBestResults()
    {
        fixture->services.dialogs.yesNoAnswer = true;
        start();
        for (int i = 0; i < 10; ++i)
            answer(true);
        // The tenth right answer ends the series. With Yes as the answer, BestResultsScreen takes
        // the main window's place while the series is already back at Waiting.
        BestResultsScreen *scores = shownWindow<BestResultsScreen>();
        QVERIFY(scores);
        QVERIFY(scores->isVisible());
        QVERIFY(!window->isVisible());
        // The window waits for "Starten" behind the best results.
        QCOMPARE(state(), State::Waiting);
    }

    // The countdown as the window shows it; its rule is the controller's.
    void countdown()
    {
        // Each exercise has 10 seconds. After 9 seconds, 1 remains and the caption turns singular.
        // The tenth second ends the exercise as wrong: lblScore3 becomes 1 and lblScore stays 0.
        // After next the count starts again at 10, and another full 10 seconds make lblScore3 2.
        start();
        chooseRight();
        fixture->services.clock.advance(9000);
        QCOMPARE(caption(*window, "lblTijd"), QStringLiteral("1"));
        QCOMPARE(caption(*window, "lblTijd2"), QStringLiteral("seconde over"));
        QCOMPARE(state(), State::Choosing);
        fixture->services.clock.advance(1000);
        // Time is up: the unconfirmed right choice does not count.
        QCOMPARE(state(), State::Answered);
        QCOMPARE(caption(*window, "lblScore3"), QStringLiteral("1"));
        QCOMPARE(caption(*window, "lblScore"), QStringLiteral("0"));
        next();
        QCOMPARE(caption(*window, "lblTijd"), QStringLiteral("10"));
        QCOMPARE(caption(*window, "lblTijd2"), QStringLiteral("seconden over"));
        fixture->services.clock.advance(10000);
        QCOMPARE(caption(*window, "lblScore3"), QStringLiteral("2"));
    }

    void countdownGoesOnWhileTheWindowIsHidden()
    {
        start();
        // 6 seconds pass before the scores hide the window and 10 more while it is hidden. 16 is
        // more than 10, so the exercise ends unseen and shows as answered once the scores close.
        fixture->services.clock.advance(6000);
        click(control(*window, "imgScores"));
        QVERIFY(!window->isVisible());
        fixture->services.clock.advance(10000);
        BestResultsScreen *scores = shownWindow<BestResultsScreen>();
        QVERIFY(scores);
        scores->close();
        QVERIFY(window->isVisible());
        QCOMPARE(state(), State::Answered);
        QVERIFY(control(*window, "cmdVolgende")->isVisible());
        QCOMPARE(caption(*window, "lblScore3"), QStringLiteral("1"));
    }

    void clearingTheCountdownDuringAnExercise()
    {
        start();
        // 3 seconds pass before the box is unticked and 7 after, exactly 10 in all, so the
        // countdown already running ends the exercise. The next exercise then waits 60 seconds
        // without ending, as no countdown runs for it.
        fixture->services.clock.advance(3000);
        openSettings();
        click(control(*window, "chkTijd"));
        for (const char *line : {"lblTijd", "lblTijd2", "lblTijd3"})
            QVERIFY2(!control(*window, line)->isVisible(), line);
        // The running countdown still ends the exercise, unseen.
        fixture->services.clock.advance(7000);
        QCOMPARE(state(), State::Answered);
        next();
        fixture->services.clock.advance(60000);
        QCOMPARE(state(), State::Choosing);

        // Ticking it again shows the line at 10.
        click(control(*window, "chkTijd"));
        QVERIFY(control(*window, "lblTijd")->isVisible());
        // Ticking the box again shows a fresh 10, not what was left of a hidden count.
        QCOMPARE(caption(*window, "lblTijd"), QStringLiteral("10"));
    }

    void soundSetting()
    {
        openSettings();
        click(control(*window, "chkGeluid"));
        // The sound setting changes on the click itself, and closing the panel keeps it.
        QVERIFY(!controller().settings().soundOn);
        closeSettings();
        QVERIFY(!controller().settings().soundOn);
        openSettings();
        click(control(*window, "chkGeluid"));
        QVERIFY(controller().settings().soundOn);
    }

    void keyboard_data()
    {
        // Keys pressed after "Starten", separated by spaces; a "+" marks a key
        // held down, which sends one press and then repeats.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<SeriesController::State>("expected");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("choice");
        // The rows show that Enter without a choice is ignored, unlike a click on cmdJuist, which
        // counts as wrong. A digit after the answer changes no choice. Auto-repeated Enter presses
        // after confirming do not move on.
        QTest::newRow("choose and confirm") << "2 Enter" << State::Answered << 1 << 2;
        QTest::newRow("Enter without a choice") << "Enter" << State::Choosing << 0 << 0;
        QTest::newRow("Enter twice to go on") << "2 Enter Enter Enter" << State::Choosing << 1 << 0;
        QTest::newRow("a key after the answer") << "2 Enter 3" << State::Answered << 1 << 2;
        QTest::newRow("Enter held while choosing") << "2 Enter+" << State::Answered << 1 << 2;
    }

    void keyboard()
    {
        QFETCH(QString, keys);
        QFETCH(SeriesController::State, expected);
        QFETCH(int, answered);
        QFETCH(int, choice);
        const QHash<QString, Qt::Key> named{{QStringLiteral("1"), Qt::Key_1},
                                             {QStringLiteral("2"), Qt::Key_2},
                                             {QStringLiteral("3"), Qt::Key_3},
                                             {QStringLiteral("Enter"), Qt::Key_Return}};
        start();
        // Each space-separated word is one key. A word ending in "+" also sends five presses
        // marked as auto-repeat (the last QKeyEvent argument) straight to the window.
        for (QString key : keys.split(QLatin1Char(' '))) {
            const bool held = key.endsWith(QLatin1Char('+'));
            if (held)
                key.chop(1);
            QTest::keyClick(window, named.value(key));
            for (int repeat = 0; held && repeat < 5; ++repeat) {
                QKeyEvent press(QEvent::KeyPress, named.value(key), Qt::NoModifier, QString(), true);
                QApplication::sendEvent(window, &press);
            }
        }
        QCOMPARE(state(), expected);
        QCOMPARE(caption(*window, "lblMaxScore"), QString::number(answered));
        QCOMPARE(controller().choice(), choice);
    }

    // A list is chosen beside the design's options, by its name; one that
    // cannot serve is there but cannot be chosen, and the panel says why. The
    // choice outlives the window; a click on a difficulty puts it away.
    void aWordListIsChosenInTheSettings()
    {
        const QString own = fixture->installation.wordListFolder();
        QVERIFY(QDir().mkpath(own));
        // Lists come from two folders: the installation's word-list folder and Woordenlijsten
        // beside the application. Both feed the one combo box, cboLijst.
        QVERIFY(QDir().mkpath(fixture->applicationPath(QStringLiteral("Woordenlijsten"))));
        // Each line is written in Windows-1252 and ended with CRLF.
        const auto writeList = [](const QString &path, const QStringList &lines) {
            QByteArray bytes;
            for (const QString &line : lines)
                bytes += platform::toWindows1252(line) + "\r\n";
            WindowFixture::writeFile(path, bytes);
        };
        const QString week = own + QStringLiteral("/week12.txt");
        writeList(week, {QStringLiteral("# titel: Week 12"), QStringLiteral("\\Beeld\\prent.gif|eend|..nd|e|ee|ei|2|ee/e"),
                         QStringLiteral("kat.png|kat|k..t|a|aa|e|1|aa/a")});
        writeList(own + QStringLiteral("/kapot.txt"), {QStringLiteral("# titel: Kapot"), QStringLiteral("kat.png|kat|k..t")});
        // Playable, but the checker finds the right group points at "man".
        writeList(own + QStringLiteral("/fout.txt"), {QStringLiteral("\\Beeld\\prent.gif|maan|m..n|a|aa|e|1|aa/a")});
        writeList(fixture->applicationPath(QStringLiteral("Woordenlijsten/dieren.txt")),
                  {QStringLiteral("# titel: Dieren"), QStringLiteral("\\Beeld\\prent.gif|aap|..p|a|aa|e|2|aa/a")});

        openSettings();
        auto *lists = control<QComboBox>(*window, "cboLijst");
        QVERIFY(lists->isVisible());
        QStringList names;
        for (int i = 0; i < lists->count(); ++i)
            names << lists->itemText(i);
        // Items are named by their "# titel:" line, or by the file name ("fout") when there is
        // none. "(geen lijst)" leads, and the rest are sorted without regard to case: Dieren,
        // fout, Kapot, Week 12.
        QCOMPARE(names, (QStringList{QStringLiteral("(geen lijst)"), QStringLiteral("Dieren"), QStringLiteral("fout"), QStringLiteral("Kapot"),
                                     QStringLiteral("Week 12")}));
        const auto *items = qobject_cast<QStandardItemModel *>(lists->model());
        // A list that fails the check stays in the box, disabled. lblLijstFout explains each one
        // with its first problem, and for Kapot adds its count of 2 errors.
        QVERIFY(items->item(1)->isEnabled());
        QVERIFY(!items->item(2)->isEnabled());
        QVERIFY(!items->item(3)->isEnabled());
        QVERIFY(items->item(4)->isEnabled());
        QCOMPARE(control<QLabel>(*window, "lblLijstFout")->text(),
                 QStringLiteral("De lijst \"fout\" kan niet gekozen worden, regel 1: het nummer van de juiste lettergroep is 1, maar "
                                "\"a\" maakt van \"m..n\" het woord \"man\"; lettergroep 2 (\"aa\") maakt \"maan\". "
                                "De lijst \"Kapot\" kan niet gekozen worden, regel 2: deze regel heeft 3 velden in plaats van zeven, "
                                "gescheiden door \"|\" (2 fouten; \"Woordenlijst controleren\" noemt ze alle)."));

        // Lists fixed and broken on disk while the settings are closed are
        // judged as they now are the next time the settings open.
        closeSettings();
        // Between two openings fout.txt is repaired and dieren.txt is changed so that the check
        // now rejects it. The next opening judges them again from disk, and their items swap.
        writeList(own + QStringLiteral("/fout.txt"), {QStringLiteral("\\Beeld\\prent.gif|maan|m..n|a|aa|e|2|aa/a")});
        writeList(fixture->applicationPath(QStringLiteral("Woordenlijsten/dieren.txt")),
                  {QStringLiteral("# titel: Dieren"), QStringLiteral("\\Beeld\\prent.gif|aap|..p|a|aa|e|1|aa/a")});
        openSettings();
        const auto *rejudged = qobject_cast<QStandardItemModel *>(lists->model());
        QVERIFY(!rejudged->item(1)->isEnabled());
        QVERIFY(rejudged->item(2)->isEnabled());
        QVERIFY(!rejudged->item(3)->isEnabled());
        QVERIFY(rejudged->item(4)->isEnabled());

        // One choice shows what "Starten" plays: the list, not a difficulty.
        lists->setCurrentIndex(4);
        Q_EMIT lists->activated(4);
        // Choosing a list unchecks both difficulty buttons, because the list takes the
        // difficulty's place.
        QVERIFY(!control<QRadioButton>(*window, "opt1")->isChecked());
        QVERIFY(!control<QRadioButton>(*window, "opt2")->isChecked());
        closeSettings();
        start();
        QCOMPARE(controller().level(), QStringLiteral("Week 12"));
        // The test accepts either of Week 12's two patterns as the first exercise.
        QVERIFY(QStringList({QStringLiteral("..nd"), QStringLiteral("k..t")}).contains(caption(*window, "lblWoord")));

        remakeWindow(fixture->services.services);
        // The choice is kept outside the window: a new window reads listPath back and shows Week
        // 12 again.
        QCOMPARE(controller().settings().listPath, week);
        openSettings();
        QCOMPARE(control<QComboBox>(*window, "cboLijst")->currentText(), QStringLiteral("Week 12"));
        QVERIFY(!control<QRadioButton>(*window, "opt1")->isChecked());
        // Clicking a difficulty returns the box to "(geen lijst)" and forgets the list, also for
        // the next window.
        click(control(*window, "opt1"));
        QVERIFY(control<QRadioButton>(*window, "opt1")->isChecked());
        QCOMPARE(control<QComboBox>(*window, "cboLijst")->currentIndex(), 0);
        QVERIFY(controller().settings().listPath.isEmpty());
        remakeWindow(fixture->services.services);
        QVERIFY(controller().settings().listPath.isEmpty());
        QVERIFY(fixture->services.dialogs.shown.isEmpty());
    }

    // "op maat" is chosen beside the lists, and remembered like one; without
    // a list that can serve it cannot be chosen, and the panel says why. A
    // list or a difficulty chosen puts it away.
    void tailoredPracticeIsChosenInTheSettings()
    {
        const QString own = fixture->installation.wordListFolder();
        QVERIFY(QDir().mkpath(own));
        WindowFixture::writeFile(own + QStringLiteral("/kapot.txt"), "# titel: Kapot\r\nkat.png|kat|k..t\r\n");
        openSettings();
        auto *tailored = control<QCheckBox>(*window, "chkOpMaat");
        QVERIFY(tailored->isVisible());
        // With Kapot as the only list, none can be chosen, so chkOpMaat is disabled and
        // lblLijstFout ends with the reason.
        QVERIFY(!tailored->isEnabled());
        QVERIFY(control<QLabel>(*window, "lblLijstFout")->text().endsWith(
            QStringLiteral("Oefenen \"op maat\" kan pas gekozen worden als er een woordenlijst is die gekozen kan worden.")));
        closeSettings();

        const QString week = own + QStringLiteral("/week12.txt");
        WindowFixture::writeFile(week, "# titel: Week 12\r\n\\Beeld\\prent.gif|eend|..nd|e|ee|ei|2|ee/e\r\n");
        openSettings();
        // Once Week 12 can serve, chkOpMaat is enabled and the reason is gone from the text, which
        // still names Kapot.
        QVERIFY(tailored->isEnabled());
        const QString problems = control<QLabel>(*window, "lblLijstFout")->text();
        QVERIFY(problems.startsWith(QStringLiteral("De lijst \"Kapot\" kan niet gekozen worden")));
        QVERIFY(!problems.contains(QStringLiteral("op maat")));
        // Ticking "op maat" clears the list and both difficulties.
        click(tailored);
        QVERIFY(controller().settings().tailored);
        QCOMPARE(control<QComboBox>(*window, "cboLijst")->currentIndex(), 0);
        QVERIFY(!control<QRadioButton>(*window, "opt1")->isChecked());
        QVERIFY(!control<QRadioButton>(*window, "opt2")->isChecked());
        closeSettings();
        start();
        QCOMPARE(controller().level(), QStringLiteral("op maat"));
        // Tailored practice plays the words of the usable list, so the first exercise shows
        // "..nd".
        QCOMPARE(caption(*window, "lblWoord"), QStringLiteral("..nd"));

        remakeWindow(fixture->services.services);
        QVERIFY(controller().settings().tailored);
        openSettings();
        QVERIFY(control<QCheckBox>(*window, "chkOpMaat")->isChecked());
        auto *lists = control<QComboBox>(*window, "cboLijst");
        const int weekIndex = lists->findText(QStringLiteral("Week 12"));
        lists->setCurrentIndex(weekIndex);
        Q_EMIT lists->activated(weekIndex);
        // Choosing a list unticks "op maat" and stores the list in its place.
        QVERIFY(!control<QCheckBox>(*window, "chkOpMaat")->isChecked());
        QCOMPARE(controller().settings().listPath, week);
        QVERIFY(!controller().settings().tailored);
        // Trying "op maat" and leaving it again brings the list back.
        click(control(*window, "chkOpMaat"));
        QCOMPARE(lists->currentIndex(), 0);
        click(control(*window, "chkOpMaat"));
        QCOMPARE(lists->currentIndex(), weekIndex);
        QCOMPARE(controller().settings().listPath, week);
        QVERIFY(!controller().settings().tailored);
        QVERIFY(!control<QRadioButton>(*window, "opt1")->isChecked());
        // Without a list before it, the difficulty chosen last comes back.
        lists->setCurrentIndex(0);
        Q_EMIT lists->activated(0);
        QVERIFY(control<QRadioButton>(*window, "opt1")->isChecked());
        QVERIFY(controller().settings().listPath.isEmpty());
        click(control(*window, "chkOpMaat"));
        QVERIFY(!control<QRadioButton>(*window, "opt1")->isChecked());
        click(control(*window, "chkOpMaat"));
        QVERIFY(control<QRadioButton>(*window, "opt1")->isChecked());
        QVERIFY(controller().settings().listPath.isEmpty());
        QVERIFY(!controller().settings().tailored);
        click(control(*window, "chkOpMaat"));
        // A difficulty clicked while "op maat" is ticked unticks it, and the new window remembers
        // neither.
        click(control(*window, "opt2"));
        QVERIFY(control<QRadioButton>(*window, "opt2")->isChecked());
        QVERIFY(!control<QCheckBox>(*window, "chkOpMaat")->isChecked());
        QVERIFY(!controller().settings().tailored);
        remakeWindow(fixture->services.services);
        QVERIFY(!controller().settings().tailored);
        QVERIFY(controller().settings().listPath.isEmpty());

        // A list broken since it was chosen is not brought back.
        WindowFixture::writeFile(own + QStringLiteral("/dieren.txt"),
                                 "# titel: Dieren\r\n\\Beeld\\prent.gif|aap|..p|a|aa|e|2|aa/a\r\n");
        openSettings();
        auto *chooser = control<QComboBox>(*window, "cboLijst");
        Q_EMIT chooser->activated(chooser->findText(QStringLiteral("Week 12")));
        closeSettings();
        WindowFixture::writeFile(week, "# titel: Week 12\r\n\\Beeld\\prent.gif|eend|..nd|e|ee|ei|7|ee/e\r\n");
        openSettings();
        QCOMPARE(control<QComboBox>(*window, "cboLijst")->currentText(), QStringLiteral("Week 12"));
        click(control(*window, "chkOpMaat"));
        QVERIFY(controller().settings().tailored);
        click(control(*window, "chkOpMaat"));
        QCOMPARE(control<QComboBox>(*window, "cboLijst")->currentIndex(), 0);
        QVERIFY(control<QRadioButton>(*window, "opt1")->isChecked());
        QVERIFY(controller().settings().listPath.isEmpty());
        QVERIFY(fixture->services.dialogs.shown.isEmpty());
    }

    // A remembered list that is gone by the next start is set aside at
    // "Starten" with a sentence for the child, and forgotten.
    void aRememberedListThatIsGoneIsSetAside()
    {
        const QString week = fixture->installation.wordListFolder() + QStringLiteral("/week12.txt");
        QVERIFY(QDir().mkpath(fixture->installation.wordListFolder()));
        WindowFixture::writeFile(week, "# titel: Week 12\r\n\\Beeld\\prent.gif|eend|..nd|e|ee|ei|2|ee/e\r\n");
        // The choice is written to the settings file before the window is made, so the new window
        // starts with it. The file is removed only afterwards, so the path is gone when Starten
        // checks it.
        ListChoice(fixture->installation.settingsFile()).remember(week);
        remakeWindow(fixture->services.services);
        QVERIFY(QFile::remove(week));
        start();
        QCOMPARE(fixture->services.dialogs.shown.size(), 1);
        QCOMPARE(fixture->services.dialogs.shown.first().text,
                 QStringLiteral("De woordenlijst \"week12\" kan nu niet gebruikt worden. Je oefent met de woorden van \"gemakkelijk\"."));
        QCOMPARE(controller().level(), QStringLiteral("gemakkelijk"));
        // After the single message the game plays "gemakkelijk", and the remembered choice is
        // erased from the settings file.
        QVERIFY(ListChoice(fixture->installation.settingsFile()).remembered().isEmpty());
    }

    // A list's exercise without a picture shows a plain card.
    void aListsExerciseWithoutAPictureShowsACard()
    {
        const QString list = fixture->installation.wordListFolder() + QStringLiteral("/kaart.txt");
        QVERIFY(QDir().mkpath(fixture->installation.wordListFolder()));
        // The line's first field is empty. The exercise still counts as having a picture, the
        // card, and no dialog appears.
        WindowFixture::writeFile(list, "|eend|..nd|e|ee|ei|2|ee/e\r\n");
        ListChoice(fixture->installation.settingsFile()).remember(list);
        remakeWindow(fixture->services.services);
        start();
        QCOMPARE(caption(*window, "lblWoord"), QStringLiteral("..nd"));
        QVERIFY(control<design::Picture>(*window, "imgBeeld")->hasPicture());
        QVERIFY(fixture->services.dialogs.shown.isEmpty());
    }

    void missingPictureShowsAnEmptyFrame()
    {
        // Removing the picture the fixture's exercises use gives no dialog. The exercise runs with
        // imgBeeld empty.
        QFile::remove(fixture->applicationPath(QStringLiteral("Beeld/prent.gif")));
        start();
        QCOMPARE(state(), State::Choosing);
        QVERIFY(fixture->services.dialogs.shown.isEmpty());
        QVERIFY(!control<design::Picture>(*window, "imgBeeld")->hasPicture());
    }

    void returningFromInformationKeepsTheSeries()
    {
        openSettings();
        // optAantal(1) sets a series of 20. One answer is counted and a wrong choice is pending
        // when the information screen opens, and word, score, length and state must all survive
        // the round trip.
        click(control(*window, "optAantal(1)"));
        closeSettings();
        start();
        answer(true);
        chooseWrong();
        const QString word = caption(*window, "lblWoord");
        click(control(*window, "imgInfo"));
        QVERIFY(!window->isVisible());
        InformationScreen *information = shownWindow<InformationScreen>();
        QVERIFY(information);
        information->close();
        QVERIFY(window->isVisible());
        QCOMPARE(caption(*window, "lblWoord"), word);
        QCOMPARE(caption(*window, "lblMaxScore"), QStringLiteral("1"));
        QCOMPARE(controller().series().lengthText(), QStringLiteral("20"));
        QCOMPARE(state(), State::Choosing);
    }

    void helpWindowsStayWhileAnotherScreenTakesTheMainWindowsPlace()
    {
        click(control(*window, "imgHelp"));
        HelpWindow *help = window->helpWindows().first();
        QVERIFY(help->isVisible());
        click(control(*window, "imgInfo"));
        QVERIFY(!window->isVisible());
        // The help window stays visible while the information screen hides the main window.
        QVERIFY(help->isVisible());
    }

    // While the answer's sound plays the window takes no input: an Enter
    // pressed meanwhile must not press "Volgende" unseen, nor a click choose.
    // The face and the whole word wait for the sound's end.
    void inputDuringTheSoundIsRefused_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("Enter") << QStringLiteral("Enter");
        QTest::newRow("a letter group") << QStringLiteral("lblKeuze1");
    }

    void inputDuringTheSoundIsRefused()
    {
        QFETCH(QString, input);
        // A one-second goed.wav makes Sounding last until the clock advances 1000 ms. The window
        // is remade after the file is written.
        fixture->writeFile(fixture->applicationPath(QStringLiteral("Geluid/goed.wav")), longWave());
        remakeWindow(fixture->services.services);
        start();
        chooseRight();
        confirm();
        QCOMPARE(state(), State::Sounding);
        QVERIFY(!control(*window, "imgControle")->isVisible());
        QVERIFY(!control(*window, "lblWoord2")->isVisible());
        // The music calls and the count of top-level windows are saved, so the checks below prove
        // the refused input had no side effect at all, not just no change of state.
        const QStringList musicCalls = fixture->audio.player.calls;
        const qsizetype windowsBefore = QApplication::topLevelWidgets().size();

        if (input == QLatin1String("Enter"))
            QTest::keyClick(window, Qt::Key_Return);
        else
            click(control(*window, qPrintable(input)));

        QCOMPARE(state(), State::Sounding);
        QCOMPARE(fixture->audio.player.calls, musicCalls);
        QVERIFY(window->isVisible());
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
        QVERIFY(window->helpWindows().isEmpty());
        QVERIFY(!control(*window, "fraInstellen")->isVisible());
        QVERIFY(!control(*window, "fraMuziek")->isVisible());

        fixture->services.clock.advance(1000);
        QCOMPARE(state(), State::Answered);
        QVERIFY(control(*window, "imgControle")->isVisible());
        QVERIFY(control(*window, "lblWoord2")->isVisible());
        // Input after the sound counts as ever.
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(state(), State::Choosing);
    }

    // A click on a menu icon during the answer's sound would open its window
    // over the answer the moment the sound ends: the window takes no input
    // while the sound plays.
    void clicksDuringTheSoundAreRefused_data()
    {
        QTest::addColumn<QString>("icon");
        for (const char *icon : {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgScores", "imgInstellen", "imgSluiten"})
            QTest::newRow(icon) << QString::fromLatin1(icon);
    }

    void clicksDuringTheSoundAreRefused()
    {
        QFETCH(QString, icon);
        fixture->writeFile(fixture->applicationPath(QStringLiteral("Geluid/goed.wav")), longWave());
        remakeWindow(fixture->services.services);
        QWidget *target = control(*window, qPrintable(icon));
        // before is taken while nothing runs, and after the sound the same click must change it.
        // imgSluiten hides the window, imgMuziek stops the music, and the other icons each show a
        // window or a panel.
        const QStringList before = whatIsOpen();
        start();
        chooseRight();
        confirm();
        QCOMPARE(state(), State::Sounding);
        click(target);
        QVERIFY(target->isVisible());
        QCOMPARE(whatIsOpen(), before);
        fixture->services.clock.advance(1000);
        QCOMPARE(state(), State::Answered);

        // The same click after the sound opens what it always does.
        click(target);
        QVERIFY2(whatIsOpen() != before, qPrintable(whatIsOpen().join(QLatin1Char(' '))));
    }

    // The settings panel stays open while the child answers with Enter, and
    // the countdown runs on under it. While the answer's sound plays a click
    // on the panel counts no more than any other: it must not change the
    // series unseen, nor close the panel and start afresh.
    void settingsDuringTheSoundAreRefused_data()
    {
        QTest::addColumn<QString>("option");
        for (const char *option : {"optAantal(1)", "chkGeluid", "chkTijd", "opt2", "cmdInstellen"})
            QTest::newRow(option) << QString::fromLatin1(option);
    }

    void settingsDuringTheSoundAreRefused()
    {
        QFETCH(QString, option);
        fixture->writeFile(fixture->applicationPath(QStringLiteral("Geluid/goed.wav")), longWave());
        remakeWindow(fixture->services.services);
        start();
        openSettings();
        QWidget *panel = control(*window, "fraInstellen");
        QVERIFY(panel->isVisible());
        // Qt's digit keys are consecutive, so Key_0 plus the right group gives its key; group 2,
        // for example, gives Key_2. The keys reach the window with the settings panel open.
        QTest::keyClick(window, Qt::Key(Qt::Key_0 + WindowFixture::rightGroupOfLine(currentLine())));
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(state(), State::Sounding);
        auto *target = control<QAbstractButton>(*window, qPrintable(option));
        const bool checkedBefore = target->isChecked();
        const auto settingsNow = [this] {
            const SeriesSettings settings = controller().settings();
            // The four settings a click in the panel could change, gathered into one list to
            // compare.
            return QVariantList{settings.length, settings.soundOn, settings.countdownOn, int(settings.difficulty)};
        };
        const QVariantList settingsBefore = settingsNow();

        click(target);
        QCOMPARE(state(), State::Sounding);
        QVERIFY(panel->isVisible());
        QCOMPARE(target->isChecked(), checkedBefore);
        QCOMPARE(settingsNow(), settingsBefore);

        fixture->services.clock.advance(1000);
        QCOMPARE(state(), State::Answered);
        // The same click after the sound counts as ever.
        click(target);
        // After the sound the same click either changes a setting or, for cmdInstellen, closes the
        // panel.
        QVERIFY(settingsNow() != settingsBefore || !panel->isVisible());
    }

    // The face beside the answer tells the child at a glance how it went.
    void theFaceShowsHowTheAnswerWent_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("otherFace");
        QTest::newRow("right: happy") << true << ":/pictures/goed.svg" << ":/pictures/fout.svg";
        QTest::newRow("wrong: sad") << false << ":/pictures/fout.svg" << ":/pictures/goed.svg";
    }

    void theFaceShowsHowTheAnswerWent()
    {
        QFETCH(bool, right);
        QFETCH(QString, face);
        QFETCH(QString, otherFace);
        start();
        if (right)
            chooseRight();
        else
            chooseWrong();
        confirm();
        QWidget *shownFace = control(*window, "imgControle");
        QVERIFY(shownFace->isVisible());
        // The face shown and both rendered faces use premultiplied ARGB32 of one size, so
        // difference compares like with like. The test only asks which face the shown one is
        // closer to.
        const QImage shown = shownFace->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const auto drawn = [&shown](const QString &picture) {
            QImage image(shown.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            QSvgRenderer(picture).render(&painter, QRectF(image.rect()));
            return image;
        };
        const qint64 fromFace = difference(shown, drawn(face));
        const qint64 fromOther = difference(shown, drawn(otherFace));
        QVERIFY2(fromFace < fromOther, qPrintable(QStringLiteral("%1 from %2, %3 from %4").arg(fromFace).arg(face).arg(fromOther).arg(otherFace)));
    }

    // The countdown may end the series while the best results are open; "Ja"
    // then brings that screen forward instead of opening a second one.
    void oneBestResultsScreenAtATime()
    {
        fixture->services.dialogs.yesNoAnswer = true;
        start();
        // After nine right answers the tenth exercise is on screen. The scores open, and 10
        // seconds later the countdown ends the series while BestResultsScreen is up. Counting the
        // visible screens shows that Yes reused the open one.
        for (int i = 0; i < 9; ++i)
            answer(true);
        click(control(*window, "imgScores"));
        fixture->services.clock.advance(10000);
        QCOMPARE(fixture->services.dialogs.shown.size(), 1);
        int screens = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            screens += qobject_cast<BestResultsScreen *>(widget) && widget->isVisible() ? 1 : 0;
        QCOMPARE(screens, 1);
        shownWindow<BestResultsScreen>()->close();
        QVERIFY(window->isVisible());
        QCOMPARE(state(), State::Waiting);
    }

    // The end-of-series question waits for its answer without holding up
    // the countdown's timer event that brought it.
    void theQuestionAtTheEndDoesNotBlock()
    {
        // Real widget dialogs take the place of the fixture's dialog service for this test only,
        // so an actual QMessageBox appears.
        design::WidgetDialogs dialogs;
        platform::Services services = fixture->services.services;
        services.dialogs = &dialogs;
        remakeWindow(services);
        start();
        for (int i = 0; i < 9; ++i)
            answer(true);
        // A question that waited inside the timer event would be found open
        // by this watchdog, which sends it away.
        bool heldUp = false;
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, this, [&heldUp] {
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                heldUp = true;
                modal->reject();
            }
        });
        watchdog.start(10);
        fixture->services.clock.advance(10000);
        watchdog.stop();
        QVERIFY2(!heldUp, "the question held up the countdown");
        QMessageBox *question = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                question = box;
        }
        QVERIFY(question);
        QCOMPARE(question->windowTitle(), QStringLiteral("EINDE VAN DE OEFENING."));
        // The question stays open without blocking while the series waits in Ending. Clicking
        // "&Ja" opens the best results and returns to Waiting.
        QCOMPARE(state(), State::Ending);
        const QList<QAbstractButton *> buttons = question->buttons();
        const auto yes = std::find_if(buttons.begin(), buttons.end(), [](QAbstractButton *b) { return b->text() == QStringLiteral("&Ja"); });
        QVERIFY(yes != buttons.end());
        click(*yes);
        QVERIFY(shownWindow<BestResultsScreen>());
        QCOMPARE(state(), State::Waiting);
    }

    void closedHelpWindowsLeaveTheList()
    {
        click(control(*window, "imgHelp"));
        click(control(*window, "imgHelp"));
        window->helpWindows().first()->close();
        // The closed help window leaves helpWindows once pending deferred deletions have run. The
        // other one stays, still visible.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window->helpWindows().size(), 1);
        QVERIFY(window->helpWindows().first()->isVisible());
    }

    void leavingClosesEveryHelpWindow()
    {
        QSignalSpy leaving(window.data(), &MainWindow::leaving);
        click(control(*window, "imgHelp"));
        click(control(*window, "imgHelp"));
        QCOMPARE(window->helpWindows().size(), 2);
        const QList<QPointer<QWidget>> helps{QPointer<QWidget>(window->helpWindows().at(0)), QPointer<QWidget>(window->helpWindows().at(1))};
        // imgSluiten closes every help window, hides the main window and emits leaving once. A
        // later close() emits no second leaving.
        click(control(*window, "imgSluiten"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget> &help : helps)
            QVERIFY(!help);
        QVERIFY(!window->isVisible());
        QCOMPARE(leaving.size(), 1);
        // Once gone, the window leaves no more.
        window->close();
        QCOMPARE(leaving.size(), 1);
    }

    void closedByTheWindowSystemLeavesLikeAfsluiten()
    {
        QSignalSpy leaving(window.data(), &MainWindow::leaving);
        // A close from the window system emits leaving once, as imgSluiten does.
        window->close();
        QCOMPARE(leaving.size(), 1);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
