// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "fakeservices.h"
#include "progressfixture.h"
#include "progress/ui/progressscreen.h"
#include "specialfiles.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QTest>

namespace {

template<typename T>
T *control(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Each bar of the spelling point chart as "label: value", and the hue of its colour.
struct Bars
{
    QStringList values;
    QList<int> hues;
};

Bars barsOf(const ProgressScreen &window)
{
    QChart *chart = control<QChartView>(window, "chtSpellingpunten")->chart();
    auto *series = qobject_cast<QStackedBarSeries *>(chart->series().value(0));
    auto *axis = qobject_cast<QBarCategoryAxis *>(chart->axes(Qt::Horizontal).value(0));
    if (!series || !axis)
        qFatal("no bar chart");
    Bars bars;
    const QStringList labels = axis->categories();
    for (qsizetype column = 0; column < labels.size(); ++column) {
        // A bar stands in the one set that has a value in its column.
        double value = 0;
        int hue = -1;
        for (QBarSet *set : series->barSets()) {
            if (set->at(column) > 0 || set->label() == labels.at(column).section(QStringLiteral("<br>"), 0, 0)) {
                value += set->at(column);
                hue = set->color().hsvHue();
            }
        }
        bars.values << QStringLiteral("%1: %2").arg(labels.at(column)).arg(value, 0, 'f', 1);
        bars.hues << hue;
    }
    return bars;
}

QStringList weekPoints(const ProgressScreen &window)
{
    QChart *chart = control<QChartView>(window, "chtWeken")->chart();
    auto *series = qobject_cast<QLineSeries *>(chart->series().value(0));
    auto *axis = qobject_cast<QBarCategoryAxis *>(chart->axes(Qt::Horizontal).value(0));
    if (!series || !axis)
        qFatal("no line chart");
    QStringList points;
    for (const QPointF &point : series->points())
        points << QStringLiteral("%1: %2").arg(axis->at(int(point.x()))).arg(point.y(), 0, 'f', 1);
    return points;
}

QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestProgressScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void showsTheChildWhoPlayedLast();
    void chartsForAChild_data();
    void chartsForAChild();
    void deleteAsksFirstAndRemovesOnlyThatChild();
    void emptyLog();
    void unreadableLogIsToldOf();
    void deletionThatFailsSaysWhyAndChangesNothing();
    void manyPointsAndWeeksKeepTheChartsBounded();
    void hugeLogShowsItsNewestAnswers();

private:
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

QString TestProgressScreen::copyOfFixture() const
{
    const QString path = m_folder->filePath(QStringLiteral("antwoorden.csv"));
    if (!QFile::copy(fixtureLog(), path))
        qFatal("cannot copy the fixture log");
    return path;
}

void TestProgressScreen::showsTheChildWhoPlayedLast()
{
    const ProgressScreen window(m_services->dialogs, fixtureLog());
    QCOMPARE(control<QComboBox>(window, "cboNaam")->count(), 2);
    QCOMPARE(window.chosenName(), Anna);
    QCOMPARE(barsOf(window).values, QStringList({QStringLiteral("ei/ij<br>67 % van 3: 66.7")}));
}

void TestProgressScreen::chartsForAChild_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<QStringList>("weakWords");
    QTest::addColumn<QStringList>("weeks");

    QTest::newRow("Daan")
        << Daan
        << QStringList{QStringLiteral("zonder spellingpunt<br>100 % van 2: 100.0"), QStringLiteral("aa/a<br>25 % van 4: 25.0"),
                        QStringLiteral("ei/ij<br>75 % van 20: 75.0")}
        << QStringList{QStringLiteral("wijn – 6 van de 6 keer fout"), QStringLiteral("maan – 1 van de 1 keer fout"),
                        QStringLiteral("taart – 1 van de 1 keer fout"), QStringLiteral("kaas – 1 van de 2 keer fout"),
                        QStringLiteral("mei – 1 van de 6 keer fout")}
        << QStringList{QStringLiteral("week 51: 64.3"), QStringLiteral("week 53: 70.0"), QStringLiteral("week 1: 50.0")};
    QTest::newRow("Anna") << Anna << QStringList{QStringLiteral("ei/ij<br>67 % van 3: 66.7")}
                          << QStringList{QStringLiteral("bijl – 1 van de 1 keer fout")}
                          << QStringList{QStringLiteral("week 53: 50.0"), QStringLiteral("week 1: 100.0")};
}

void TestProgressScreen::chartsForAChild()
{
    QFETCH(QString, name);
    QFETCH(QStringList, bars);
    QFETCH(QStringList, weakWords);
    QFETCH(QStringList, weeks);

    ProgressScreen window(m_services->dialogs, fixtureLog());
    window.chooseName(name);
    QCOMPARE(window.chosenName(), name);
    const Bars shown = barsOf(window);
    QCOMPARE(shown.values, bars);
    QCOMPARE(items(control<QListWidget>(window, "lstFouteWoorden")), weakWords);
    QCOMPARE(weekPoints(window), weeks);

    // Red for nothing right to green for all right, in steps of a tenth: a
    // bar's hue grows with its share.
    QList<std::pair<double, int>> shareAndHue;
    for (qsizetype i = 0; i < bars.size(); ++i)
        shareAndHue.append({bars.at(i).section(QStringLiteral(": "), 1).toDouble(), shown.hues.at(i)});
    std::sort(shareAndHue.begin(), shareAndHue.end());
    for (qsizetype i = 1; i < shareAndHue.size(); ++i)
        QVERIFY(shareAndHue.at(i - 1).second < shareAndHue.at(i).second);
    for (const auto &[share, hue] : shareAndHue)
        QCOMPARE(hue, qRound(share / 10) * 12);
}

void TestProgressScreen::deleteAsksFirstAndRemovesOnlyThatChild()
{
    const QString log = copyOfFixture();
    const QByteArray before = readBytes(log);
    ProgressScreen window(m_services->dialogs, log);
    window.chooseName(Daan);
    auto *deleteButton = control<QPushButton>(window, "cmdWissen");

    m_services->dialogs.yesNoAnswer = false;
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    QCOMPARE(m_services->dialogs.shown.size(), 1);
    QCOMPARE(m_services->dialogs.shown.at(0).kind, QStringLiteral("yesno"));
    QCOMPARE(m_services->dialogs.shown.at(0).text,
             QStringLiteral("Wil je alle antwoorden van Daan wissen?\nDat kan niet ongedaan gemaakt worden."));
    QCOMPARE(readBytes(log), before);
    QCOMPARE(window.chosenName(), Daan);

    m_services->dialogs.yesNoAnswer = true;
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    QCOMPARE(m_services->dialogs.shown.size(), 2);
    QByteArray expected;
    for (const QByteArray &line : before.split('\n')) {
        if (!line.contains(",Daan,"))
            expected += line + '\n';
    }
    expected.chop(1);
    QCOMPARE(readBytes(log), expected);
    QCOMPARE(window.model().names(), QStringList{Anna});
    QCOMPARE(control<QComboBox>(window, "cboNaam")->count(), 1);
    QCOMPARE(window.chosenName(), Anna);
}

void TestProgressScreen::emptyLog()
{
    const QString log = m_folder->filePath(QStringLiteral("antwoorden.csv"));
    ProgressScreen window(m_services->dialogs, log);
    window.show();
    QVERIFY(control<QLabel>(window, "lblLeeg")->isVisible());
    QVERIFY(control<QLabel>(window, "lblLeeg")->text().contains(log));
    QVERIFY(!control<QPushButton>(window, "cmdWissen")->isEnabled());
    QVERIFY(!control<QChartView>(window, "chtSpellingpunten")->isVisible());
}

void TestProgressScreen::unreadableLogIsToldOf()
{
    // Not "no answers yet": the answers may well be there.
    const QString log = m_folder->filePath(QStringLiteral("antwoorden.csv"));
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

    QCOMPARE(m_services->dialogs.shown.size(), 2);
    const QString warning = m_services->dialogs.shown.at(1).text;
    QVERIFY2(warning.startsWith(QStringLiteral("De antwoorden konden niet gewist worden uit het bestand\n") + log + QStringLiteral(".lock")),
             qPrintable(warning));
    QVERIFY2(warning.contains(QStringLiteral("een map")) && warning.endsWith(QStringLiteral("Er is niets gewist.")), qPrintable(warning));
    QCOMPARE(readBytes(log), before);
    QCOMPARE(window.model().names(), QStringList({Anna, Daan}));
}

void TestProgressScreen::manyPointsAndWeeksKeepTheChartsBounded()
{
    // A spelling point a week for five years, each answered once more than
    // the one before it: the chart shows the points answered most, the
    // latest weeks, and a handful of bar sets however many columns there are.
    constexpr int Points = 260;
    QByteArray bytes = answerLogHeader();
    for (int point = 0; point < Points; ++point) {
        for (int time = 0; time <= point; ++time) {
            bytes += formatAnswerLine(AnswerRecord{QDate(2020, 1, 6).addDays(7 * point), QTime(9, 0).addSecs(time), Anna, false,
                                                   QStringLiteral("w"), QStringLiteral("p%1").arg(point, 3, 10, QLatin1Char('0')),
                                                   QStringLiteral("a"), AnswerRecord::Outcome::Right, 1});
        }
    }
    const QString log = m_folder->filePath(QStringLiteral("antwoorden.csv"));
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    const ProgressScreen window(m_services->dialogs, log);
    QChart *points = control<QChartView>(window, "chtSpellingpunten")->chart();
    auto *axis = qobject_cast<QBarCategoryAxis *>(points->axes(Qt::Horizontal).value(0));
    auto *series = qobject_cast<QStackedBarSeries *>(points->series().value(0));
    QVERIFY(axis && series);
    QCOMPARE(axis->count(), ProgressScreen::MostPointsShown);
    QVERIFY2(points->title().contains(QStringLiteral("de %1 van de %2 spellingpunten").arg(ProgressScreen::MostPointsShown).arg(Points)),
             qPrintable(points->title()));
    // The points answered most (each of the later ones as often as is
    // counted), in their order.
    QStringList shown = axis->categories();
    for (const QString &label : std::as_const(shown))
        QVERIFY2(label.endsWith(QStringLiteral(" van %1").arg(ProgressModel::RecentAnswers)), qPrintable(label));
    QStringList sorted = shown;
    sorted.sort();
    QCOMPARE(shown, sorted);
    QVERIFY(series->count() <= 11);

    // Over more than a year, each week names its year: every point has a column of its own.
    const QStringList shownWeeks = weekPoints(window);
    QCOMPARE(shownWeeks.size(), ProgressScreen::MostWeeksShown);
    QCOMPARE(shownWeeks.last(), QStringLiteral("week 52<br>2024: 100.0"));
    QChart *weeks = control<QChartView>(window, "chtWeken")->chart();
    QCOMPARE(qobject_cast<QBarCategoryAxis *>(weeks->axes(Qt::Horizontal).value(0))->count(), ProgressScreen::MostWeeksShown);
    QVERIFY(weeks->title().contains(
        QStringLiteral("de laatste %1 weken").arg(ProgressScreen::MostWeeksShown)));
}

void TestProgressScreen::hugeLogShowsItsNewestAnswers()
{
    // Larger than is read, yet taking no room: a hole, then the newest answers.
    const QString log = m_folder->filePath(QStringLiteral("antwoorden.csv"));
    QVERIFY(testsupport::makeSparseFile(log, AnswerLog::LargestReadBytes + 1024));
    QFile file(log);
    QVERIFY(file.open(QIODevice::Append));
    const QByteArray newest = "\n" + formatAnswerLine(AnswerRecord{QDate(2026, 12, 14), QTime(9, 0), Anna, false, QStringLiteral("w"),
                                                                   QStringLiteral("ei/ij"), QStringLiteral("ei"),
                                                                   AnswerRecord::Outcome::Right, 1});
    QVERIFY(file.write(newest) == newest.size());
    file.close();

    ProgressScreen window(m_services->dialogs, log);
    window.show();
    QCOMPARE(window.model().names(), QStringList{Anna});
    QVERIFY(control<QLabel>(window, "lblAlleenNieuwste")->isVisible());
    QCOMPARE(control<QLabel>(window, "lblAlleenNieuwste")->text(),
             QStringLiteral("Het antwoordbestand is groter dan 32 MB: hier staan alleen de nieuwste antwoorden."));
}

QTEST_MAIN(TestProgressScreen)
#include "tst_progressscreen.moc"
