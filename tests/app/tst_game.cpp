// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "openwindows.h"
#include "windowfixture.h"

#include "app/game.h"
#include "audio/musicplayer.h"
#include "exercise/player.h"
#include "help/ui/helpwindow.h"
#include "platform/mediaplayer.h"
#include "platform/twips.h"
#include "screens/goodbyescreen.h"
#include "screens/mainwindow.h"
#include "screens/splashscreen.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The game from its splash to its goodbye, on fake services.
class TestGame : public QObject
{
    Q_OBJECT

private:
    // Built fresh in init and dropped last in cleanup. The game and every screen run on its fake
    // services, clock, dialogs and installation, so it must outlive them all.
    std::unique_ptr<WindowFixture> fixture;
    // Null until startGame. Cleanup resets it before the windows and the fixture, so the game goes
    // while the services it was built on still stand.
    std::unique_ptr<Game> game;

    void startGame()
    {
        // Built on the fixture's services and installation, with std::nullopt as its third
        // argument. Start only puts up the splash; everything after that waits on the fake clock,
        // which each test advances by hand.
        game = std::make_unique<Game>(fixture->services.services, fixture->installation, std::nullopt);
        game->start();
    }

    SplashScreen *splash() const { return shownWindow<SplashScreen>(); }

    // A main window that exists but is hidden counts 0, so the tests can tell "not yet shown" from
    // "shown" around the 3000 ms mark.
    int visibleMainWindows() const
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<MainWindow *>(widget) && widget->isVisible() ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    // QtTest calls init before each test function and each data row, so no clock time, dialog
    // answer or recorded prompt carries over from one test to the next.
    void init() { fixture = std::make_unique<WindowFixture>(); }

    void cleanup()
    {
        // Order matters: the game goes first, then any window left open, then the fixture whose
        // services both of them used.
        game.reset();
        deleteAllWindows();
        fixture.reset();
    }

    void splashStandsThreeSecondsThenAsksTheName()
    {
        // The fake dialogs answer any text prompt with this name.
        fixture->services.dialogs.textAnswer = QStringLiteral("Lotte");
        startGame();
        QPointer<SplashScreen> splashAlive(splash());
        QVERIFY(splashAlive);

        // One millisecond short of the splash's 3000 ms: there is no prompt and no main window
        // yet.
        fixture->services.clock.advance(2999);
        QVERIFY(fixture->services.dialogs.shown.isEmpty());
        QCOMPARE(visibleMainWindows(), 0);

        // While the prompt is open a minute passes: the step still runs once.
        fixture->services.dialogs.whileOpen = [this] {
            QCOMPARE(visibleMainWindows(), 1);
            QVERIFY(shownWindow<MainWindow>()->isMaximized() || shownWindow<MainWindow>()->windowState() & Qt::WindowMaximized);
            // A minute passing inside the prompt would fire the start-up timer again if it still
            // ran; the shown.size() of 1 checked below proves it does not.
            fixture->services.clock.advance(60000);
        };
        // Reaching 3000 ms runs the start-up step. It shows the main window maximized and then
        // opens the prompt, and whileOpen runs inside that prompt's wait.
        fixture->services.clock.advance(1);
        QCOMPARE(fixture->services.dialogs.shown.size(), 1);
        const auto &prompt = fixture->services.dialogs.shown.first();
        QCOMPARE(prompt.kind, QStringLiteral("text"));
        QCOMPARE(prompt.title, QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(prompt.text, QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\nGebruik in dit scherm even de knop "
                                             "'HELP'\r\nvoor iets meer uitleg bij dit programma."));
        QCOMPARE(visibleMainWindows(), 1);
        QCOMPARE(game->player().name(), QStringLiteral("Lotte"));
        // The splash goes by a deferred delete, so its QPointer only turns null once the posted
        // DeferredDelete events are delivered.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!splashAlive);
    }

    // Until the start-up step is done with it, the splash stays whatever the
    // window system asks.
    void splashStaysUntilTheStartupStep()
    {
        startGame();
        QPointer<SplashScreen> splashAlive(splash());
        // close() returns false: the splash refuses a close asked by the window system and stays
        // visible.
        QVERIFY(!splashAlive->close());
        QVERIFY(splashAlive->isVisible());
        // At 3000 ms the start-up step is done with the splash, which then goes by a deferred
        // delete; the next line delivers it.
        fixture->services.clock.advance(3000);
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
        // Built alone with the fixture's clock and the zoom, outside any game.
        SplashScreen splash(fixture->services.clock, zoom);
        const QImage image = splash.grab().toImage();
        // The client area without its border: 7950 by 5130 twips in pixels, scaled by the zoom.
        const QSize clientArea = QSize(platform::twips(7950), platform::twips(5130)) * zoom;
        QVERIFY(image.width() > clientArea.width() && image.height() > clientArea.height());
        // A raised edge all round: light at the top and left, dark at the
        // bottom and right, the grey of the client area inside.
        const int background = QColor(0xE0, 0xE0, 0xE0).lightness();
        const int middleX = image.width() / 2;
        const int middleY = image.height() / 2;
        auto lightness = [&](int x, int y) { return QColor(image.pixel(x, y)).lightness(); };
        // x = zoom - 1 lies inside the left edge at every zoom, since the border is 3 * zoom wide.
        QVERIFY(lightness(zoom - 1, middleY) > background);
        QVERIFY(lightness(middleX, 0) > background);
        QVERIFY(lightness(image.width() - 1, middleY) < background);
        QVERIFY(lightness(middleX, image.height() - 1) < background);
        // Half the surplus width. At zoom 2 the image is 12 px wider than the client area, so
        // border = 6 = 3 * 2.
        const int border = (image.width() - clientArea.width()) / 2;
        QCOMPARE(border, 3 * zoom);
        // The first column past the border belongs to the client area and must be the plain
        // background grey.
        QCOMPARE(lightness(border, middleY), background);
        // Top and bottom together take the same 2 * border as left and right.
        QCOMPARE(image.height() - clientArea.height(), 2 * border);
    }

    void nameRules_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");
        // A null QString stands for the cancelled or empty prompt and falls back to "vriendje". A
        // string of spaces is not empty and is kept as it is.
        QTest::newRow("cancelled or empty") << QString() << QStringLiteral("vriendje");
        QTest::newRow("only spaces") << QStringLiteral("   ") << QStringLiteral("   ");
        // Thirty characters are kept whole although the prompt asks for at most 15:
        // setNameFromAnswer cuts nothing off.
        QTest::newRow("thirty characters") << QStringLiteral("Maximiliaan-Alexander Jansens ") << QStringLiteral("Maximiliaan-Alexander Jansens ");
        QTest::newRow("not trimmed") << QStringLiteral(" Zoë ") << QStringLiteral(" Zoë ");
    }

    void nameRules()
    {
        QFETCH(QString, answer);
        QFETCH(QString, name);
        // A bare Player, without fixture or dialogs, so only the naming rule is tested.
        Player player;
        player.setNameFromAnswer(answer);
        QCOMPARE(player.name(), name);
    }

    void goodbyeThanksByNameAndEndsAfter3500ms()
    {
        fixture->player.setNameFromAnswer(QStringLiteral("Lotte"));
        // A QPointer lets the test see the screen delete itself after it ends.
        QPointer<GoodbyeScreen> goodbye = new GoodbyeScreen(fixture->services.clock, fixture->installation, fixture->player, std::nullopt);
        goodbye->showMaximized();
        QCOMPARE(goodbye->windowTitle(), QStringLiteral("  VINDREL"));
        QCOMPARE(goodbye->findChild<QLabel *>(QStringLiteral("lblNaam"))->text(), QStringLiteral("Lotte"));
        // The spaces break the text into its lines in the label's width.
        QCOMPARE(goodbye->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !"));
        // Made before the clock moves, so every emission of programEnding is counted.
        QSignalSpy ending(goodbye, &GoodbyeScreen::programEnding);
        // 3499 ms gives no emission and one more millisecond gives exactly one, so the screen ends
        // at 3500 ms.
        fixture->services.clock.advance(3499);
        QCOMPARE(ending.size(), 0);
        fixture->services.clock.advance(1);
        QCOMPARE(ending.size(), 1);
        // The screen is deleted with what the ending event loop deletes.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!goodbye);
    }

    void goodbyeWordsFitTheirBoxAtEveryZoom_data()
    {
        QTest::addColumn<qreal>("zoom");
        // Twenty-five rows from 1.0 to 4.0 in steps of 1/8, then six whole zooms from 5 to 10: 31
        // rows in all.
        for (int eighths = 8; eighths <= 32; ++eighths)
            QTest::addRow("zoom %d/8", eighths) << eighths / 8.0;
        for (int zoom = 5; zoom <= 10; ++zoom)
            QTest::addRow("zoom %d", zoom) << qreal(zoom);
    }

    void goodbyeWordsFitTheirBoxAtEveryZoom()
    {
        QFETCH(qreal, zoom);
        QPointer<GoodbyeScreen> goodbye = new GoodbyeScreen(fixture->services.clock, fixture->installation, fixture->player, zoom);
        goodbye->show();
        for (const char *name : {"Label2", "Label1"}) {
            const auto *label = goodbye->findChild<QLabel *>(QLatin1String(name));
            // Laid out in the label's own width with word wrap and its own alignment. The rect is
            // ten times the label's height so the measured height is not clipped to what the label
            // has.
            const QRect needed = label->fontMetrics().boundingRect(QRect(QPoint(), QSize(label->width(), 10 * label->height())),
                                                                   int(label->alignment()) | Qt::TextWordWrap, label->text());
            QVERIFY2(needed.height() <= label->height(),
                     qPrintable(QStringLiteral("%1 needs %2 px, has %3").arg(QLatin1String(name)).arg(needed.height()).arg(label->height())));
        }
        delete goodbye.data();
    }

    void goodbyeClosedByTheWindowSystemEndsOnce()
    {
        QPointer<GoodbyeScreen> goodbye = new GoodbyeScreen(fixture->services.clock, fixture->installation, fixture->player, std::nullopt);
        goodbye->showMaximized();
        QSignalSpy ending(goodbye, &GoodbyeScreen::programEnding);
        // close() returns true, yet the 3500 ms timer running on must not end the program a second
        // time: there is only one emission.
        QVERIFY(goodbye->close());
        fixture->services.clock.advance(3500);
        QCOMPARE(ending.size(), 1);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!goodbye);
    }

    // The name prompt waits in an event loop of its own, where the splash may
    // go; the name is still taken and nothing touches the splash again.
    void splashDeletedWhileTheNameIsAsked()
    {
        fixture->services.dialogs.textAnswer = QStringLiteral("Lotte");
        startGame();
        QPointer<SplashScreen> splashAlive(splash());
        // Deletes the splash inside the prompt's own event loop. The capture is by reference, so
        // the test's QPointer sees it turn null.
        fixture->services.dialogs.whileOpen = [&splashAlive] { delete splashAlive.data(); };

        // After the prompt returns, the step must not touch the deleted splash, yet it must still
        // store the name and show the main window.
        fixture->services.clock.advance(3000);

        QVERIFY(!splashAlive);
        QCOMPARE(game->player().name(), QStringLiteral("Lotte"));
        QCOMPARE(visibleMainWindows(), 1);
    }

    // The music starts with the start-up step and goes with the game, while
    // the application and its sound device still stand; the tunes are those
    // of the folder the game was started in.
    void musicBelongsToTheGame()
    {
        startGame();
        // No music player exists before the start-up step has run.
        QVERIFY(!game->music());
        fixture->services.clock.advance(3000);
        QVERIFY(game->music());
        QCOMPARE(int(fixture->audio.player.state), int(platform::MediaPlayer::PlayState::Playing));
        // The tune comes from the installation's exercise folder, not from the process's current
        // folder.
        QCOMPARE(fixture->audio.player.fileName, fixture->installation.exerciseFolder() + QStringLiteral("/Geluid/cooleys.mid"));

        // Destroying the game stops the tune while the fixture's fake audio, read on the next
        // line, still stands.
        game.reset();

        QCOMPARE(int(fixture->audio.player.state), int(platform::MediaPlayer::PlayState::Stopped));
    }

    // AFSLUITEN, or the window system closing the main window, brings the
    // goodbye screen once, thanking the child by name; the help windows go.
    void leavingBringsTheGoodbye_data()
    {
        QTest::addColumn<bool>("byIcon");
        QTest::newRow("AFSLUITEN") << true;
        QTest::newRow("closed by the window system") << false;
    }

    void leavingBringsTheGoodbye()
    {
        QFETCH(bool, byIcon);
        fixture->services.dialogs.textAnswer = QStringLiteral("Lotte");
        startGame();
        fixture->services.clock.advance(3000);
        MainWindow *window = game->mainWindow();
        QVERIFY(window && window->isVisible());
        QWidget *helpIcon = window->findChild<QWidget *>(QStringLiteral("imgHelp"));
        QTest::mouseClick(helpIcon, Qt::LeftButton, {}, helpIcon->rect().center());
        // value(0) gives null when no help window opened, so QVERIFY(help) fails cleanly instead
        // of crashing.
        QPointer<HelpWindow> help = window->helpWindows().value(0);
        QVERIFY(help);

        if (byIcon) {
            QWidget *leave = window->findChild<QWidget *>(QStringLiteral("imgSluiten"));
            QTest::mouseClick(leave, Qt::LeftButton, {}, leave->rect().center());
        } else {
            window->close();
        }
        // A second close in either case; the single goodbye counted below shows that a repeated
        // close brings no second one.
        window->close();
        // Delivers the deferred deletes so the help window's QPointer can turn null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!help);
        // window is still read through its raw pointer after the flush, so leaving must only hide
        // the main window, not delete it.
        QVERIFY(!window->isVisible());
        int goodbyes = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            goodbyes += qobject_cast<GoodbyeScreen *>(widget) && widget->isVisible() ? 1 : 0;
        QCOMPARE(goodbyes, 1);
        // The goodbye thanks the child by the name taken at the prompt.
        QCOMPARE(shownWindow<GoodbyeScreen>()->findChild<QLabel *>(QStringLiteral("lblNaam"))->text(), QStringLiteral("Lotte"));
    }
};

QTEST_MAIN(TestGame)
#include "tst_game.moc"
