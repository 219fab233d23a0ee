// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Series played from a word list: from a random exercise through the list,
// round again, every line shown; its name in the answer log, its pictures,
// and a list that cannot serve set aside for the easy file.

#include "windowfixture.h"

#include "exercise/seriescontroller.h"
#include "platform/codepage.h"
#include "progress/answerlog.h"

#include <QTest>

#include <memory>

namespace {

using State = SeriesController::State;

// Exercise n of a test list: the word "woord<n>", right group n % 3 + 1.
QString listLine(int n, const QString &picture = QStringLiteral("\\Beeld\\prent.gif"), const QString &point = QStringLiteral("ee/e"))
{
    return QStringLiteral("%1|woord%2|woord..%2|a|b|c|%3|%4").arg(picture).arg(n).arg(WindowFixture::rightGroupOfLine(n)).arg(point);
}

QByteArray listBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += platform::toWindows1252(line) + "\r\n";
    return bytes;
}

QStringList listOf(int count, const QStringList &header = {})
{
    QStringList lines = header;
    for (int n = 1; n <= count; ++n)
        lines.append(listLine(n));
    return lines;
}

} // namespace

class TestListSeries : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> fixture;
    std::unique_ptr<SeriesController> controller;
    QStringList setAside;

    QString listPath(const QString &name = QStringLiteral("Mijn lijst.txt")) const
    {
        return QDir(fixture->installation.wordListFolder()).filePath(name);
    }

    void writeList(const QStringList &lines, const QString &name = QStringLiteral("Mijn lijst.txt")) const
    {
        QDir().mkpath(fixture->installation.wordListFolder());
        WindowFixture::writeFile(listPath(name), listBytes(lines));
    }

    void makeController()
    {
        controller = std::make_unique<SeriesController>(fixture->services.services, fixture->installation, fixture->player);
        connect(controller.get(), &SeriesController::listSetAside, this, [this](const QString &message) { setAside << message; });
        controller->load();
    }

    int shownNumber() const { return controller->wholeWord().mid(QStringLiteral("woord").size()).toInt(); }

    // Answers every exercise of a series right; the numbers of the words shown.
    QList<int> playSeries()
    {
        QList<int> shown;
        controller->start();
        while (controller->state() == State::Choosing) {
            shown.append(shownNumber());
            controller->choose(WindowFixture::rightGroupOfLine(shown.last()));
            controller->check();
            if (controller->state() == State::Answered)
                controller->next();
        }
        return shown;
    }

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<WindowFixture>();
        fixture->player.setNameFromAnswer(QStringLiteral("Lotte"));
        setAside.clear();
    }

    void cleanup()
    {
        controller.reset();
        fixture.reset();
    }

    void throughTheListAndRound_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QList<int>>("shown");

        QTest::newRow("15 words, from the first") << 15 << 10 << 0.0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("15 words, round past the last") << 15 << 10 << 0.9 << QList<int>{14, 15, 1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("10 words: every one once") << 10 << 10 << 0.55 << QList<int>{6, 7, 8, 9, 10, 1, 2, 3, 4, 5};
        QTest::newRow("3 words, 20 exercises")
            << 3 << 20 << 0.4 << QList<int>{2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
        QTest::newRow("one word, each answer counts") << 1 << 10 << 0.7 << QList<int>(10, 1);
        // Lines 2 and 3 are as good as any other in a list.
        QTest::newRow("75 words from 1: lines 2 and 3 too") << 75 << 10 << 0.0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }

    void throughTheListAndRound()
    {
        QFETCH(int, count);
        QFETCH(int, length);
        QFETCH(double, draw);
        QFETCH(QList<int>, shown);
        writeList(listOf(count, {QStringLiteral("# titel: Week 12")}));
        fixture->services.random.values = {draw};
        makeController();
        controller->setLength(length);
        controller->setList(listPath());

        QCOMPARE(playSeries(), shown);
        QCOMPARE(controller->state(), State::Ending);
        QCOMPARE(controller->tally().right, length);
        QCOMPARE(controller->level(), QStringLiteral("Week 12"));
        QVERIFY(setAside.isEmpty());
    }

    // The log carries the list's name where the files carry their level, and
    // one spelling point by one label however the list writes it.
    void theLogNamesTheList()
    {
        writeList({QStringLiteral("# titel: Dieren, \"thuis\""), listLine(1, QStringLiteral("\\Beeld\\prent.gif"), QStringLiteral("e/ee")),
                   listLine(2, QStringLiteral("\\Beeld\\prent.gif"), QStringLiteral("huisdieren"))});
        fixture->services.random.values = {0.0};
        makeController();
        controller->setList(listPath());
        playSeries();
        controller->closeSeries(false);
        controller->setDifficulty(ExerciseFile::Difficulty::Hard);
        controller->start();
        controller->check();

        QStringList logged;
        for (const AnswerRecord &answer : AnswerLog(fixture->installation.answerLog()).read())
            logged << answer.level + QLatin1Char('|') + answer.spellingPoint;
        QCOMPARE(logged.size(), 11);
        QCOMPARE(logged.mid(0, 3), (QStringList{QStringLiteral("Dieren, \"thuis\"|ee/e"), QStringLiteral("Dieren, \"thuis\"|huisdieren"),
                                               QStringLiteral("Dieren, \"thuis\"|ee/e")}));
        QCOMPARE(logged.last(), QStringLiteral("moeilijk|"));
    }

    void aListWithoutTitleIsNamedByItsFile()
    {
        writeList(listOf(2), QStringLiteral("week 12.txt"));
        makeController();
        controller->setList(listPath(QStringLiteral("week 12.txt")));
        controller->start();
        QCOMPARE(controller->level(), QStringLiteral("week 12"));
    }

    // A picture beside the list first, then among the program's own; none
    // leaves the picture empty, for the window's plain card.
    void picturesOfAList()
    {
        writeList({listLine(1, QStringLiteral("kat.png")), listLine(2, QStringLiteral("\\Beeld\\prent.gif")), listLine(3, QString()),
                   listLine(4, QStringLiteral("koe.png"))});
        WindowFixture::writeFile(QDir(fixture->installation.wordListFolder()).filePath(QStringLiteral("kat.png")), QByteArray());
        fixture->services.random.values = {0.0};
        makeController();
        controller->setList(listPath());
        QStringList pictures;
        controller->start();
        for (int i = 0; i < 4; ++i) {
            pictures << controller->picturePath();
            controller->check();
            controller->next();
        }
        QCOMPARE(pictures, (QStringList{QDir(fixture->installation.wordListFolder()).filePath(QStringLiteral("kat.png")),
                                        fixture->applicationPath(QStringLiteral("Beeld/prent.gif")), QString(), QString()}));
    }

    // The list is read whole at "Starten": what happens to the file during
    // the series does not reach the child.
    void aListChangedDuringASeriesPlaysOn()
    {
        writeList(listOf(12));
        fixture->services.random.values = {0.0};
        makeController();
        controller->setList(listPath());
        controller->start();
        QVERIFY(QFile::remove(listPath()));
        controller->check();
        controller->next();
        QCOMPARE(controller->state(), State::Choosing);
        QCOMPARE(shownNumber(), 2);
        QVERIFY(setAside.isEmpty());
    }

    // A list that cannot serve at "Starten" is set aside with a sentence for
    // the child, and the easy file is played; the settings say so from then on.
    void aListThatCannotServeIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::newRow("gone") << QByteArray() << "Mijn lijst";
        QTest::newRow("a bad line") << listBytes({QStringLiteral("# titel: Dieren"), listLine(1), QStringLiteral("kat.png|kat")})
                                    << "Dieren";
        QTest::newRow("no exercises") << listBytes({QStringLiteral("# titel: Leeg")}) << "Leeg";
    }

    void aListThatCannotServeIsSetAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        if (!bytes.isEmpty()) {
            QDir().mkpath(fixture->installation.wordListFolder());
            WindowFixture::writeFile(listPath(), bytes);
        }
        makeController();
        controller->setDifficulty(ExerciseFile::Difficulty::Hard);
        controller->setList(listPath());
        controller->start();

        QCOMPARE(setAside, QStringList{QStringLiteral("De woordenlijst \"%1\" kan nu niet gebruikt worden. Je oefent met de woorden "
                                                      "van \"gemakkelijk\".")
                                           .arg(name)});
        QCOMPARE(controller->state(), State::Choosing);
        QVERIFY(controller->wholeWord().startsWith(QStringLiteral("makkelijk")));
        QCOMPARE(controller->level(), QStringLiteral("gemakkelijk"));
        QVERIFY(controller->settings().listPath.isEmpty());
        QCOMPARE(controller->settings().difficulty, ExerciseFile::Difficulty::Easy);
    }

    // A list earns the easy bonus, whatever difficulty was chosen before it.
    void aListEarnsTheEasyBonus()
    {
        writeList(listOf(10));
        makeController();
        controller->setDifficulty(ExerciseFile::Difficulty::Hard);
        controller->setList(listPath());
        playSeries();
        QCOMPARE(controller->tally().scoreWithBonus, 10 + Series::EasyBonus);
    }
};

QTEST_MAIN(TestListSeries)
#include "tst_listseries.moc"
