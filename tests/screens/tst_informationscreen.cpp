// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "screens/informationscreen.h"
#include "screens/makercontact.h"
#include "design/zoomedlayout.h"

#include "fakeservices.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

#include <memory>

// Every test gets a fresh InformationScreen, shown maximised, whose links go through the
// FakeServices link service and which is handed a plain QWidget as its main window. init builds
// all three before each test and cleanup tears them down after it.
class TestInformationScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void linksToTheMaker();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void showsTheTexts();
    void mailLinkOpensANewMessageEachClick();
    void webLinkOpensTheSite();
    void linkNobodyTakesLeavesTheScreen();
    void pointerIsTheHandOverTheLinksOnly_data();
    void pointerIsTheHandOverTheLinksOnly();
    void altABringsBackTheMainWindow();
    void windowSystemCloseBringsBackTheMainWindow();
    void closesWithoutMainWindow();

private:
    // Finds a child control by object name and type T. It returns null when no child matches both.
    template<typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = m_screen->findChild<T *>(QLatin1String(name));
        return found;
    }
    void clickLabel(const char *name) { QTest::mouseClick(control<QLabel>(name), Qt::LeftButton); }
    // Pending DeferredDelete events are delivered first, so a screen that scheduled its own
    // deletion counts as deleted. The QPointer only turns null once the object is really
    // destroyed.
    bool screenDeleted();

    std::unique_ptr<testsupport::FakeServices> m_services;
    std::unique_ptr<QWidget> m_mainWindow;
    // A QPointer, because several tests let the screen delete itself. The delete in cleanup then
    // acts on a null pointer, which C++ treats as a no-op.
    QPointer<InformationScreen> m_screen;
};

void TestInformationScreen::init()
{
    m_services = std::make_unique<testsupport::FakeServices>();
    m_mainWindow = std::make_unique<QWidget>();
    m_screen = new InformationScreen(m_services->links, std::nullopt, m_mainWindow.get());
    m_screen->showMaximized();
    // Waiting until the window is exposed lets the maximised geometry and layout settle before
    // tests read positions.
    QVERIFY(QTest::qWaitForWindowExposed(m_screen));
}

void TestInformationScreen::cleanup()
{
    // The screen goes first, while the main window it was handed still exists. The services go
    // last, since the screen was given their link service.
    delete m_screen.data();
    m_mainWindow.reset();
    m_services.reset();
}

bool TestInformationScreen::screenDeleted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m_screen.isNull();
}

// The mail link must carry its subject fully percent-encoded (spaces as %20, the comma as %2C),
// and the subject must decode back to the plain sentence. Both links must hold exactly the
// addresses the screen's labels show.
void TestInformationScreen::linksToTheMaker()
{
    const QUrl mail = MakerContact::mailLink();
    QCOMPARE(mail.toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:info@melbrix.example"
                            "?subject=Een%20bedenking%2C%20een%20vraagje%2C%20...%20voor%20MELBRIX."));
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QCOMPARE(mail.path(), MakerContact::emailAddress());
    QCOMPARE(QUrlQuery(mail).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Een bedenking, een vraagje, ... voor MELBRIX."));

    const QUrl web = MakerContact::webLink();
    QVERIFY(web.isValid());
    QCOMPARE(web.toString(QUrl::FullyEncoded), QStringLiteral("https://www.melbrix.example/"));
    QCOMPARE(web.host(), MakerContact::webAddress());
}

void TestInformationScreen::controlsStandWhereDesigned_data()
{
    // The rects are in design pixels at zoom 1. The test method adds the placement offset and
    // applies no scaling.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // Twips divided by 15, to the nearest pixel.
    QTest::newRow("imgLogo") << QStringLiteral("imgLogo") << QRect(24, 16, 216, 148);
    QTest::newRow("lblEmail") << QStringLiteral("lblEmail") << QRect(256, 16, 73, 25);
    QTest::newRow("lblMail") << QStringLiteral("lblMail") << QRect(384, 16, 217, 25);
    QTest::newRow("lblWebsite") << QStringLiteral("lblWebsite") << QRect(256, 112, 97, 25);
    QTest::newRow("lblURL") << QStringLiteral("lblURL") << QRect(384, 112, 177, 25);
    QTest::newRow("lblGebruik") << QStringLiteral("lblGebruik") << QRect(24, 184, 297, 33);
    QTest::newRow("Text2") << QStringLiteral("Text2") << QRect(24, 224, 769, 249);
    QTest::newRow("cmdSluit") << QStringLiteral("cmdSluit") << QRect(312, 496, 225, 41);
}

void TestInformationScreen::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QWidget *widget = m_screen->findChild<QWidget *>(name);
    QVERIFY(widget);
    // The test screen is small enough for zoom 1; the design area stands
    // centred in the maximised window.
    const design::DesignZoom::Placement area = design::ZoomedLayout::placementOf(m_screen);
    // Zoom must be exactly 1, because the table's rects are not scaled. A larger test screen would
    // make every row fail.
    QCOMPARE(area.zoom, 1.0);
    QCOMPARE(widget->geometry(), rect.translated(area.offset));
    QVERIFY(widget->isVisible());
    // Nothing is cut off in its box.
    if (qobject_cast<QLabel *>(widget) || qobject_cast<QPushButton *>(widget)) {
        QVERIFY2(widget->sizeHint().width() <= rect.width(), qPrintable(QString::number(widget->sizeHint().width())));
        QVERIFY2(widget->sizeHint().height() <= rect.height(), qPrintable(QString::number(widget->sizeHint().height())));
    }
}

void TestInformationScreen::showsTheTexts()
{
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("   MELBRIX - Uw partner in educatieve software"));
    // The title bar offers no close button, yet close() still works, as
    // windowSystemCloseBringsBackTheMainWindow shows.
    QVERIFY(!(m_screen->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(control<QLabel>("lblEmail")->text(), QStringLiteral("E-mail : "));
    QCOMPARE(control<QLabel>("lblMail")->text(), MakerContact::emailAddress());
    QCOMPARE(control<QLabel>("lblWebsite")->text(), QStringLiteral("Website : "));
    QCOMPARE(control<QLabel>("lblURL")->text(), MakerContact::webAddress());
    QCOMPARE(control<QLabel>("lblGebruik")->text(), QStringLiteral("GEBRUIKSOVEREENKOMST"));
    QVERIFY(control<QLabel>("lblGebruik")->font().underline());
    // The "&" before "akkoord" makes Alt+A the button's access key, which
    // altABringsBackTheMainWindow presses.
    QCOMPARE(control<QPushButton>("cmdSluit")->text(), QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));

    auto *text2 = control<QPlainTextEdit>("Text2");
    QVERIFY(text2->isReadOnly());
    QFile agreement(QStringLiteral(":/texts/gebruiksovereenkomst.txt"));
    QVERIFY(agreement.open(QIODevice::ReadOnly));
    // The resource's CRLF line endings become plain newlines before comparing, as the text box
    // holds them. The emptiness check keeps the test from passing on two empty texts when the
    // resource cannot be read.
    const QString expected = QString::fromUtf8(agreement.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(text2->toPlainText(), expected);
}

void TestInformationScreen::mailLinkOpensANewMessageEachClick()
{
    clickLabel("lblMail");
    clickLabel("lblMail");
    // Each click opens the link again; a second click is not ignored. The screen stays up and the
    // main window stays hidden throughout.
    QCOMPARE(m_services->links.opened, (QList<QUrl>{MakerContact::mailLink(), MakerContact::mailLink()}));
    QVERIFY(m_screen && m_screen->isVisible());
    QVERIFY(!m_mainWindow->isVisible());
}

void TestInformationScreen::webLinkOpensTheSite()
{
    clickLabel("lblURL");
    QCOMPARE(m_services->links.opened, QList<QUrl>{MakerContact::webLink()});
    QVERIFY(m_screen && m_screen->isVisible());
}

void TestInformationScreen::linkNobodyTakesLeavesTheScreen()
{
    // With accept false the link service refuses every link. The screen still asks twice, shows no
    // dialog of its own and neither closes nor brings the main window back.
    m_services->links.accept = false;
    clickLabel("lblMail");
    clickLabel("lblURL");
    QCOMPARE(m_services->links.opened.size(), 2);
    QVERIFY(m_services->dialogs.shown.isEmpty());
    QVERIFY(!screenDeleted());
    QVERIFY(m_screen->isVisible());
    QVERIFY(!m_mainWindow->isVisible());
}

void TestInformationScreen::pointerIsTheHandOverTheLinksOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hand");
    QTest::newRow("lblMail") << QStringLiteral("lblMail") << true;
    QTest::newRow("lblURL") << QStringLiteral("lblURL") << true;
    // An empty name stands for the screen itself, which the test method picks in place of a child.
    QTest::newRow("the screen") << QString() << false;
    QTest::newRow("imgLogo") << QStringLiteral("imgLogo") << false;
    QTest::newRow("lblEmail") << QStringLiteral("lblEmail") << false;
    QTest::newRow("lblWebsite") << QStringLiteral("lblWebsite") << false;
    QTest::newRow("lblGebruik") << QStringLiteral("lblGebruik") << false;
    QTest::newRow("cmdSluit") << QStringLiteral("cmdSluit") << false;
}

void TestInformationScreen::pointerIsTheHandOverTheLinksOnly()
{
    QFETCH(QString, name);
    QFETCH(bool, hand);
    QWidget *widget = name.isEmpty() ? m_screen.data() : m_screen->findChild<QWidget *>(name);
    QVERIFY(widget);
    const QCursor cursor = widget->cursor();
    if (hand) {
        // The hand is a 32 x 32 bitmap cursor with its hot spot at (13, 5). The alpha checks make
        // sure the hot spot lies on an opaque pixel and that the bottom-left and top-right corners
        // are fully transparent.
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(13, 5));
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        // The hot spot is the fingertip; around the hand the screen shows through.
        const QImage image = cursor.pixmap().toImage();
        QVERIFY(qAlpha(image.pixel(cursor.hotSpot())) == 255);
        QCOMPARE(qAlpha(image.pixel(0, 31)), 0);
        QCOMPARE(qAlpha(image.pixel(31, 0)), 0);
    } else {
        QCOMPARE(cursor.shape(), Qt::ArrowCursor);
    }
}

void TestInformationScreen::altABringsBackTheMainWindow()
{
    // The screen must be the active window for Alt+A to reach its access key.
    QApplication::setActiveWindow(m_screen);
    QVERIFY(QTest::qWaitForWindowActive(m_screen));
    QTest::keyClick(m_screen, Qt::Key_A, Qt::AltModifier);
    // An access key presses its button with a short visible delay.
    QTRY_VERIFY(m_mainWindow->isVisible());
    QVERIFY(screenDeleted());
}

void TestInformationScreen::windowSystemCloseBringsBackTheMainWindow()
{
    // A true result means the screen accepted the close event. The main window must show again and
    // the screen must be deleted, just as after the button.
    QVERIFY(m_screen->close());
    QVERIFY(m_mainWindow->isVisible());
    QVERIFY(screenDeleted());
}

void TestInformationScreen::closesWithoutMainWindow()
{
    // With the main window destroyed first, the button must still close and delete the screen.
    m_mainWindow.reset();
    QTest::mouseClick(control<QPushButton>("cmdSluit"), Qt::LeftButton);
    QVERIFY(screenDeleted());
}

QTEST_MAIN(TestInformationScreen)
#include "tst_informationscreen.moc"
