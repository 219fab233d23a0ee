// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "openwindows.h"
#include "windowfixture.h"

#include "audio/musicplayer.h"
#include "screens/goodbyescreen.h"
#include "screens/splashscreen.h"
#include "screens/mainwindow.h"
#include "design/designzoom.h"
#include "platform/mediaplayer.h"
#include "platform/twips.h"
#include "exercise/player.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The splash, name prompt and goodbye are built straight on the fixture's fake services, with no
// Game around them. The splash is handed the player to name and an owner for the music.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> fixture;
    // Parent given to the splash for the music player it starts; resetting it is how a test ends
    // the music.
    std::unique_ptr<QObject> musicOwner;

    // Each call makes a new splash with no parent widget; whatever a test leaves open goes in
    // cleanup's deleteAllWindows.
    SplashScreen *newSplash() { return new SplashScreen(fixture->services.services, fixture->player, musicOwner.get()); }

    int visibleMainWindows() const
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<MainWindow *>(widget) && widget->isVisible() ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<WindowFixture>();
        // A fresh owner per test, so no music player from an earlier test is found among its
        // children.
        musicOwner = std::make_unique<QObject>();
    }

    void cleanup()
    {
        // Windows go first, then the music owner while the fake audio still stands, then the
        // fixture.
        deleteAllWindows();
        musicOwner.reset();
        fixture.reset();
        // Undoes the zoom that splashHasAFixedDialogBorder fixes for the whole process, so no
        // fixed zoom carries into the next test.
        design::DesignZoom::fix(std::nullopt);
    }

    void splashStandsThreeSecondsThenAsksTheName()
    {
        fixture->services.dialogs.textAnswer = QStringLiteral("Lotte");
        auto *splash = newSplash();
        // Unlike the game, the test shows the splash itself.
        splash->show();
        QPointer<SplashScreen> splashAlive(splash);

        fixture->services.clock.advance(2999);
        QVERIFY(fixture->services.dialogs.shown.isEmpty());
        QCOMPARE(visibleMainWindows(), 0);

        // While the prompt is open a minute passes: the step still runs once.
        fixture->services.dialogs.whileOpen = [this] {
            QCOMPARE(visibleMainWindows(), 1);
            QVERIFY(shownWindow<MainWindow>()->isMaximized() || shownWindow<MainWindow>()->windowState() & Qt::WindowMaximized);
            fixture->services.clock.advance(60000);
        };
        fixture->services.clock.advance(1);
        QCOMPARE(fixture->services.dialogs.shown.size(), 1);
        const auto &prompt = fixture->services.dialogs.shown.first();
        QCOMPARE(prompt.kind, QStringLiteral("text"));
        QCOMPARE(prompt.title, QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(prompt.text, QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\nGebruik in dit scherm even de knop "
                                             "'HELP'\r\nvoor iets meer uitleg bij dit programma."));
        QCOMPARE(visibleMainWindows(), 1);
        // The name lands in the fixture's player, the one handed to the splash.
        QCOMPARE(fixture->player.name(), QStringLiteral("Lotte"));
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
        // Here the zoom is fixed process-wide through DesignZoom rather than handed to the splash.
        design::DesignZoom::fix(zoom);
        auto *splash = newSplash();
        const QImage image = splash->grab().toImage();
        const QSize clientArea = QSize(platform::twips(7950), platform::twips(5130)) * zoom;
        QVERIFY(image.width() > clientArea.width() && image.height() > clientArea.height());
        // A raised edge all round: light at the top and left, dark at the
        // bottom and right, the grey of the client area inside.
        const int background = QColor(0xE0, 0xE0, 0xE0).lightness();
        const int middleX = image.width() / 2;
        const int middleY = image.height() / 2;
        auto lightness = [&](int x, int y) { return QColor(image.pixel(x, y)).lightness(); };
        QVERIFY(lightness(zoom - 1, middleY) > background);
        QVERIFY(lightness(middleX, 0) > background);
        QVERIFY(lightness(image.width() - 1, middleY) < background);
        QVERIFY(lightness(middleX, image.height() - 1) < background);
        const int border = (image.width() - clientArea.width()) / 2;
        QCOMPARE(border, 3 * zoom);
        QCOMPARE(lightness(border, middleY), background);
        QCOMPARE(image.height() - clientArea.height(), 2 * border);
    }

    void nameRules_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");
        QTest::newRow("cancelled or empty") << QString() << QStringLiteral("vriendje");
        QTest::newRow("only spaces") << QStringLiteral("   ") << QStringLiteral("   ");
        QTest::newRow("thirty characters") << QStringLiteral("Maximiliaan-Alexander Jansens ") << QStringLiteral("Maximiliaan-Alexander Jansens ");
        QTest::newRow("not trimmed") << QStringLiteral(" Zoë ") << QStringLiteral(" Zoë ");
    }

    void nameRules()
    {
        QFETCH(QString, answer);
        QFETCH(QString, name);
        Player player;
        player.setNameFromAnswer(answer);
        QCOMPARE(player.name(), name);
    }

    void goodbyeThanksByNameAndEndsAfter3500ms()
    {
        fixture->player.setNameFromAnswer(QStringLiteral("Lotte"));
        // This goodbye takes only the clock and the player.
        QPointer<GoodbyeScreen> goodbye = new GoodbyeScreen(fixture->services.clock, fixture->player);
        goodbye->showMaximized();
        QCOMPARE(goodbye->windowTitle(), QStringLiteral("  VINDREL"));
        QCOMPARE(goodbye->findChild<QLabel *>(QStringLiteral("lblNaam"))->text(), QStringLiteral("Lotte"));
        // The spaces break the text into its lines in the label's width.
        QCOMPARE(goodbye->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je moeite en ...          tot een volgende keer !"));
        QSignalSpy ending(goodbye, &GoodbyeScreen::programEnding);
        fixture->services.clock.advance(3499);
        QCOMPARE(ending.size(), 0);
        fixture->services.clock.advance(1);
        QCOMPARE(ending.size(), 1);
        // The screen is deleted with what the ending event loop deletes.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!goodbye);
    }

    void goodbyeClosedByTheWindowSystemEndsOnce()
    {
        QPointer<GoodbyeScreen> goodbye = new GoodbyeScreen(fixture->services.clock, fixture->player);
        goodbye->showMaximized();
        QSignalSpy ending(goodbye, &GoodbyeScreen::programEnding);
        // close() is accepted, yet with the full 3500 ms run afterwards programEnding still comes
        // just once.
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
        QPointer<SplashScreen> splash = newSplash();
        splash->show();
        // Captures the QPointer by reference, so deleting through it inside the prompt's loop
        // nulls the test's own pointer.
        fixture->services.dialogs.whileOpen = [&splash] { delete splash.data(); };

        fixture->services.clock.advance(3000);

        QVERIFY(!splash);
        QCOMPARE(fixture->player.name(), QStringLiteral("Lotte"));
        QCOMPARE(visibleMainWindows(), 1);
    }

    // The music goes with the owner it was given, while the application and
    // its sound device still stand.
    void musicBelongsToTheOwnerGiven()
    {
        // The splash is left to cleanup; only its music matters here.
        newSplash()->show();
        fixture->services.clock.advance(3000);
        // After the start-up step, exactly one MusicPlayer hangs under the owner it was given.
        QCOMPARE(musicOwner->findChildren<MusicPlayer *>().size(), 1);
        QCOMPARE(int(fixture->audio.player.state), int(platform::MediaPlayer::PlayState::Playing));

        // Destroying the owner destroys its MusicPlayer child, which stops the fake player.
        musicOwner.reset();

        QCOMPARE(int(fixture->audio.player.state), int(platform::MediaPlayer::PlayState::Stopped));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
