// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "fakeservices.h"
#include "progressfixture.h"
#include "progress/ui/progressscreen.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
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

    // Red for nothing right to green for all right: a bar's hue grows with its share.
    QList<std::pair<double, int>> shareAndHue;
    for (qsizetype i = 0; i < bars.size(); ++i)
        shareAndHue.append({bars.at(i).section(QStringLiteral(": "), 1).toDouble(), shown.hues.at(i)});
    std::sort(shareAndHue.begin(), shareAndHue.end());
    for (qsizetype i = 1; i < shareAndHue.size(); ++i)
        QVERIFY(shareAndHue.at(i - 1).second < shareAndHue.at(i).second);
    for (const auto &[share, hue] : shareAndHue)
        QCOMPARE(hue, qRound(share * 1.2));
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

QTEST_MAIN(TestProgressScreen)
#include "tst_progressscreen.moc"
