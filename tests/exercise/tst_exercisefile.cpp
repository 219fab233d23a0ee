// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/exercisefile.h"
#include "platform/codepage.h"
#include "oddfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes an exercise file whose line n names the word "wN", so a test can
// tell which line was read.
QString writeNumberedFile(const QTemporaryDir &dir, int lineCount, const QByteArray &lineEnd = "\r\n")
{
    // The fixed name vindrel.txt matches the easy exercise file, though only the path is handed to
    // ExerciseFile.
    const QString path = dir.filePath(QStringLiteral("vindrel.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write fixture");
    for (int n = 1; n <= lineCount; ++n)
        file.write(QStringLiteral("\\Beeld\\w%1.gif|w%1|w..|a|b|c|1").arg(n).toLatin1() + lineEnd);
    return path;
}

// Writes the bytes exactly as given, adding no line ends or encoding, so each test fully controls
// separators, marks and byte values.
QString writeBytes(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("oefeningen.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write fixture");
    file.write(bytes);
    return path;
}

int lineNumberOf(const ExerciseFile::Loaded &loaded)
{
    // Drops the leading "w" and parses the rest, so "w13" gives 13; a load without an exercise
    // gives -1, which then shows up in the compared list instead of dereferencing nothing.
    return loaded.exercise ? loaded.exercise->word.mid(1).toInt() : -1;
}

} // namespace

class TestExerciseFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineSequence_data()
    {
        QTest::addColumn<int>("startLine");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("1") << 1 << 10 << QList<int>{4, 7, 10, 13, 16, 19, 22, 25, 28, 31};
        QTest::newRow("50") << 50 << 10 << QList<int>{53, 56, 59, 62, 65, 68, 71, 74, 1, 4};
        QTest::newRow("72") << 72 << 10 << QList<int>{75, 1, 4, 7, 10, 13, 16, 19, 22, 25};
        QTest::newRow("73") << 73 << 3 << QList<int>{1, 4, 7};
        QTest::newRow("74") << 74 << 3 << QList<int>{1, 4, 7};
        QTest::newRow("75") << 75 << 10 << QList<int>{1, 4, 7, 10, 13, 16, 19, 22, 25, 28};
        QTest::newRow("series of 20 from 70")
            << 70 << 20 << QList<int>{73, 1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40, 43, 46, 49, 52, 55};
    }

    void lineSequence()
    {
        QFETCH(int, startLine);
        QFETCH(int, length);
        QFETCH(QList<int>, lines);

        QTemporaryDir dir;
        ExerciseFile exercises;
        // The draw that gives this start line: whole part of (value x 75 + 1).
        exercises.start(writeNumberedFile(dir, 75), (startLine - 1 + 0.5) / 75.0);
        // Drawing the middle of a line's slice keeps rounding away from its edges, e.g. start 50
        // draws 49.5 / 75 = 0.66, and 0.66 × 75 + 1 = 50.5, whose whole part is 50.
        QCOMPARE(exercises.startLine(), startLine);

        QList<int> read;
        for (int i = 0; i < length; ++i)
            read.append(lineNumberOf(exercises.loadNext()));
        QCOMPARE(read, lines);
        // The counter holds the line most recently loaded, not the number of reads: after the
        // twenty reads from 70 it stands at 55.
        QCOMPARE(exercises.lineCounter(), lines.last());
    }

    // Only the draw is checked here, so an empty path is enough; the start line comes from the
    // value alone, before any file is read.
    void startLineAtTheEndsOfTheDraw()
    {
        ExerciseFile exercises;
        exercises.start(QString(), 0.0);
        QCOMPARE(exercises.startLine(), 1);
        exercises.start(QString(), 0.9999999999);
        QCOMPARE(exercises.startLine(), 75);
        exercises.start(QString(), 1.0 / 75.0);
        QCOMPARE(exercises.startLine(), 2);
    }

    void fileChosenByDifficultyInTheCurrentFolder()
    {
        // The folder is only joined into the path and never looked up, so a folder that does not
        // exist still yields a path.
        QCOMPARE(ExerciseFile::pathFor(ExerciseFile::Difficulty::Easy, QStringLiteral("/nergens")),
                 QStringLiteral("/nergens/Data/vindrel.txt"));
        QCOMPARE(ExerciseFile::pathFor(ExerciseFile::Difficulty::Hard, QStringLiteral("/nergens")),
                 QStringLiteral("/nergens/Data/vindrel2.txt"));
    }

    void fieldsTakenAsTheyStand()
    {
        // Fields are not trimmed, the eighth becomes the spelling point, and a ninth is accepted
        // and dropped.
        const auto eight = parseExerciseLine(QStringLiteral("\\Beeld\\vis.gif|vis| v..s |ie|i|ii|2 |extra|meer"));
        QVERIFY(eight);
        QCOMPARE(eight->picturePath, QStringLiteral("\\Beeld\\vis.gif"));
        QCOMPARE(eight->gappedWord, QStringLiteral(" v..s "));
        QCOMPARE(eight->choices[2], QStringLiteral("ii"));
        // "2 " is not "2": no choice ever equals it.
        QCOMPARE(eight->rightChoice, QStringLiteral("2 "));
        QVERIFY(!eight->rightChoiceNumber());
        QCOMPARE(eight->spellingPoint, QStringLiteral("extra"));

        // Seven fields are enough even when six are empty; with no eighth field the spelling point
        // is empty.
        const auto empties = parseExerciseLine(QStringLiteral("||||||3"));
        QVERIFY(empties);
        QCOMPARE(empties->word, QString());
        QCOMPARE(empties->rightChoiceNumber(), 3);
        QCOMPARE(empties->spellingPoint, QString());

        // Six fields are one too few, so the line gives no exercise at all.
        QVERIFY(!parseExerciseLine(QStringLiteral("a|b|c|d|e|f")));
    }

    void windows1252AndEveryLineEnd()
    {
        QTemporaryDir dir;
        // Line 1 ends in LF, line 2 in CR, line 3 in CR LF; line 4 carries ë and €.
        const QByteArray bytes = "a|1|x|a|b|c|1\nb|2|x|a|b|c|1\rc|3|x|a|b|c|1\r\n\\Beeld\\ko\xEB.gif|co\xEB\x80|x|a|b|c|1\r\n";
        ExerciseFile exercises;
        exercises.start(writeBytes(dir, bytes), 0.0); // start line 1: reads line 4 first
        const ExerciseFile::Loaded loaded = exercises.loadNext();
        QVERIFY(loaded.exercise);
        // Windows-1252 maps 0xEB to ë and 0x80 to the euro sign, which Latin-1 would not.
        QCOMPARE(loaded.exercise->picturePath, QStringLiteral("\\Beeld\\ko\u00EB.gif"));
        QCOMPARE(loaded.exercise->word, QStringLiteral("co\u00EB\u20AC"));
    }

    // A list saved by a modern editor reads as it was written; everything
    // else stays Windows-1252.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("fileStart");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QString>("read");
        QTest::newRow("Windows-1252") << QByteArray() << QByteArray("zee\xEBn") << QStringLiteral("zee\u00EBn");
        QTest::newRow("UTF-8") << QByteArray() << QByteArray("zee\xC3\xABn") << QStringLiteral("zee\u00EBn");
        QTest::newRow("UTF-8 with its byte-order mark")
            << QByteArray("\xEF\xBB\xBF") << QByteArray("zee\xC3\xABn") << QStringLiteral("zee\u00EBn");
        // A line pasted from an older list spoils only itself.
        QTest::newRow("UTF-8 beside a Windows-1252 line")
            << QByteArray("caf\xE9") << QByteArray("zee\xC3\xABn") << QStringLiteral("zee\u00EBn");
        QTest::newRow("a Windows-1252 line beside UTF-8")
            << QByteArray("caf\xC3\xA9") << QByteArray("zee\xEBn") << QStringLiteral("zee\u00EBn");
        QTest::newRow("UTF-16, little end first, with its byte-order mark")
            << QByteArray("\xFF\xFE") << QByteArray("zee\xEBn") << QStringLiteral("zee\u00EBn");
        QTest::newRow("UTF-16, big end first, with its byte-order mark")
            << QByteArray("\xFE\xFF") << QByteArray("zee\xEBn") << QStringLiteral("zee\u00EBn");
        QTest::newRow("UTF-16, little end first, without a mark") << QByteArray() << QByteArray("zee\xEBn") << QStringLiteral("zee\u00EBn");
        QTest::newRow("ASCII") << QByteArray() << QByteArray("zeeen") << QStringLiteral("zeeen");
    }

    void encodings()
    {
        QFETCH(QByteArray, fileStart);
        QFETCH(QByteArray, word);
        QFETCH(QString, read);

        QTemporaryDir dir;
        ExerciseFile exercises;
        QByteArray bytes = fileStart + "\n2\n3\nb|" + word + "|x|a|b|c|1\n";
        // UTF-16: the text after the mark, two bytes a character.
        if (QByteArrayView(QTest::currentDataTag()).contains("UTF-16")) {
            // The bytes after the mark are taken one character per byte, then rewritten as
            // two-byte units in the mark's order; without a mark the row is written little end
            // first.
            const QString text = QString::fromLatin1(bytes.sliced(fileStart.size()));
            const bool big = fileStart.startsWith("\xFE");
            bytes = fileStart;
            for (const QChar c : text) {
                // E.g. ë (0xEB) becomes EB 00 little end first and 00 EB big end first.
                const char pair[] = {char(big ? c.unicode() >> 8 : c.unicode() & 0xFF), char(big ? c.unicode() & 0xFF : c.unicode() >> 8)};
                bytes.append(pair, 2);
            }
        }
        exercises.start(writeBytes(dir, bytes), 0.0);
        const ExerciseFile::Loaded loaded = exercises.loadNext();
        QVERIFY(loaded.exercise);
        QCOMPARE(loaded.exercise->word, read);
    }

    void badData_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("problemMentions");
        // The missing file is never written, so only the path exists, inside the temporary folder.
        QTest::newRow("missing file") << QByteArray() << false << QStringLiteral("ontbreekt");
        QTest::newRow("too short") << QByteArray("a|b|c|d|e|f|1\r\n") << true << QStringLiteral("regel 4 ontbreekt");
        QTest::newRow("six fields") << QByteArray("x\r\nx\r\nx\r\na|b|c|d|e|f\r\n") << true << QStringLiteral("Regel 4");
        QTest::newRow("answer not 1 to 3") << QByteArray("x\r\nx\r\nx\r\na|b|c|d|e|f|4\r\n") << true << QStringLiteral("\"4\"");
        QTest::newRow("answer with a space") << QByteArray("x\r\nx\r\nx\r\na|b|c|d|e|f|2 \r\n") << true << QStringLiteral("\"2 \"");
        // An existing file of no bytes is reported as too short rather than missing.
        QTest::newRow("empty file") << QByteArray() << true << QStringLiteral("te kort");
    }

    void badData()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fileExists);
        QFETCH(QString, problemMentions);

        QTemporaryDir dir;
        // A missing file still needs a path, so it gets the exercise file's name without being
        // created.
        const QString path = fileExists ? writeBytes(dir, bytes) : dir.filePath(QStringLiteral("vindrel.txt"));
        ExerciseFile exercises;
        exercises.start(path, 0.0);
        const ExerciseFile::Loaded loaded = exercises.loadNext();
        QVERIFY(!loaded.exercise);
        QVERIFY2(loaded.problem.contains(problemMentions), qPrintable(loaded.problem));
        // Every problem names the file, so a user can tell which file to repair.
        QVERIFY2(loaded.problem.contains(QFileInfo(path).fileName()), qPrintable(loaded.problem));
    }

    // Neither waits for a pipe nor reads without end, and says what stands there.
    void whatIsNoExerciseFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("problemMentions");
        QTest::newRow("a pipe") << QStringLiteral("pipe") << QStringLiteral("is geen gewoon bestand maar een pijp (FIFO)");
        QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("is geen gewoon bestand maar een map");
        QTest::newRow("a link to /dev/zero") << QStringLiteral("zeros") << QStringLiteral("is geen gewoon bestand maar een apparaat");
        QTest::newRow("far too large") << QStringLiteral("large") << QStringLiteral("is groter dan 1 MB");
    }

    void whatIsNoExerciseFile()
    {
        QFETCH(QString, what);
        QFETCH(QString, problemMentions);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vindrel.txt"));
        // The size applies to the large case: one byte over the limit, the smallest file that must
        // be refused.
        const testsupport::ThingInTheWay thing(what, path, ExerciseFile::LargestFileBytes + 1);
        QVERIFY(thing.isValid());

        ExerciseFile exercises;
        exercises.start(path, 0.0);
        const ExerciseFile::Loaded loaded = exercises.loadNext();
        QVERIFY(!loaded.exercise);
        // The path is shown with native separators, quoted inside the Dutch sentence, with the
        // row's reason after it.
        QCOMPARE(loaded.problem, QStringLiteral("Het oefenbestand \"%1\" %2.").arg(QDir::toNativeSeparators(path), problemMentions));
        QVERIFY2(!thing.heldSomeoneUp(), "waited on the pipe");
    }
};

// The tests only read files and parse lines, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestExerciseFile)
#include "tst_exercisefile.moc"
