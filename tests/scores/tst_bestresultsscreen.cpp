// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "scorefixtures.h"
#include "platform/twips.h"
#include "scores/ui/bestresultsscreen.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

class TestBestResultsScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void showsTheRowsOfTheScoreFile_data();
    void showsTheRowsOfTheScoreFile();
    void laysOutTheScreen();
    void showsTheBackdropWhenThere_data();
    void showsTheBackdropWhenThere();
    void closingShowsTheMainWindowAgain_data();
    void closingShowsTheMainWindowAgain();

private:
    // Path of the score file inside this case's application folder; writing there before a screen
    // is built is how each data row feeds the screen.
    QString scoreFile() const { return m_application->scoreFile(); }
    // The captions of row i: name, points, right, wrong.
    static QString rowShown(const BestResultsScreen &screen, int i);

    // init recreates this for every test function and data row and cleanup drops it, so no score
    // file or picture folder carries over from one case to the next.
    std::unique_ptr<TestApplicationFolder> m_application;
};

namespace {
// What rowShown yields for a row that no record filled. It is compared whole, so the screen's
// placeholder name and zero captions must match it character for character.
const QString Placeholders = QStringLiteral("mmmmmmmmmm 0 0 0");

// Searches all descendants of the screen by object name and returns null when no label has that
// name.
QLabel *label(const QWidget &screen, const QString &name)
{
    return screen.findChild<QLabel *>(name);
}
} // namespace

void TestBestResultsScreen::init()
{
    // If the folder cannot be set up, the QVERIFY fails the case here, before the test body runs.
    m_application = std::make_unique<TestApplicationFolder>();
    QVERIFY(m_application->isValid());
}

void TestBestResultsScreen::cleanup()
{
    m_application.reset();
}

QString TestBestResultsScreen::rowShown(const BestResultsScreen &screen, int i)
{
    QStringList captions;
    // Label names take the form name(i), so row 2's points caption is lblScore(2).
    for (const char *array : {"lblNaam", "lblScore", "lblWoorden", "lblLetters"}) {
        const QLabel *caption = label(screen, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
        // A missing label gives <missing> instead of failing at once, so the final QCOMPARE of the
        // whole list shows which rows lacked labels.
        captions << (caption ? caption->text() : QStringLiteral("<missing>"));
    }
    return captions.join(QLatin1Char(' '));
}

void TestBestResultsScreen::showsTheRowsOfTheScoreFile_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    QTest::addColumn<QStringList>("rows");

    // Every row tells its points, right and wrong answers apart: a bonus
    // gives more points than right answers.
    const BestResultTable five{{{QStringLiteral("Zoë"), 8, 2, 11}, {QStringLiteral("Bram"), 6, 4, 9}, {QStringLiteral("Cas"), 7, 13, 7},
                                {QStringLiteral("Dirk"), 2, 18, 2}, {QStringLiteral("Eva"), 1, 0, 1}}};
    // The screen reorders each entry: Zoë's table values 8, 2, 11 show as "Zoë 11 8 2", with
    // points first, then right and wrong.
    const QByteArray fiveBytes = formatScoreFile(five);
    const QStringList fiveRows{QStringLiteral("Zoë 11 8 2"), QStringLiteral("Bram 9 6 4"), QStringLiteral("Cas 7 7 13"),
                                QStringLiteral("Dirk 2 2 18"), QStringLiteral("Eva 1 1 0")};
    // When nothing can be read, the first row shows niemand with zeros and the other four keep
    // their placeholders. A partly read file instead leaves only its unread rows as placeholders.
    const QStringList nothingRead{QStringLiteral("niemand 0 0 0"), Placeholders, Placeholders, Placeholders, Placeholders};

    QTest::newRow("five records") << fiveBytes << fiveRows;
    // Cutting the bytes where Dirk starts leaves exactly Zoë, Bram and Cas.
    QTest::newRow("three records") << fiveBytes.left(fiveBytes.indexOf("Dirk"))
                                   << QStringList{QStringLiteral("Zoë 11 8 2"), QStringLiteral("Bram 9 6 4"),
                                                   QStringLiteral("Cas 7 7 13"), Placeholders, Placeholders};
    // The two appended records use the file's own line format and fall after the fifth record, so
    // the screen ignores them.
    QTest::newRow("seven records") << fiveBytes + "Fien\r\n 1 \r\n 0 \r\n 1 \r\nGijs\r\n 1 \r\n 0 \r\n 1 \r\n" << fiveRows;
    // Cutting before Bram's points leaves Bram with a name, right and wrong but no points. The
    // half record is dropped entirely, name included.
    QTest::newRow("ends inside a record") << fiveBytes.left(fiveBytes.indexOf(" 9 \r\n"))
                                          << QStringList{QStringLiteral("Zoë 11 8 2"), Placeholders, Placeholders, Placeholders,
                                                          Placeholders};
    // A word in Bram's points field drops only that row. Cas, Dirk and Eva still show in their own
    // places rather than moving up.
    QTest::newRow("garbled second record") << QByteArray(fiveBytes).replace(" 9 \r\n", " negen \r\n")
                                           << QStringList{QStringLiteral("Zoë 11 8 2"), Placeholders,
                                                           QStringLiteral("Cas 7 7 13"), QStringLiteral("Dirk 2 2 18"),
                                                           QStringLiteral("Eva 1 1 0")};
    // A file holding only one empty line must look the same as no file at all.
    QTest::newRow("empty file") << QByteArray("\r\n") << nothingRead;
    QTest::newRow("no file") << QByteArray() << nothingRead;
    QTest::newRow("markup in a name") << QByteArray("<b>Jan</b>\r\n 3 \r\n 0 \r\n 3 \r\n")
                                      << QStringList{QStringLiteral("<b>Jan</b> 3 3 0"), Placeholders, Placeholders,
                                                      Placeholders, Placeholders};
}

void TestBestResultsScreen::showsTheRowsOfTheScoreFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    // Empty bytes stand for no file, so nothing is written.
    if (!bytes.isEmpty())
        writeBytes(scoreFile(), bytes);

    // The screen is built after the file is written and is never shown; its labels are read
    // directly.
    BestResultsScreen screen(m_application->installation, std::nullopt, nullptr);
    QStringList shown;
    for (int i = 0; i < BestResultCount; ++i)
        shown << rowShown(screen, i);
    QCOMPARE(shown, rows);
}

void TestBestResultsScreen::laysOutTheScreen()
{
    BestResultsScreen screen(m_application->installation, std::nullopt, nullptr);
    // Compared verbatim, including the leading spaces and the double space.
    QCOMPARE(screen.windowTitle(), QStringLiteral("   DE BESTE RESULTATEN BIJ  VINDREL"));
    // All three masked hints must be clear, whatever other flags the window carries.
    QCOMPARE(screen.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint),
             Qt::WindowFlags());
    // closingShowsTheMainWindowAgain depends on this: closing deletes the screen, and its QPointer
    // then turns null.
    QVERIFY(screen.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(screen.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));

    // Only the existence of each listed widget is checked, not its position; QVERIFY2 reports the
    // missing name.
    for (const char *name : {"imgHelp", "lblNaam2(5)", "lblNaam2(2)", "lblNaam2(0)", "lblNaam2(1)", "Label1", "Label2",
                             "Label4", "Label5", "Label6", "Label7", "Line1", "Line2", "Line3", "Line4", "Line5", "Line6"})
        QVERIFY2(screen.findChild<QWidget *>(QLatin1String(name)), name);

    // Rank 1 stands out in blue; each next row lies 720 twips lower in navy.
    for (int i = 0; i < BestResultCount; ++i) {
        const QLabel *name = label(screen, QStringLiteral("lblNaam(%1)").arg(i));
        // Rows step by 720 twips: for i = 4 the top is 1320 + 2880 = 4200. The expected rectangle
        // also comes from platform::twipsRect, so both sides use the same twips conversion.
        QCOMPARE(name->geometry(), platform::twipsRect(2880, 1320 + 720 * i, 2850, 360));
        QCOMPARE(name->palette().color(QPalette::WindowText), i == 0 ? QColor(0, 0, 0xFF) : QColor(0, 0, 0x80));
        QCOMPARE(name->font().pointSizeF(), 15.75);
        QVERIFY(name->font().bold());
    }

    const auto *close = screen.findChild<QPushButton *>(QStringLiteral("cmdSluiten"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Sluiten"));
}

void TestBestResultsScreen::showsTheBackdropWhenThere_data()
{
    QTest::addColumn<bool>("pictureThere");
    QTest::newRow("picture") << true;
    QTest::newRow("no picture") << false;
}

void TestBestResultsScreen::showsTheBackdropWhenThere()
{
    QFETCH(bool, pictureThere);
    if (pictureThere) {
        // The screen looks for its backdrop at Beeld/scores.gif in the application folder. The
        // no-picture case leaves that folder absent.
        QVERIFY(QDir(m_application->path()).mkdir(QStringLiteral("Beeld")));
        QVERIFY(QFile::copy(QStringLiteral(VINDREL_TEST_DIR "/data/scores.gif"), m_application->path() + QStringLiteral("/Beeld/scores.gif")));
    }

    BestResultsScreen screen(m_application->installation, std::nullopt, nullptr);
    const QLabel *backdrop = label(screen, QStringLiteral("imgHelp"));
    QVERIFY(backdrop);
    // A null pixmap means the screen found no picture and set none.
    QCOMPARE(!backdrop->pixmap().isNull(), pictureThere);
    QVERIFY(backdrop->hasScaledContents());
    // The screen is shown so that the grab renders the label at the size it has on screen.
    screen.show();
    // The picture's many colours on the screen, or only the plain background.
    const QImage shown = screen.findChild<QLabel *>(QStringLiteral("imgHelp"))->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            colours.insert(shown.pixel(x, y));
    }
    // A flat background gives one distinct colour. The test picture must therefore hold more than
    // one colour for the picture case to pass.
    QCOMPARE(colours.size() > 1, pictureThere);
}

void TestBestResultsScreen::closingShowsTheMainWindowAgain_data()
{
    QTest::addColumn<bool>("bySluiten");
    QTest::newRow("Sluiten") << true;
    QTest::newRow("closed by the window system") << false;
}

void TestBestResultsScreen::closingShowsTheMainWindowAgain()
{
    QFETCH(bool, bySluiten);

    QWidget mainWindow;
    // The QPointer turns null once WA_DeleteOnClose deletes the screen, and that is what the last
    // check waits for.
    QPointer<BestResultsScreen> screen = new BestResultsScreen(m_application->installation, std::nullopt, &mainWindow);
    screen->showMaximized();
    // The main window was never shown, so this catches a screen that shows it too early.
    QVERIFY(!mainWindow.isVisible());

    if (bySluiten)
        QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("cmdSluiten")), Qt::LeftButton);
    else
        QVERIFY(screen->close());

    // Checked at once, without waiting: the main window must be visible as soon as closing
    // returns.
    QVERIFY(mainWindow.isVisible());
    // Deletion on close is deferred to the event loop, so QTRY_VERIFY keeps processing events
    // until the pointer clears or the timeout ends.
    QTRY_VERIFY(screen.isNull());
}

// QTEST_MAIN makes a QApplication, which the widgets need.
QTEST_MAIN(TestBestResultsScreen)
#include "tst_bestresultsscreen.moc"
