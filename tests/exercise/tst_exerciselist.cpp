// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Word lists as the game reads them: the comments on top, the name they are
// shown by, any length, the lines that stop a list, where their pictures
// are found, and the order a series goes through them.

#include "exercise/exerciselist.h"
#include "platform/codepage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One test exercise as eight fields split by '|': picture, word, gapped word, three groups, right
// group "1" and spelling point. For n = 3 it gives "kat.png|kat3|k..t3|a|aa|e|1|aa/a", so each
// line's word "kat<n>" differs from every other line's.
QString exercise(int n)
{
    return QStringLiteral("kat.png|kat%1|k..t%1|a|aa|e|1|aa/a").arg(n);
}

// Gives exercises 1 to count in order, one per file line; a count of 0 gives no lines.
QStringList exercises(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines.append(exercise(n));
    return lines;
}

// A failure to open the file, or to write all of its bytes, ends the whole test run through
// qFatal, so no test goes on to read a half-written file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TestExerciseList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAList_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("groep");
        QTest::addColumn<QList<int>>("exerciseLines");

        QTest::newRow("one exercise, no comments") << QStringList{exercise(1)} << "Mijn lijst" << 0 << QList<int>{1};
        QTest::newRow("title and groep on top")
            << (QStringList{QStringLiteral("# titel: Dieren op de boerderij"), QStringLiteral("# groep: 4")} + exercises(3))
            << "Dieren op de boerderij" << 4 << QList<int>{3, 4, 5};
        QTest::newRow("written loosely")
            << (QStringList{QStringLiteral("  #Titel :  Week 12 "), QString(), QStringLiteral("#GROEP:3"), QStringLiteral("# van juf Anna")}
                + exercises(2))
            << "Week 12" << 3 << QList<int>{5, 6};
        // A groep of 8 must read as 0, the same as a list with no groep line at all.
        QTest::newRow("groep that is none")
            << (QStringList{QStringLiteral("# groep: 8")} + exercises(1)) << "Mijn lijst" << 0 << QList<int>{2};
        // With the title key present but empty, the name falls back to the file's name without
        // ".txt".
        QTest::newRow("empty title: the file's name")
            << (QStringList{QStringLiteral("# titel:")} + exercises(1)) << "Mijn lijst" << 0 << QList<int>{2};
        // Only the top says what the list is; below, a comment is a comment.
        QTest::newRow("comments and blank lines further down")
            << (exercises(2) + QStringList{QString(), QStringLiteral("# titel: te laat"), QStringLiteral("   ")} + exercises(1))
            << "Mijn lijst" << 0 << QList<int>{1, 2, 6};
        // Exactly 1000 exercises still read; listsThatCannotServe shows 1001 being refused.
        QStringList longest = exercises(1000);
        QList<int> all;
        for (int n = 1; n <= 1000; ++n)
            all.append(n);
        QTest::newRow("a thousand exercises") << longest << "Mijn lijst" << 0 << all;
    }

    void readsAList()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, name);
        QFETCH(int, groep);
        QFETCH(QList<int>, exerciseLines);

        QTemporaryDir folder;
        // The file's name without its ".txt", "Mijn lijst", is the name every row expects when the
        // top gives no title.
        const QString path = folder.filePath(QStringLiteral("Mijn lijst.txt"));
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += platform::toWindows1252(line) + "\r\n";
        writeFile(path, bytes);

        const ExerciseList::Read read = ExerciseList::read(path);
        QVERIFY2(read.list, qPrintable(read.problem));
        QCOMPARE(read.list->name(), name);
        // The name is checked on the Read result as well as on the list, and the two must agree.
        QCOMPARE(read.name, name);
        QCOMPARE(read.list->header().groep, groep);
        QList<int> readLines;
        for (const ExerciseList::Entry &entry : read.list->exercises())
            readLines.append(entry.line);
        QCOMPARE(readLines, exerciseLines);
        QCOMPARE(read.list->exercises().first().exercise.word, lines.at(exerciseLines.first() - 1).section(QLatin1Char('|'), 1, 1));
    }

    // The same UTF-8 text is read once as it is and once behind the three-byte byte order mark,
    // and both must give the title with its two é letters; lines here end in LF alone, unlike the
    // CR LF of readsAList.
    void readsUtf8WithAndWithoutByteOrderMark()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lijst.txt"));
        const QByteArray text = "# titel: Vlinders en \xc3\xa9\xc3\xa9n ree\nree.png|ree|r..|ee|e|ei|1|ee/e\n";
        // writeFile truncates, so the second pass reads only the copy with the mark.
        for (const QByteArray &bytes : {text, QByteArray("\xEF\xBB\xBF") + text}) {
            writeFile(path, bytes);
            const ExerciseList::Read read = ExerciseList::read(path);
            QVERIFY2(read.list, qPrintable(read.problem));
            QCOMPARE(read.list->name(), QStringLiteral("Vlinders en \u00e9\u00e9n ree"));
        }
    }

    // Each row gives a file's bytes and a piece of text the refusal must contain; empty bytes
    // stand for a file that is never written.
    void listsThatCannotServe_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("no file") << QByteArray() << "bestaat niet";
        QTest::newRow("only comments") << QByteArray("# titel: Leeg\r\n\r\n") << "geen oefeningen";
        QTest::newRow("six fields") << QByteArray("kat.png|kat|k..t|a|aa|e|1\r\nkat.png|k..t|a|aa|e|1\r\n") << "regel 2";
        QTest::newRow("right group 4") << QByteArray("kat.png|kat|k..t|a|aa|e|4\r\n") << "regel 1";
        QTest::newRow("tabs instead of bars") << QByteArray("kat.png\tkat\tk..t\ta\taa\te\t1\r\n") << "regel 1";
        // n runs from 0 to 1000 inclusive, which makes 1001 lines, one more than the "a thousand
        // exercises" row of readsAList.
        QByteArray tooLong;
        for (int n = 0; n <= 1000; ++n)
            tooLong += platform::toWindows1252(exercise(n)) + "\r\n";
        QTest::newRow("a thousand and one") << tooLong << "meer dan 1000";
    }

    // A refused read leaves list empty but still fills in name: the title when the top gives one,
    // as with "Leeg" in "only comments", and otherwise "Kapot", from the file's name.
    void listsThatCannotServe()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mentions);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Kapot.txt"));
        // In a fresh temporary folder an unwritten path does not exist, which is what the "no
        // file" row needs.
        if (!bytes.isEmpty())
            writeFile(path, bytes);
        const ExerciseList::Read read = ExerciseList::read(path);
        QVERIFY(!read.list);
        QVERIFY2(read.problem.contains(mentions), qPrintable(read.problem));
        QCOMPARE(read.name, bytes.startsWith("# titel: Leeg") ? QStringLiteral("Leeg") : QStringLiteral("Kapot"));
    }

    // The tree built in findsPicturesBesideTheListFirst has kat.png and plaatjes/vis.png only
    // beside the list, maan.gif only in the application's Beeld folder, and boom.gif in both Beeld
    // folders.
    void findsPicturesBesideTheListFirst_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("found"); // under the list's folder "lijst" or the application folder "app"; empty: none

        QTest::newRow("plain file name beside the list") << "kat.png" << "lijst/kat.png";
        QTest::newRow("in another case") << "KAT.PNG" << "lijst/kat.png";
        QTest::newRow("in a folder beside the list, written either way") << "plaatjes/vis.png" << "lijst/plaatjes/vis.png";
        QTest::newRow("Windows way, beside the list") << "\\plaatjes\\vis.png" << "lijst/plaatjes/vis.png";
        QTest::newRow("a program's picture") << "\\Beeld\\maan.gif" << "app/Beeld/maan.gif";
        QTest::newRow("the list's own comes first") << "\\Beeld\\boom.gif" << "lijst/Beeld/boom.gif";
        QTest::newRow("nowhere") << "koe.png" << "";
        QTest::newRow("empty field") << "" << "";
        QTest::newRow("a folder is no picture") << "plaatjes" << "";
    }

    // findPicture takes the field, the list's folder and the application folder, and gives the
    // full path of the file it found, or an empty string.
    void findsPicturesBesideTheListFirst()
    {
        QFETCH(QString, field);
        QFETCH(QString, found);
        QTemporaryDir root;
        const QDir dir(root.path());
        for (const char *folder : {"lijst/plaatjes", "lijst/Beeld", "app/Beeld"})
            QVERIFY(dir.mkpath(QLatin1String(folder)));
        for (const char *file : {"lijst/kat.png", "lijst/plaatjes/vis.png", "lijst/Beeld/boom.gif", "app/Beeld/maan.gif", "app/Beeld/boom.gif"})
            writeFile(dir.filePath(QLatin1String(file)), "x");
        const QString result = exerciselist::findPicture(field, dir.filePath(QStringLiteral("lijst")), dir.filePath(QStringLiteral("app")));
        QCOMPARE(result, found.isEmpty() ? QString() : dir.filePath(found));
    }

    // From a random exercise, one after the other, round to the first.
    void orderOfASeries_data()
    {
        // draw lies in [0, 1) and shown holds 0-based indices. The start is draw times count
        // rounded down: 0.95 × 15 = 14.25 gives 14, and 0.35 × 10 = 3.5 gives 3.
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QList<int>>("shown"); // the first ten

        QTest::newRow("from the first") << 15 << 0.0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("round past the last") << 15 << 0.95 << QList<int>{14, 0, 1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("as long as the series: each once") << 10 << 0.35 << QList<int>{3, 4, 5, 6, 7, 8, 9, 0, 1, 2};
        QTest::newRow("shorter than the series: round again") << 4 << 0.5 << QList<int>{2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
        QTest::newRow("one exercise") << 1 << 0.99 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // 0.9999999 × 1000 = 999.9999 is still index 999, so a draw just below 1 never gives an
        // index equal to count.
        QTest::newRow("the highest draw") << 1000 << 0.9999999 << QList<int>{999, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    }

    // The first next() returns the start itself; each later call returns the following index, with
    // 0 coming after count - 1.
    void orderOfASeries()
    {
        QFETCH(int, count);
        QFETCH(double, draw);
        QFETCH(QList<int>, shown);
        ListOrder order;
        order.start(count, draw);
        QCOMPARE(order.startIndex(), shown.first());
        QList<int> seen;
        for (int i = 0; i < shown.size(); ++i)
            seen.append(order.next());
        QCOMPARE(seen, shown);
    }

    // The draws (i + 0.5) / 7 fall in the middle of the seven equal slices of [0, 1). For i = 3,
    // 3.5 / 7 = 0.5 and 0.5 × 7 = 3.5, which gives start 3, so each start owns a slice of width
    // 1/7.
    void everyStartIsEquallyLikely()
    {
        constexpr int Count = 7;
        QList<int> starts;
        for (int i = 0; i < Count; ++i) {
            ListOrder order;
            order.start(Count, (i + 0.5) / Count);
            starts.append(order.startIndex());
        }
        QCOMPARE(starts, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    }
};

QTEST_MAIN(TestExerciseList)
#include "tst_exerciselist.moc"
