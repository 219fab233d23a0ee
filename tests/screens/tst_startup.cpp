/*
 * Qt Test cases for the start-up and goodbye screens. They cover the splash timing and hand-off to
 * the main window and name prompt, the splash frame's pixels at two zoom levels, how a prompt
 * answer becomes the player name, and the goodbye screen's text and end signal. Time moves only
 * when a test calls the fixture clock's advance, so each timed step is checked one millisecond
 * before and at its deadline. init builds a fresh fixture for each test, and cleanup tears down
 * the windows, music players, fixture and fixed zoom.
 */
#include "windowfixture.h"

#include "audio/musicplayer.h"
#include "screens/goodbyescreen.h"
#include "screens/splashscreen.h"
#include "screens/mainwindow.h"
#include "platform/designzoom.h"
#include "platform/twips.h"
#include "screens/playername.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Recreated for each test so scripted answers and recorded prompts never carry over between
    // tests.
    std::unique_ptr<WindowFixture> fixture;

    // Counts visible top-level MainWindow instances, so a test can tell a single hand-off apart
    // from none or a duplicate window.
    int visibleMainWindows() const
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<MainWindow *>(widget) && widget->isVisible() ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void init() { fixture = std::make_unique<WindowFixture>(); }

    void cleanup()
    {
        // Windows are deleted while the fixture still exists. The zoom is cleared last so the next
        // test does not inherit the zoom fixed by the border test.
        deleteAllWindows();
        // The start-up step gives the music window to the application.
        qDeleteAll(qApp->findChildren<MusicPlayer *>(Qt::FindDirectChildrenOnly));
        fixture.reset();
        design::DesignZoom::fix(std::nullopt);
    }

    void splashStandsThreeSecondsThenAsksTheName()
    {
        fixture->services.dialogs.textAnswer = QStringLiteral("Lotte");
        auto *splash = new SplashScreen;
        splash->show();
        QPointer<SplashScreen> splashAlive(splash);

        // At 2999 ms, one short of three seconds, there is no prompt and no main window yet.
        fixture->services.clock.advance(2999);
        QVERIFY(fixture->services.dialogs.shown.isEmpty());
        QCOMPARE(visibleMainWindows(), 0);

        // While the prompt is open a minute passes: the step still runs once.
        fixture->services.dialogs.whileOpen = [this] {
            QCOMPARE(visibleMainWindows(), 1);
            QVERIFY(shownWindow<MainWindow>()->isMaximized() || shownWindow<MainWindow>()->windowState() & Qt::WindowMaximized);
            fixture->services.clock.advance(60000);
        };
        // This final millisecond reaches 3000 ms and triggers the step.
        fixture->services.clock.advance(1);
        QCOMPARE(fixture->services.dialogs.shown.size(), 1);
        const auto &prompt = fixture->services.dialogs.shown.first();
        QCOMPARE(prompt.kind, QStringLiteral("text"));
        QCOMPARE(prompt.title, QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(prompt.text, QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\nGebruik in dit scherm even de knop "
                                             "'HELP'\r\nvoor iets meer uitleg bij dit programma."));
        QCOMPARE(visibleMainWindows(), 1);
        QCOMPARE(PlayerName, QStringLiteral("Lotte"));
        // The splash is removed by deferred deletion, so posted deletes are flushed before
        // checking that the QPointer has gone null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!splashAlive);
    }

    void splashHasAFixedDialogBorder_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("original size") << 1;
        QTest::newRow("zoom 2") << 2;
    }

    // The border grows with the rest of the splash.
    void splashHasAFixedDialogBorder()
    {
        QFETCH(int, zoom);
        design::DesignZoom::fix(zoom);
        auto *splash = new SplashScreen;
        const QImage image = splash->grab().toImage();
        // The client area is 7950×5130 twips in pixels, scaled by the zoom. The grabbed image must
        // be larger because it includes the frame.
        const QSize clientArea = QSize(platform::twips(7950), platform::twips(5130)) * zoom;
        QVERIFY(image.width() > clientArea.width() && image.height() > clientArea.height());
        // A raised edge all round: light at the top and left, dark at the
        // bottom and right, the grey of the client area inside.
        const int background = QColor(0xE0, 0xE0, 0xE0).lightness();
        const int middleX = image.width() / 2;
        const int middleY = image.height() / 2;
        auto lightness = [&](int x, int y) { return QColor(image.pixel(x, y)).lightness(); };
        // The leftmost column is zoom − 1, so with zoom 2 the test samples x = 1.
        QVERIFY(lightness(zoom - 1, middleY) > background);
        QVERIFY(lightness(middleX, 0) > background);
        QVERIFY(lightness(image.width() - 1, middleY) < background);
        QVERIFY(lightness(middleX, image.height() - 1) < background);
        // The border is half of the extra width, so zoom 2 gives 6 pixels per side. The pixel at x
        // = border is the first client pixel and must match the background grey.
        const int border = (image.width() - clientArea.width()) / 2;
        QCOMPARE(border, 3 * zoom);
        QCOMPARE(lightness(border, middleY), background);
        QCOMPARE(image.height() - clientArea.height(), 2 * border);
    }

    void nameRules_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");
        // A null answer falls back to "vriendje". Other answers pass through unchanged, even all
        // spaces, padding, or 30 characters when the prompt asks for at most 15.
        QTest::newRow("cancelled or empty") << QString() << QStringLiteral("vriendje");
        QTest::newRow("only spaces") << QStringLiteral("   ") << QStringLiteral("   ");
        QTest::newRow("thirty characters") << QStringLiteral("Maximiliaan-Alexander Jansens ") << QStringLiteral("Maximiliaan-Alexander Jansens ");
        QTest::newRow("not trimmed") << QStringLiteral(" Zoë ") << QStringLiteral(" Zoë ");
    }

    void nameRules()
    {
        QFETCH(QString, answer);
        QFETCH(QString, name);
        QCOMPARE(playerNameFromAnswer(answer), name);
    }

    void goodbyeThanksByNameAndEndsAfter3500ms()
    {
        PlayerName = QStringLiteral("vriendje");
        auto *goodbye = new GoodbyeScreen;
        goodbye->showMaximized();
        QCOMPARE(goodbye->windowTitle(), QStringLiteral("  VINDREL"));
        QCOMPARE(goodbye->findChild<QLabel *>(QStringLiteral("lblNaam"))->text(), QStringLiteral("vriendje"));
        // Only the length of this label's text is pinned, not its wording.
        QCOMPARE(goodbye->findChild<QLabel *>(QStringLiteral("Label1"))->text().size(), 134);
        QSignalSpy ending(goodbye, &GoodbyeScreen::programEnding);
        // At 3499 ms no signal has fired, and the next millisecond emits programEnding exactly
        // once.
        fixture->services.clock.advance(3499);
        QCOMPARE(ending.size(), 0);
        fixture->services.clock.advance(1);
        QCOMPARE(ending.size(), 1);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
