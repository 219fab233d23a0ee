// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "scorefixtures.h"
#include "scores/resultranking.h"

#include <QTest>

class TestScoreFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsRecordsUnderTheReadingRules_data();
    void readsRecordsUnderTheReadingRules();
    void writesTheFileByteForByte();
    void damagedNameWrittenBackReadsTheSame();
    void storesNamesAsOneField_data();
    void storesNamesAsOneField();
    void ranksResults_data();
    void ranksResults();
};

namespace {
// Each record is four lines: a name, then three numbers padded with a space on each side. FiveRows
// lists the numbers in the same order as the file, and Bob's last field differs from his first, so
// swapped fields would show.
const QByteArray FiveRecords = "Ann\r\n 5 \r\n 1 \r\n 5 \r\nBob\r\n 4 \r\n 0 \r\n 11 \r\n"
                               "Cas\r\n 3 \r\n 0 \r\n 3 \r\nDirk\r\n 2 \r\n 0 \r\n 2 \r\nEva\r\n 1 \r\n 0 \r\n 1 \r\n";
const QStringList FiveRows{QStringLiteral("Ann 5 1 5"), QStringLiteral("Bob 4 0 11"), QStringLiteral("Cas 3 0 3"),
                            QStringLiteral("Dirk 2 0 2"), QStringLiteral("Eva 1 0 1")};
// The distinct values 1, 2 and 3 make any mix-up of fields visible in the described row.
const QByteArray Record = "Fien\r\n 1 \r\n 2 \r\n 3 \r\n";
} // namespace

void TestScoreFile::readsRecordsUnderTheReadingRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");
    // clean is true only when five complete, valid records are read with nothing after them but
    // blank lines. A dash row or an extra record makes it false.
    QTest::addColumn<bool>("clean");

    QTest::newRow("five records") << FiveRecords << FiveRows << true;
    // Bare line feeds and a missing final line end still count as clean.
    QTest::newRow("line feeds, no last line end")
        << QByteArray(FiveRecords).replace("\r\n", "\n").chopped(1) << FiveRows << true;
    QTest::newRow("blank lines after the fifth record") << FiveRecords + "\r\n  \r\n" << FiveRows << true;
    // Commas separate fields as line ends do, and one file may mix both. Blanks and tabs before a
    // field are skipped, and " 5,\t1 ," still reads 5 and 1.
    QTest::newRow("fields split by commas, leading blanks skipped")
        << QByteArray("\t Ann, 5,\t1 , 5\r\nBob,4,0,11\r\nCas\r\n 3 \r\n 0 \r\n 3 \r\nDirk,2,0,2\r\nEva,1,0,1\r\n")
        << FiveRows << true;
    // The name keeps its trailing space, hence the two spaces before 1 in each described row.
    QTest::newRow("a name keeps its inner and trailing spaces")
        << QByteArray("Jan de Wit \r\n 1 \r\n 0 \r\n 1 \r\n").repeated(5)
        << QStringList(5, QStringLiteral("Jan de Wit  1 0 1")) << true;
    // The byte 0xEB is read as ë, as in Windows-1252.
    QTest::newRow("Windows-1252 name") << QByteArray("Zo\xeb\r\n 1 \r\n 0 \r\n 1 \r\n") + Record.repeated(4)
                                       << QStringList{QStringLiteral("Zoë 1 0 1"), QStringLiteral("Fien 1 2 3"),
                                                       QStringLiteral("Fien 1 2 3"), QStringLiteral("Fien 1 2 3"),
                                                       QStringLiteral("Fien 1 2 3")}
                                       << true;
    // 2147483647 is the largest 32-bit signed int and is accepted; the "number too large" row
    // shows that one more is rejected.
    QTest::newRow("largest number") << QByteArray("Max\r\n 2147483647 \r\n 0 \r\n 0 \r\n").repeated(5)
                                    << QStringList(5, QStringLiteral("Max 2147483647 0 0")) << true;

    QTest::newRow("empty file") << QByteArray() << QStringList(5, QStringLiteral("-")) << false;
    QTest::newRow("three records") << Record.repeated(3)
                                   << QStringList{QStringLiteral("Fien 1 2 3"), QStringLiteral("Fien 1 2 3"),
                                                   QStringLiteral("Fien 1 2 3"), QStringLiteral("-"), QStringLiteral("-")}
                                   << false;
    // Gijs has a name and one number only; that partial record yields a dash and does not count.
    QTest::newRow("ends inside the second record") << Record + "Gijs\r\n 1 \r\n"
                                                   << QStringList{QStringLiteral("Fien 1 2 3"), QStringLiteral("-"),
                                                                   QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")}
                                                   << false;
    // The first five records are kept, but the extra one makes the file not clean.
    QTest::newRow("more than five records") << FiveRecords + Record << FiveRows << false;
    // A bad field invalidates only its own record, Bob's, at its own position; later records keep
    // theirs.
    QTest::newRow("word in a number field") << QByteArray(FiveRecords).replace(" 4 ", " vier ")
                                            << QStringList{QStringLiteral("Ann 5 1 5"), QStringLiteral("-"),
                                                            QStringLiteral("Cas 3 0 3"), QStringLiteral("Dirk 2 0 2"),
                                                            QStringLiteral("Eva 1 0 1")}
                                            << false;
    // The minus sign makes the field invalid rather than negative.
    QTest::newRow("negative number") << QByteArray(FiveRecords).replace(" 11 ", "-11 ")
                                     << QStringList{QStringLiteral("Ann 5 1 5"), QStringLiteral("-"),
                                                     QStringLiteral("Cas 3 0 3"), QStringLiteral("Dirk 2 0 2"),
                                                     QStringLiteral("Eva 1 0 1")}
                                     << false;
    QTest::newRow("number too large") << QByteArray(FiveRecords).replace(" 11 ", " 2147483648 ")
                                      << QStringList{QStringLiteral("Ann 5 1 5"), QStringLiteral("-"),
                                                      QStringLiteral("Cas 3 0 3"), QStringLiteral("Dirk 2 0 2"),
                                                      QStringLiteral("Eva 1 0 1")}
                                      << false;
    // Removing " 11 " leaves an empty line where Bob's last number was. It reads as invalid, not
    // zero, and Cas still reads correctly at the next position.
    QTest::newRow("empty number field") << QByteArray(FiveRecords).replace(" 11 ", "")
                                        << QStringList{QStringLiteral("Ann 5 1 5"), QStringLiteral("-"),
                                                        QStringLiteral("Cas 3 0 3"), QStringLiteral("Dirk 2 0 2"),
                                                        QStringLiteral("Eva 1 0 1")}
                                        << false;
}

void TestScoreFile::readsRecordsUnderTheReadingRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QFETCH(bool, clean);

    const ScoreFileContent content = parseScoreFile(bytes);
    QCOMPARE(describe(content), rows);
    QCOMPARE(content.clean, clean);
}

void TestScoreFile::writesTheFileByteForByte()
{
    // The expected bytes show that tableOf puts the given number in both right and points with
    // wrong at zero, and that rows it is not given come out like the empty third one.
    BestResultTable table = tableOf({{"Zoë", 11}, {"Jan", 8}, {"", 0}});
    table[1].wrong = 3;
    // The file is written with ë as the single byte 0xEB, CRLF line ends and a space on each side
    // of every number. An empty name still takes its own line.
    const QByteArray expected = "Zo\xeb\r\n 11 \r\n 0 \r\n 11 \r\n"
                                "Jan\r\n 8 \r\n 3 \r\n 8 \r\n"
                                "\r\n 0 \r\n 0 \r\n 0 \r\n"
                                "\r\n 0 \r\n 0 \r\n 0 \r\n"
                                "\r\n 0 \r\n 0 \r\n 0 \r\n";
    const QByteArray bytes = formatScoreFile(table);
    QCOMPARE(bytes, expected);

    const ScoreFileContent readBack = parseScoreFile(bytes);
    QVERIFY(readBack.clean);
    // The table read back must equal the one written, field for field.
    QCOMPARE(readBack.table(), table);
}

// A damaged file may hold bytes the code page leaves undefined (0x8F) and
// control characters in a name. Rewriting the table must give a file that
// reads back as written, or each later rewrite would change it again.
void TestScoreFile::damagedNameWrittenBackReadsTheSame()
{
    // The length 24 is given because the literal holds a NUL byte, which would otherwise end the
    // array there: 9 bytes of name line plus three 5-byte number lines.
    const QByteArray damaged = QByteArray("\x8f\tAn\x00na\r\n 5 \r\n 0 \r\n 5 \r\n", 24) + QByteArray("Jan\r\n 1 \r\n 0 \r\n 1 \r\n").repeated(4);
    const BestResultTable table = parseScoreFile(damaged).table();

    const QByteArray written = formatScoreFile(table);
    // Whatever the reader and writer make of the 0x8F byte, the tab and the NUL, the name written
    // out must be "An na".
    QVERIFY(written.startsWith("An na\r\n"));
    const ScoreFileContent readBack = parseScoreFile(written);
    QVERIFY(readBack.clean);
    // Writing the read-back table again must give identical bytes.
    QCOMPARE(formatScoreFile(readBack.table()), written);
}

void TestScoreFile::storesNamesAsOneField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("ordinary") << "Jan de Wit" << "Jan de Wit";
    QTest::newRow("trailing space") << "Jan " << "Jan ";
    QTest::newRow("accented") << "Zoë" << "Zoë";
    // Tabs, commas and each of CR and LF become one space each, so CR LF becomes two spaces.
    // Leading blanks and separators are removed, and a name left empty becomes vriendje.
    QTest::newRow("inner tab") << "Jan\tPiet" << "Jan Piet";
    QTest::newRow("comma") << "Jan,Piet" << "Jan Piet";
    QTest::newRow("CR LF") << "Jan\r\nPiet" << "Jan  Piet";
    QTest::newRow("lone CR and LF") << "a\rb\nc" << "a b c";
    QTest::newRow("leading spaces and tabs") << " \t Jan" << "Jan";
    QTest::newRow("leading comma") << ", Jan" << "Jan";
    QTest::newRow("only blanks") << " \t " << "vriendje";
    QTest::newRow("only separators") << ",\r\n" << "vriendje";
}

void TestScoreFile::storesNamesAsOneField()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    QCOMPARE(storableName(typed), stored);

    BestResultTable table;
    table[0] = BestResult{storableName(typed), 3, 1, 3};
    const ScoreFileContent readBack = parseScoreFile(formatScoreFile(table));
    QVERIFY(readBack.clean);
    // A clean file has a present first record, so dereferencing it is expected to succeed.
    QCOMPARE(readBack.records[0]->name, stored);
}

void TestScoreFile::ranksResults_data()
{
    QTest::addColumn<QList<int>>("storedPoints"); // rows A to E
    QTest::addColumn<int>("currentScore");
    QTest::addColumn<int>("newPoints");           // row N
    QTest::addColumn<QString>("order");           // empty: the table stays as it was

    QTest::newRow("nothing beats zero") << QList<int>{0, 0, 0, 0, 0} << 0 << 0 << "";
    QTest::newRow("equal to the lowest") << QList<int>{10, 8, 8, 5, 3} << 3 << 3 << "";
    // Entering needs currentScore above the lowest stored points, 4 > 3 here, and E drops out. B
    // and C, both at 8, come out as C then B whenever the table is re-ranked.
    QTest::newRow("one above the lowest") << QList<int>{10, 8, 8, 5, 3} << 4 << 4 << "A C B D N";
    QTest::newRow("bonus does not count for entering") << QList<int>{30, 25, 15, 14, 12} << 10 << 17 << "";
    // currentScore 13 beats the lowest, 12, but the row is placed by its 20 points, between 25 and
    // 15.
    QTest::newRow("entering with the bonus") << QList<int>{30, 25, 15, 14, 12} << 13 << 20 << "A B N C D";
    // The newcomer goes below every row with equal points.
    QTest::newRow("tie in the middle") << QList<int>{10, 8, 8, 5, 3} << 8 << 8 << "A C B N D";
    // Among equal lowest rows, A is the one dropped.
    QTest::newRow("first point over zeros") << QList<int>{0, 0, 0, 0, 0} << 1 << 1 << "N B C D E";
    // Entering re-ranks the whole table by points, not just the new row.
    QTest::newRow("stored out of order") << QList<int>{3, 10, 5, 8, 1} << 2 << 2 << "B D C A N";
}

void TestScoreFile::ranksResults()
{
    QFETCH(QList<int>, storedPoints);
    QFETCH(int, currentScore);
    QFETCH(int, newPoints);
    QFETCH(QString, order);

    BestResultTable table;
    for (int i = 0; i < BestResultCount; ++i)
        table[i] = BestResult{QString(QLatin1Char('A' + i)), i, 0, storedPoints.at(i)};
    const BestResultTable before = table;
    const BestResult candidate{QStringLiteral("N"), 9, 2, newPoints};

    // currentScore decides entry and candidate's points decide placement, as the data rows show.
    const bool entered = enterBestResult(table, currentScore, candidate);
    QCOMPARE(entered, !order.isEmpty());
    if (!entered) {
        // A refused candidate must leave every row untouched.
        QCOMPARE(table, before);
        return;
    }
    QStringList names;
    for (const BestResult &row : table) {
        names << row.name;
        // A name maps back to its stored row by letter: 'C' - 'A' gives index 2.
        const BestResult &original = row.name == QLatin1String("N") ? candidate : before[row.name.at(0).unicode() - 'A'];
        QCOMPARE(row, original); // whole rows move, all four fields
    }
    QCOMPARE(names.join(QLatin1Char(' ')), order);
}

// No widgets are used, so no QApplication is created.
QTEST_GUILESS_MAIN(TestScoreFile)
#include "tst_scorefile.moc"
