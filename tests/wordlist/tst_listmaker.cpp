// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// A list made from plain words, as `vindrel --maak` makes it: an exercise
// per word that has a proposal, the program's picture of the word when
// there is one, saved in the user's folder without replacing a list.

#include "exercise/exerciselist.h"
#include "platform/codepage.h"
#include "platform/installation.h"
#include "wordlist/listmaker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wordlist;

// Checks the non-interactive list making against two temporary folders that live for the whole
// test case, so the pictures made in initTestCase are there for every test.
class TstListMaker : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_application;
    QTemporaryDir m_user;

    // m_application is passed as the first two folders of the installation and m_user as the
    // third, which is where makeList puts its lists.
    platform::Installation installation() const { return platform::Installation(m_application.path(), m_application.path(), m_user.path()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDir(m_application.path()).mkpath(QStringLiteral("Beeld")));
        // Opening each file for writing creates it empty; makesAndSavesAList still expects both as
        // the words' pictures, so the maker picks them without reading their content.
        for (const char *picture : {"Beeld/kaas.gif", "Beeld/vis.png"}) {
            QFile file(m_application.filePath(QLatin1String(picture)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void wordsOfAText()
    {
        // The remark, the empty line and the tab-only line are dropped, and the spaces around kaas
        // are trimmed.
        QCOMPARE(wordsOf({QStringLiteral("# week 12"), QStringLiteral("  kaas "), QString(), QStringLiteral("vis"), QStringLiteral("\t")}),
                 (QStringList{QStringLiteral("kaas"), QStringLiteral("vis")}));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Week 12" << "Week 12.txt";
        // The slash and the colon each become "-", so "groep 4/5: dieren" gives "groep 4-5-
        // dieren.txt".
        QTest::newRow("slashes and colons") << "groep 4/5: dieren" << "groep 4-5- dieren.txt";
        // An empty name falls back to "lijst.txt".
        QTest::newRow("nothing left") << "" << "lijst.txt";
        // A name starting with dots gets "lijst" in front, so "..lijst" gives "lijst..lijst.txt"
        // and not a hidden file.
        QTest::newRow("hidden") << "..lijst" << "lijst..lijst.txt";
    }

    void fileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(listFilePath(QStringLiteral("/map"), name), QStringLiteral("/map/") + file);
    }

    // The list holds its title and an exercise for each word with a
    // proposal; it plays as it is saved.
    void makesAndSavesAList()
    {
        const MadeList list = makeList({QStringLiteral("kaas"), QStringLiteral("vis"), QStringLiteral("boom"), QStringLiteral("x1")},
                                       QStringLiteral("Week 12"), installation());
        // Lists go into the woordenlijsten folder under the user's folder.
        QCOMPARE(list.path, m_user.filePath(QStringLiteral("woordenlijsten/Week 12.txt")));
        // x1 still has an entry among the proposals but gets no exercise: 4 proposals, 3
        // exercises.
        QCOMPARE(list.proposals.size(), 4);
        QCOMPARE(list.exerciseCount(), 3);
        // boom and x1 have no picture file under Beeld, so their pictures are empty.
        QCOMPARE(list.pictures,
                 (QStringList{QStringLiteral("\\Beeld\\kaas.gif"), QStringLiteral("\\Beeld\\vis.png"), QString(), QString()}));
        QCOMPARE(list.lines.first(), QStringLiteral("# titel: Week 12"));
        QVERIFY(list.lines.at(1).startsWith(QStringLiteral("\\Beeld\\kaas.gif|kaas|")));
        const QString report = proposalReport(list);
        QVERIFY2(report.contains(QStringLiteral("3 van de 4 woorden")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("  x1: geen oefening.")), qPrintable(report));

        QCOMPARE(saveList(list), QString());
        const ExerciseList::Read read = ExerciseList::read(list.path);
        QVERIFY2(read.list, qPrintable(read.problem));
        QCOMPARE(read.list->name(), QStringLiteral("Week 12"));
        QCOMPARE(read.list->exercises().size(), 3);
        for (const ExerciseList::Entry &entry : read.list->exercises()) {
            const ExerciseLine &exercise = entry.exercise;
            // Putting the right choice (numbered from 1) into the ".." gap must give the word
            // back.
            QCOMPARE(QString(exercise.gappedWord).replace(QStringLiteral(".."), exercise.choices[*exercise.rightChoiceNumber() - 1]),
                     exercise.word);
        }
        QFile saved(list.path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The last line ends in CRLF as well.
        QVERIFY(saved.readAll().endsWith("\r\n"));

        // A second list of the same name leaves the first as it is.
        const MadeList again = makeList({QStringLiteral("maan")}, QStringLiteral("Week 12"), installation());
        QVERIFY2(proposalReport(again).startsWith(QStringLiteral("Woordenlijst \"Week 12\": 1 van de 1 woorden kreeg een oefening.")),
                 qPrintable(proposalReport(again)));
        // The refusal asks for another name, and the first list still reads with its 3 exercises.
        QVERIFY(saveList(again).contains(QStringLiteral("kies een andere naam")));
        QCOMPARE(ExerciseList::read(list.path).list->exercises().size(), 3);
    }
};

QTEST_GUILESS_MAIN(TstListMaker)
#include "tst_listmaker.moc"
