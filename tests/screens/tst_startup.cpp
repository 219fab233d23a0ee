#include "windowfixture.h"

#include "screens/frmeinde.h"
#include "screens/frmintro.h"
#include "screens/frmvindrel.h"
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
    std::unique_ptr<WindowFixture> fixture;

    int visibleMainWindows() const
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<FrmVindrel *>(widget) && widget->isVisible() ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void init() { fixture = std::make_unique<WindowFixture>(); }

    void cleanup()
    {
        deleteAllWindows();
        fixture.reset();
    }

    void splashStandsThreeSecondsThenAsksTheName()
    {
        fixture->services.dialogs.textAnswer = QStringLiteral("Lotte");
        auto *splash = new FrmIntro;
        splash->show();
        QPointer<FrmIntro> splashAlive(splash);

        fixture->services.clock.advance(2999);
        QVERIFY(fixture->services.dialogs.shown.isEmpty());
        QCOMPARE(visibleMainWindows(), 0);

        // While the prompt is open a minute passes: the step still runs once.
        fixture->services.dialogs.whileOpen = [this] {
            QCOMPARE(visibleMainWindows(), 1);
            QVERIFY(shownWindow<FrmVindrel>()->isMaximized() || shownWindow<FrmVindrel>()->windowState() & Qt::WindowMaximized);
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
        QCOMPARE(PlayerName, QStringLiteral("Lotte"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!splashAlive);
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
        QCOMPARE(playerNameFromAnswer(answer), name);
    }

    void goodbyeThanksByNameAndEndsAfter3500ms()
    {
        PlayerName = QStringLiteral("vriendje");
        auto *goodbye = new FrmEinde;
        goodbye->showMaximized();
        QCOMPARE(goodbye->windowTitle(), QStringLiteral("  VINDREL"));
        QCOMPARE(goodbye->findChild<QLabel *>(QStringLiteral("lblNaam"))->text(), QStringLiteral("vriendje"));
        QCOMPARE(goodbye->findChild<QLabel *>(QStringLiteral("Label1"))->text().size(), 134);
        QSignalSpy ending(goodbye, &FrmEinde::programEnding);
        fixture->services.clock.advance(3499);
        QCOMPARE(ending.size(), 0);
        fixture->services.clock.advance(1);
        QCOMPARE(ending.size(), 1);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
