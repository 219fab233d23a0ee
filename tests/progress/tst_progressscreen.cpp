// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "fakeservices.h"
#include "progressfixture.h"
#include "progress/ui/progressscreen.h"
#include "oddfiles.h"
#include "progress/ui/spellingpointbars.h"
#include "progress/ui/weekchart.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Looks a child widget up by its object name and stops the whole test run with qFatal when it is
// absent, so callers never get a null pointer.
template<typename T>
T *control(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Each bar of the spelling point chart as "label, share, estimate, colour", top to bottom.
QStringList barsOf(const ProgressScreen &window)
{
    QStringList bars;
    // Reads the points the chart widget was given, so the check covers what the screen passes on,
    // not the model alone.
    for (const ProgressModel::PointShare &point : control<SpellingPointBars>(window, "chtSpellingpunten")->points())
        bars << QStringLiteral("%1, %2, %3, %4").arg(point.label(), point.shareText(), masteryText(point.mastery),
                                                      point.colour().name());
    return bars;
}

// Each week of the line chart as "label: share right", the label empty where
// the week has none.
QStringList weekPoints(const ProgressScreen &window)
{
    const auto *chart = control<WeekChart>(window, "chtWeken");
    const QList<WeekChart::Label> labels = chart->labels();
    QStringList points;
    for (qsizetype week = 0; week < chart->weeks().size(); ++week) {
        // Finds the label whose week index matches this week; a week without one prints an empty
        // label, so its text starts with ':'.
        const auto label = std::find_if(labels.cbegin(), labels.cend(), [week](const WeekChart::Label &l) { return l.week == week; });
        // The share in percent with one decimal, e.g. 9 of 14 right gives "64.3".
        points << QStringLiteral("%1: %2").arg(label == labels.cend() ? QString() : label->text).arg(chart->weeks().at(week).share() * 100, 0, 'f', 1);
    }
    return points;
}

QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// A file that cannot be opened reads as an empty array, so a missing log compares equal to an
// empty one.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test builds a ProgressScreen on a log path together with the dialogs of fake services,
// which record every dialog shown and give scripted yes or no answers.
class TestProgressScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test: a new temporary folder and new fake services, so no files or
    // recorded dialogs carry over from the previous test.
    void init();
    void showsTheChildWhoPlayedLast();
    void chartsForAChild_data();
    void chartsForAChild();
    void everyPointReadableWithManyWeeks();
    void deleteAsksFirstAndRemovesOnlyThatChild();
    void emptyLog();
    void unreadableLogIsToldOf();
    void deletionThatFailsSaysWhyAndChangesNothing();
    void manyPointsAndWeeksKeepTheChartsBounded();
    void hugeLogShowsItsNewestAnswers();

private:
    // Tests that delete answers work on this copy, leaving the fixture log as it was.
    QString copyOfFixture() const;

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<testsupport::FakeServices> m_services;
};

void TestProgressScreen::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_services = std::make_unique<testsupport::FakeServices>();
}

// QFile::copy refuses an existing destination; the fresh folder that init makes for each test
// keeps the path free, and any failure ends the run.
QString TestProgressScreen::copyOfFixture() const
{
    const QString path = m_folder->filePath(QStringLiteral("antwoorden.csv"));
    if (!QFile::copy(fixtureLog(), path))
        qFatal("cannot copy the fixture log");
    return path;
}

void TestProgressScreen::showsTheChildWhoPlayedLast()
{
    // The fixture log is only read here, so no copy is needed; the two children fill the name box.
    const ProgressScreen window(m_services->dialogs, fixtureLog());
    QCOMPARE(control<QComboBox>(window, "cboNaam")->count(), 2);
    QCOMPARE(window.chosenName(), Anna);
    QCOMPARE(barsOf(window), QStringList({QStringLiteral("ei/ij, 67 % van 3, nog oefenen, #91cf60")}));
}

void TestProgressScreen::chartsForAChild_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<QStringList>("weakWords");
    QTest::addColumn<QStringList>("weeks");

    // Weakest first, red below half right; a time-out is no mistake; the
    // weeks run over New Year, so their labels name the year.
    QTest::newRow("Daan")
        << Daan
        << QStringList{QStringLiteral("aa/a, 25 % van 4, nog oefenen, #d73027"), QStringLiteral("ei/ij, 75 % van 20, bijna, #91cf60"),
                        QStringLiteral("zonder spellingpunt, 100 % van 2, nog oefenen, #1a9850")}
        << QStringList{QStringLiteral("wijn – 6 van de 6 keer fout"), QStringLiteral("taart – 1 van de 1 keer fout"),
                        QStringLiteral("kaas – 1 van de 2 keer fout"), QStringLiteral("mei – 1 van de 6 keer fout"),
                        QStringLiteral("maan – 1 van de 1 keer tijd om")}
        << QStringList{QStringLiteral("week 51\n2026: 64.3"), QStringLiteral("week 53\n2026: 70.0"),
                        QStringLiteral("week 1\n2027: 50.0")};
    QTest::newRow("Anna") << Anna << QStringList{QStringLiteral("ei/ij, 67 % van 3, nog oefenen, #91cf60")}
                          << QStringList{QStringLiteral("bijl – 1 van de 1 keer fout")}
                          << QStringList{QStringLiteral("week 53\n2026: 50.0"), QStringLiteral("week 1\n2027: 100.0")};
}

void TestProgressScreen::chartsForAChild()
{
    QFETCH(QString, name);
    QFETCH(QStringList, bars);
    QFETCH(QStringList, weakWords);
    QFETCH(QStringList, weeks);

    // The window is shown and exposed before the name is chosen, so the week chart has its real
    // width when it picks its labels.
    ProgressScreen window(m_services->dialogs, fixtureLog());
    // The week axis labels as many weeks as its laid-out width has room for.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.chooseName(name);
    QCOMPARE(window.chosenName(), name);
    QCOMPARE(barsOf(window), bars);
    QCOMPARE(items(control<QListWidget>(window, "lstFouteWoorden")), weakWords);
    QCOMPARE(weekPoints(window), weeks);
}

void TestProgressScreen::everyPointReadableWithManyWeeks()
{
    // Two years of play on many points, one with nothing right and one with
    // a long name.
    const QString log = m_folder->filePath(QStringLiteral("antwoorden.csv"));
    const AnswerLog answerLog(log);
    const QString longPoint = QStringLiteral("woorden met -heid en -lijk");
    QList<AnswerRecord> answers;
    const QDate first(2025, 9, 1);
    // Every seventh day over two years, one answer on each of twenty points: point 0 is never
    // right, the others are wrong whenever (week + point) % 3 == 0.
    for (int day = 0; day < 2 * 365; day += 7) {
        for (int point = 0; point < 20; ++point) {
            // Point 19 takes the long name, the others "punt 00" to "punt 18".
            const QString name = point == 19 ? longPoint : QStringLiteral("punt %1").arg(point, 2, 10, QLatin1Char('0'));
            const bool right = point != 0 && (day / 7 + point) % 3 != 0;
            QVERIFY(answerLog.append({first.addDays(day), QTime(9, 0), Daan, QStringLiteral("gemakkelijk"), QStringLiteral("woord%1").arg(point), name,
                                      QString(), right ? AnswerRecord::Outcome::Right : AnswerRecord::Outcome::Wrong, 2}));
        }
    }
    ProgressScreen window(m_services->dialogs, log);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto *bars = control<SpellingPointBars>(window, "chtSpellingpunten");
    QCOMPARE(bars->points().size(), 20);
    // punt 00, with nothing right, is the weakest and so heads the list.
    QCOMPARE(bars->points().constFirst().label(), QStringLiteral("punt 00"));
    QCOMPARE(bars->points().constFirst().share(), 0.0);
    // Nothing right still shows a bar, narrower than any share above nothing.
    QVERIFY(bars->barRect(0).width() > 0);
    QVERIFY(bars->barRect(0).width() < bars->barRect(1).width());
    // Every name fits before its bar: nothing is cut short.
    const int widestName = bars->fontMetrics().horizontalAdvance(longPoint);
    for (qsizetype row = 0; row < bars->points().size(); ++row)
        QVERIFY(bars->barRect(row).left() > widestName);
    QVERIFY(bars->width() >= bars->minimumSizeHint().width());
    // The legend under the bars has room for all its lines, below the bars' scale.
    const auto *legend = control<QLabel>(window, "lblUitleg");
    // The bars sit in a scroll area's viewport, so the scroll area is the bars' grandparent.
    const auto *scroller = qobject_cast<const QScrollArea *>(bars->parentWidget()->parentWidget());
    QVERIFY(scroller);
    QVERIFY(legend->height() >= legend->heightForWidth(legend->width()));
    // The legend's top lies at or below the bottom of the scroll area, so the two never overlap.
    QVERIFY(legend->mapTo(&window, QPoint(0, 0)).y() >= scroller->mapTo(&window, QPoint(0, scroller->height())).y());

    // A label for a few of more than a hundred weeks, the newest among them,
    // each whole; they do not overlap.
    QStringList labelled;
    // Entries not starting with ':' are the weeks that carry a label.
    for (const QString &point : weekPoints(window)) {
        if (!point.startsWith(QLatin1Char(':')))
            labelled << point;
    }
    const int weeks = int(weekPoints(window).size());
    QVERIFY2(labelled.size() >= 3 && labelled.size() <= 12, qPrintable(labelled.join(QLatin1Char(' '))));
    QVERIFY(!weekPoints(window).constLast().startsWith(QLatin1Char(':')));
    const auto *chart = control<WeekChart>(window, "chtWeken");
    // Even at the width of "week 52", the labels taken together are narrower than the plot area.
    QVERIFY(labelled.size() * chart->fontMetrics().horizontalAdvance(QStringLiteral("week 52")) < chart->plotArea().width());
    QVERIFY(weeks > 100);
}

void TestProgressScreen::deleteAsksFirstAndRemovesOnlyThatChild()
{
    // A copy, since this test rewrites the log; its bytes are kept to compare with afterwards.
    const QString log = copyOfFixture();
    const QByteArray before = readBytes(log);
    ProgressScreen window(m_services->dialogs, log);
    window.chooseName(Daan);
    auto *deleteButton = control<QPushButton>(window, "cmdWissen");

    // First the confirmation is answered no: exactly one dialog, of kind "deletion", and the file
    // and the chosen name are unchanged.
    m_services->dialogs.yesNoAnswer = false;
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    QCOMPARE(m_services->dialogs.shown.size(), 1);
    QCOMPARE(m_services->dialogs.shown.at(0).kind, QStringLiteral("deletion"));
    QCOMPARE(m_services->dialogs.shown.at(0).text,
             QStringLiteral("Wil je alle antwoorden van Daan wissen?\nDat kan niet ongedaan gemaakt worden."));
    QCOMPARE(readBytes(log), before);
    QCOMPARE(window.chosenName(), Daan);

    // Answered yes: the confirmation is the second dialog, and every line with ",Daan," in it must
    // be gone.
    m_services->dialogs.yesNoAnswer = true;
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    QCOMPARE(m_services->dialogs.shown.size(), 2);
    QByteArray expected;
    for (const QByteArray &line : before.split('\n')) {
        if (!line.contains(",Daan,"))
            expected += line + '\n';
    }
    // Each kept line got a newline, including the empty piece split() leaves after a final
    // newline; the chop removes that surplus one, so "h\na\n" gives back "h\na\n".
    expected.chop(1);
    QCOMPARE(readBytes(log), expected);
    QCOMPARE(window.model().names(), QStringList{Anna});
    QCOMPARE(control<QComboBox>(window, "cboNaam")->count(), 1);
    // With Daan gone, the screen moves on to the remaining child.
    QCOMPARE(window.chosenName(), Anna);
}

void TestProgressScreen::emptyLog()
{
    // The path lies in the new, empty folder, so no log file exists there.
    const QString log = m_folder->filePath(QStringLiteral("antwoorden.csv"));
    ProgressScreen window(m_services->dialogs, log);
    window.show();
    QVERIFY(control<QLabel>(window, "lblLeeg")->isVisible());
    QVERIFY(control<QLabel>(window, "lblLeeg")->text().contains(log));
    // With no answers the delete button is disabled and the point chart is hidden, while lblLeeg
    // names the path.
    QVERIFY(!control<QPushButton>(window, "cmdWissen")->isEnabled());
    QVERIFY(!control<SpellingPointBars>(window, "chtSpellingpunten")->isVisible());
}

void TestProgressScreen::unreadableLogIsToldOf()
{
    // Not "no answers yet": the answers may well be there.
    const QString log = m_folder->filePath(QStringLiteral("antwoorden.csv"));
    // A folder where the log file should be, which makes reading fail.
    QVERIFY(QDir().mkdir(log));
    ProgressScreen window(m_services->dialogs, log);
    window.show();
    const QString text = control<QLabel>(window, "lblLeeg")->text();
    QVERIFY(control<QLabel>(window, "lblLeeg")->isVisible());
    QVERIFY2(text.startsWith(QStringLiteral("De antwoorden kunnen niet gelezen worden uit het bestand\n") + log), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Daar staat geen gewoon bestand maar een map.")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("nog geen antwoorden")));
}

void TestProgressScreen::deletionThatFailsSaysWhyAndChangesNothing()
{
    const QString log = copyOfFixture();
    const QByteArray before = readBytes(log);
    // A folder where the lock belongs: the cause, not "make the file writable".
    QVERIFY(QDir().mkdir(log + QStringLiteral(".lock")));
    ProgressScreen window(m_services->dialogs, log);
    window.chooseName(Daan);
    m_services->dialogs.yesNoAnswer = true;
    QTest::mouseClick(control<QPushButton>(window, "cmdWissen"), Qt::LeftButton);

    // Two dialogs: the confirmation, then a warning naming the lock path, saying it is a folder
    // and ending with "Er is niets gewist."
    QCOMPARE(m_services->dialogs.shown.size(), 2);
    const QString warning = m_services->dialogs.shown.at(1).text;
    QVERIFY2(warning.startsWith(QStringLiteral("De antwoorden konden niet gewist worden uit het bestand\n") + log + QStringLiteral(".lock")),
             qPrintable(warning));
    QVERIFY2(warning.contains(QStringLiteral("een map")) && warning.endsWith(QStringLiteral("Er is niets gewist.")), qPrintable(warning));
    QCOMPARE(readBytes(log), before);
    // Both the file and the model's names are unchanged after the failed deletion.
    QCOMPARE(window.model().names(), QStringList({Anna, Daan}));
}

void TestProgressScreen::manyPointsAndWeeksKeepTheChartsBounded()
{
    // A spelling point a week for five years: every point keeps its bar (they
    // scroll), and the week chart shows the latest weeks and says so.
    constexpr int Points = 260;
    QByteArray bytes = answerLogHeader();
    for (int point = 0; point < Points; ++point) {
        bytes += formatAnswerLine(AnswerRecord{QDate(2020, 1, 6).addDays(7 * point), QTime(9, 0), Anna, QStringLiteral("gemakkelijk"),
                                               QStringLiteral("w"), QStringLiteral("p%1").arg(point, 3, 10, QLatin1Char('0')),
                                               QStringLiteral("a"), AnswerRecord::Outcome::Right, 1});
    }
    const QString log = m_folder->filePath(QStringLiteral("antwoorden.csv"));
    QFile file(log);
    // Succeeds only when the file opens and write() stores every byte.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    const ProgressScreen window(m_services->dialogs, log);
    QCOMPARE(control<SpellingPointBars>(window, "chtSpellingpunten")->points().size(), Points);
    const QStringList shownWeeks = weekPoints(window);
    // The week chart holds no more than MostWeeksShown weeks, the newest one last, with a label
    // and 100 % right.
    QCOMPARE(shownWeeks.size(), ProgressScreen::MostWeeksShown);
    QVERIFY2(shownWeeks.last().endsWith(QStringLiteral(": 100.0")) && !shownWeeks.last().startsWith(QLatin1Char(':')),
             qPrintable(shownWeeks.last()));
    const auto *weeks = control<WeekChart>(window, "chtWeken");
    QVERIFY2(weeks->title().contains(QStringLiteral("de laatste %1 weken").arg(ProgressScreen::MostWeeksShown)), qPrintable(weeks->title()));
}

void TestProgressScreen::hugeLogShowsItsNewestAnswers()
{
    // Larger than is read, yet taking no room: a hole, then the newest answers.
    const QString log = m_folder->filePath(QStringLiteral("antwoorden.csv"));
    // A sparse file, larger than AnswerLog::LargestReadBytes by 1024 bytes, yet taking little disk
    // space.
    QVERIFY(testsupport::makeSparseFile(log, AnswerLog::LargestReadBytes + 1024));
    QFile file(log);
    QVERIFY(file.open(QIODevice::Append));
    // The leading newline puts the appended answer on its own line after the hole.
    const QByteArray newest = "\n" + formatAnswerLine(AnswerRecord{QDate(2026, 12, 14), QTime(9, 0), Anna, QStringLiteral("gemakkelijk"), QStringLiteral("w"),
                                                                   QStringLiteral("ei/ij"), QStringLiteral("ei"),
                                                                   AnswerRecord::Outcome::Right, 1});
    QVERIFY(file.write(newest) == newest.size());
    file.close();

    ProgressScreen window(m_services->dialogs, log);
    window.show();
    // Only the appended answer is read, so Anna is the only name, and lblAlleenNieuwste tells that
    // only the newest answers are shown.
    QCOMPARE(window.model().names(), QStringList{Anna});
    QVERIFY(control<QLabel>(window, "lblAlleenNieuwste")->isVisible());
    QCOMPARE(control<QLabel>(window, "lblAlleenNieuwste")->text(),
             QStringLiteral("Het antwoordbestand is groter dan 32 MB: hier staan alleen de nieuwste antwoorden."));
}

// QTEST_MAIN, unlike the GUI-less mains of the other tests, gives this test the application object
// its widgets need.
QTEST_MAIN(TestProgressScreen)
#include "tst_progressscreen.moc"
