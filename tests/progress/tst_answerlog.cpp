// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "childprocess.h"
#include "fakeservices.h"
#include "scorefixtures.h"
#include "oddfiles.h"
#include "progress/answerlog.h"
#include "progress/answerrecorder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/file.h>
#include <sys/stat.h>

using Outcome = AnswerRecord::Outcome;

// Tests of the answer log, one CSV line per answer. They cover how a line is written and read
// back, and how appending and removing keep the file whole when writers are killed, run side by
// side or meet a full disk. They also cover a path or lock that is no regular file or is held
// elsewhere, the modes left on the files, and how much of a huge log is read.
class TestAnswerLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void writesOneLinePerAnswer_data();
    void writesOneLinePerAnswer();
    void readsOnlyWholeAnswers();
    void appendStartsWithTheHeaderAndMendsATornLine();
    void reportsALogThatCannotBeWritten();
    void killedWriterNeverLeavesATornLine();
    void twoWritersLoseNoAnswer();
    void removesOnlyThatChildsAnswers();
    void removingWhileAnotherCopyWritesLosesNothing();
    void keepsAWholeLastAnswerAndTheLineEnds_data();
    void keepsAWholeLastAnswerAndTheLineEnds();
    void removingKeepsAnotherChildsLastAnswer();
    void fullDiskLeavesTheLogAsItWas_data();
    void fullDiskLeavesTheLogAsItWas();
    void neitherWaitsForNorWritesThroughWhatIsNoFile_data();
    void neitherWaitsForNorWritesThroughWhatIsNoFile();
    void lockHeldElsewhereHoldsUpOneAnswerOnly();
    void logAndFolderAreForTheirOwnerOnly();
    void readsOnlyTheNewestPartOfAHugeLog();

private:
    // The log sits in a "Vindrel" folder that a fresh temporary folder lacks, so the first append
    // has to make it.
    QString logPath() const { return m_folder->filePath(QStringLiteral("Vindrel/antwoorden.csv")); }

    // init makes this anew before each test function and each data row, so no test sees another's
    // log.
    std::unique_ptr<QTemporaryDir> m_folder;
};

namespace {

// The first line of every log that append starts. Its eight column names match the eight fields of
// each answer line.
const QByteArray Header = "tijdstip,naam,niveau,woord,spellingpunt,gekozen,uitkomst,seconden\n";

// Everything but name, word and outcome is fixed, so the tests tell answers apart by their words.
AnswerRecord answer(const QString &name, const QString &word, Outcome outcome = Outcome::Right)
{
    return AnswerRecord{QDate(2026, 12, 14), QTime(9, 5, 30), name, QStringLiteral("gemakkelijk"), word, QStringLiteral("ee/e"),
                        QStringLiteral("ee"), outcome, 3.5};
}

// The words of name's answers, in the order of the file.
QStringList wordsOf(const QList<AnswerRecord> &answers, const QString &name)
{
    QStringList words;
    for (const AnswerRecord &answer : answers) {
        // Names are compared exactly, case included, so a name that differs only in case counts as
        // another child.
        if (answer.name == name)
            words << answer.word;
    }
    return words;
}

// The words answerwriter gives its answers: "1", "2" and so on. Comparing a child's words with
// this list shows that none is missing, doubled or out of order; a count of zero gives an empty
// list.
QStringList numbersUpTo(int count)
{
    QStringList numbers;
    for (int i = 1; i <= count; ++i)
        numbers << QString::number(i);
    return numbers;
}

} // namespace

void TestAnswerLog::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

// Each row gives an answer, the exact line written for it, and the name read back. The name read
// back differs from the one given only where writing changes it.
void TestAnswerLog::writesOneLinePerAnswer_data()
{
    QTest::addColumn<AnswerRecord>("answer");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("nameReadBack");

    const QDate day(2026, 12, 14);
    QTest::newRow("right")
        << AnswerRecord{day, QTime(9, 5, 30), QStringLiteral("Daan"), QStringLiteral("gemakkelijk"), QStringLiteral("beer"), QStringLiteral("ee/e"),
                        QStringLiteral("ee"), Outcome::Right, 3.2}
        << QByteArray("2026-12-14T09:05:30,Daan,gemakkelijk,beer,ee/e,ee,goed,3.2\n") << QStringLiteral("Daan");
    // Whole seconds still get one decimal: 7 is written "7.0".
    QTest::newRow("wrong")
        << AnswerRecord{day, QTime(14, 0), QStringLiteral("Daan"), QStringLiteral("moeilijk"), QStringLiteral("mei"), QStringLiteral("ei/ij"),
                        QStringLiteral("ij"), Outcome::Wrong, 7}
        << QByteArray("2026-12-14T14:00:00,Daan,moeilijk,mei,ei/ij,ij,fout,7.0\n") << QStringLiteral("Daan");
    // Seconds are rounded to one decimal, so 1.24 gives "1.2", and an answer with no choice leaves
    // an empty field.
    QTest::newRow("none chosen")
        << AnswerRecord{day, QTime(14, 0), QStringLiteral("Daan"), QStringLiteral("gemakkelijk"), QStringLiteral("hond"), QStringLiteral("d/t einde"),
                        QString(), Outcome::Wrong, 1.24}
        << QByteArray("2026-12-14T14:00:00,Daan,gemakkelijk,hond,d/t einde,,fout,1.2\n") << QStringLiteral("Daan");
    // A time-out is written "tijd om", and the name's accented letter as UTF-8.
    QTest::newRow("time-out")
        << AnswerRecord{day, QTime(8, 1, 2), QStringLiteral("Zoë"), QStringLiteral("gemakkelijk"), QStringLiteral("kaas"), QStringLiteral("aa/a"),
                        QString(), Outcome::TimeUp, 10}
        << QByteArray("2026-12-14T08:01:02,Zo\xc3\xab,gemakkelijk,kaas,aa/a,,tijd om,10.0\n") << QStringLiteral("Zoë");
    // A comma in a field puts the whole field in double quotes.
    QTest::newRow("comma")
        << AnswerRecord{day, QTime(8, 0), QStringLiteral("Anna, Bo"), QStringLiteral("gemakkelijk"), QStringLiteral("kaas"), QStringLiteral("aa/a"),
                        QStringLiteral("aa"), Outcome::Right, 2}
        << QByteArray("2026-12-14T08:00:00,\"Anna, Bo\",gemakkelijk,kaas,aa/a,aa,goed,2.0\n") << QStringLiteral("Anna, Bo");
    // Quotes inside a quoted field are doubled.
    QTest::newRow("comma and quote")
        << AnswerRecord{day, QTime(8, 0), QStringLiteral("Anna, \"Annie\""), QStringLiteral("gemakkelijk"), QStringLiteral("kaas"), QStringLiteral("aa/a"),
                        QStringLiteral("aa"), Outcome::Right, 2}
        << QByteArray("2026-12-14T08:00:00,\"Anna, \"\"Annie\"\"\",gemakkelijk,kaas,aa/a,aa,goed,2.0\n")
        << QStringLiteral("Anna, \"Annie\"");
    // The carriage return and the line feed each become a space. "Jan\r\nPiet" is therefore
    // written and read back as "Jan  Piet", with two spaces.
    QTest::newRow("line break")
        << AnswerRecord{day, QTime(8, 0), QStringLiteral("Jan\r\nPiet"), QStringLiteral("gemakkelijk"), QStringLiteral("kaas"), QStringLiteral("aa/a"),
                        QStringLiteral("aa"), Outcome::Right, 2}
        << QByteArray("2026-12-14T08:00:00,Jan  Piet,gemakkelijk,kaas,aa/a,aa,goed,2.0\n") << QStringLiteral("Jan  Piet");
    // A spreadsheet would run these as formulas: they are marked, and read back as written.
    QTest::newRow("formula as a name")
        << AnswerRecord{day, QTime(8, 0), QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("gemakkelijk"), QStringLiteral("kaas"), QStringLiteral("aa/a"),
                        QStringLiteral("aa"), Outcome::Right, 2}
        << QByteArray("2026-12-14T08:00:00,\"'=HYPERLINK(\"\"x\"\")\",gemakkelijk,kaas,aa/a,aa,goed,2.0\n")
        << QStringLiteral("=HYPERLINK(\"x\")");
    // A field starting with +, -, @ or a tab gets an apostrophe in front, in every column and not
    // only the name. Reading drops it again, as the name read back shows.
    QTest::newRow("plus, minus, at and tab, a list's name as a formula")
        << AnswerRecord{day, QTime(8, 0), QStringLiteral("+31 6"), QStringLiteral("=lijst van juf"), QStringLiteral("@kaas"), QStringLiteral("-ig/-lijk"),
                        QStringLiteral("\tig"), Outcome::Right, 2}
        << QByteArray("2026-12-14T08:00:00,'+31 6,'=lijst van juf,'@kaas,'-ig/-lijk,'\tig,goed,2.0\n") << QStringLiteral("+31 6");
    // An apostrophe followed by no such sign is left alone, so "'t Hart" is written as it is.
    QTest::newRow("apostrophe of a name")
        << AnswerRecord{day, QTime(8, 0), QStringLiteral("'t Hart"), QStringLiteral("gemakkelijk"), QStringLiteral("kaas"), QStringLiteral("aa/a"),
                        QStringLiteral("aa"), Outcome::Right, 2}
        << QByteArray("2026-12-14T08:00:00,'t Hart,gemakkelijk,kaas,aa/a,aa,goed,2.0\n") << QStringLiteral("'t Hart");
    // A run of apostrophes before such a sign gets one more: "'=1+1" is written "''=1+1" and "''-"
    // becomes "'''-". Reading takes one off.
    QTest::newRow("apostrophes before a formula")
        << AnswerRecord{day, QTime(8, 0), QStringLiteral("'=1+1"), QStringLiteral("gemakkelijk"), QStringLiteral("''-"), QStringLiteral("aa/a"),
                        QStringLiteral("aa"), Outcome::Right, 2}
        << QByteArray("2026-12-14T08:00:00,''=1+1,gemakkelijk,'''-,aa/a,aa,goed,2.0\n") << QStringLiteral("'=1+1");
    // An empty spelling point is written as an empty field.
    QTest::newRow("no spelling point")
        << AnswerRecord{day, QTime(8, 0), QStringLiteral("Daan"), QStringLiteral("gemakkelijk"), QStringLiteral("kaas"), QString(),
                        QStringLiteral("aa"), Outcome::Right, 2}
        << QByteArray("2026-12-14T08:00:00,Daan,gemakkelijk,kaas,,aa,goed,2.0\n") << QStringLiteral("Daan");
    // A word list's name stands where the two files' levels stand.
    QTest::newRow("list")
        << AnswerRecord{day, QTime(8, 0), QStringLiteral("Daan"), QStringLiteral("Dieren op de boerderij"), QStringLiteral("koe"),
                        QStringLiteral("oe"), QStringLiteral("oe"), Outcome::Right, 2}
        << QByteArray("2026-12-14T08:00:00,Daan,Dieren op de boerderij,koe,oe,oe,goed,2.0\n") << QStringLiteral("Daan");
    // A list name in the level column is quoted, with its quotes doubled, like any other field.
    QTest::newRow("list with a comma and a quote")
        << AnswerRecord{day, QTime(8, 0), QStringLiteral("Daan"), QStringLiteral("Week 12, \"thuis\""), QStringLiteral("koe"),
                        QStringLiteral("oe"), QStringLiteral("oe"), Outcome::Right, 2}
        << QByteArray("2026-12-14T08:00:00,Daan,\"Week 12, \"\"thuis\"\"\",koe,oe,oe,goed,2.0\n") << QStringLiteral("Daan");
}

void TestAnswerLog::writesOneLinePerAnswer()
{
    QFETCH(AnswerRecord, answer);
    QFETCH(QByteArray, line);
    QFETCH(QString, nameReadBack);

    // formatAnswerLine gives the whole line, its '\n' included.
    QCOMPARE(formatAnswerLine(answer), line);

    AnswerRecord expected = answer;
    expected.name = nameReadBack;
    // The seconds expected back are those in the line, not in the record, because writing rounds:
    // 1.24 comes back as 1.2.
    expected.seconds = line.sliced(line.lastIndexOf(',') + 1).trimmed().toDouble();
    // parseAnswerLine takes a line without its line end.
    QCOMPARE(parseAnswerLine(line.chopped(1)), std::optional<AnswerRecord>(expected));

    const AnswerLog log(logPath());
    QVERIFY(log.append(answer));
    // Appending to a log that does not exist yet makes the folder and the file, and writes the
    // header first.
    QCOMPARE(readBytes(logPath()), Header + line);
}

// Of the lines after the header, only four are whole answers. They are "1", "2" with a CR LF end,
// "3" with a quoted name, and "4" with an unknown list's name as its level. The skipped lines have
// a wrong field count, an impossible date, a letter in the year, an unknown outcome, unreadable
// seconds, stray or unclosed quotes, or no line end. None of them stops the lines after it from
// being read.
void TestAnswerLog::readsOnlyWholeAnswers()
{
    const QByteArray bytes = Header
        + "2026-12-14T09:00:00,A,gemakkelijk,1,aa/a,aa,goed,1.0\n"
          "2026-12-14T09:00:00,A,gemakkelijk,broken quote,aa/a,\"aa,goed,1.0\n"
          "2026-12-14T09:00:00,A,gemakkelijk,seven fields,aa/a,aa,goed\n"
          "2026-12-14T09:00:00,A,gemakkelijk,nine fields,aa/a,aa,goed,1.0,x\n"
          "2026-12-32T09:00:00,A,gemakkelijk,bad date,aa/a,aa,goed,1.0\n"
          "2O26-12-14T09:00:00,A,gemakkelijk,letter in the year,aa/a,aa,goed,1.0\n"
          "2026-12-14T09:00:00,A,gemakkelijk,bad outcome,aa/a,aa,half,1.0\n"
          "2026-12-14T09:00:00,A,gemakkelijk,bad seconds,aa/a,aa,goed,kort\n"
          "2026-12-14T09:00:00,A,gemakkelijk,stray \"quote,aa/a,aa,goed,1.0\n"
          "2026-12-14T09:00:00,A,gemakkelijk,2,aa/a,aa,goed,1.0\r\n"
          "2026-12-14T09:00:00,\"A\",gemakkelijk,3,aa/a,aa,goed,1.0\n"
          "2026-12-14T09:00:00,A,een lijst van vroeger,4,aa/a,aa,goed,1.0\n"
          "2026-12-14T09:00:00,A,gemakkelijk,torn,aa/a,a";
    const AnswerLog log(logPath());
    // Reading a log that does not exist gives no answers.
    QVERIFY(log.read().isEmpty());
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("Vindrel"))));
    writeBytes(logPath(), bytes);
    QCOMPARE(wordsOf(log.read(), QStringLiteral("A")), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
}

void TestAnswerLog::appendStartsWithTheHeaderAndMendsATornLine()
{
    const AnswerLog log(logPath());
    QVERIFY(log.append(answer(QStringLiteral("A"), QStringLiteral("1"))));
    QVERIFY(log.append(answer(QStringLiteral("A"), QStringLiteral("2"))));
    const QByteArray twoAnswers = readBytes(logPath());
    // Two answers after the header make three line ends.
    QCOMPARE(twoAnswers.count('\n'), 3);
    QVERIFY(twoAnswers.startsWith(Header));

    // Half a line, as a writer killed mid-line leaves it.
    QFile file(logPath());
    QVERIFY(file.open(QIODevice::Append));
    QVERIFY(file.write("2026-12-14T09:05:30,A,gemakk") > 0);
    file.close();
    // The half line is not read as an answer.
    QCOMPARE(wordsOf(log.read(), QStringLiteral("A")), QStringList({QStringLiteral("1"), QStringLiteral("2")}));

    QVERIFY(log.append(answer(QStringLiteral("A"), QStringLiteral("3"))));
    // Append cuts the half line off before writing. The file becomes the two answers plus the new
    // one, with none of the torn bytes left.
    QCOMPARE(readBytes(logPath()), twoAnswers + formatAnswerLine(answer(QStringLiteral("A"), QStringLiteral("3"))));

    // A file that holds nothing but half a line starts again with the header.
    writeBytes(logPath(), "tijdstip,naam,niv");
    // Here even the header is torn, and append writes the file anew: header, then one answer.
    QVERIFY(log.append(answer(QStringLiteral("A"), QStringLiteral("4"))));
    QCOMPARE(readBytes(logPath()), Header + formatAnswerLine(answer(QStringLiteral("A"), QStringLiteral("4"))));
}

void TestAnswerLog::reportsALogThatCannotBeWritten()
{
    // The data folder's place is taken by a file.
    writeBytes(m_folder->filePath(QStringLiteral("Vindrel")), "not a folder");
    const AnswerLog log(logPath());
    // With a file where the folder should be, append and removeName report failure and read
    // returns no answers.
    QVERIFY(!log.append(answer(QStringLiteral("A"), QStringLiteral("1"))));
    QVERIFY(log.read().isEmpty());
    QVERIFY(!log.removeName(QStringLiteral("A")));
}

void TestAnswerLog::killedWriterNeverLeavesATornLine()
{
    const AnswerLog log(logPath());
    // Fifteen writers, each killed in turn, all write to the same log.
    constexpr int Kills = 15;
    // Far more than a writer writes before the kill reaches it, however busy
    // the machine: the kill lands in its stream of answers, never after it.
    constexpr int Count = 100000;
    for (int round = 1; round <= Kills; ++round) {
        const QString name = QStringLiteral("K%1").arg(round);
        // The writer tells after 1 to 199 answers, since the upper bound is exclusive, so each
        // round's kill lands at a different point.
        const int told = QRandomGenerator::global()->bounded(1, 200);
        QProcess writer;
        testsupport::endWithTheTest(writer);
        writer.start(QStringLiteral(ANSWERWRITER_PATH), {logPath(), name, QString::number(Count), QString::number(told)});
        // Waits for the writer's line saying that many answers are written. If the line never
        // comes, the writer's standard error shows why.
        QVERIFY2(writer.waitForReadyRead(testsupport::HelperWaitMilliseconds), writer.readAllStandardError().constData());
        // kill sends SIGKILL, so the writer cannot finish the answer it is in the middle of.
        writer.kill();
        QVERIFY(writer.waitForFinished());
        // A crash exit shows the writer was killed before writing all its answers.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        // Every writer's answers stand one after the other, none missing:
        // at least those it told of, and at most its last, unfinished one is gone.
        const QList<AnswerRecord> answers = log.read();
        // Every earlier writer is checked again. A later kill, or the mending after it, must never
        // cost another writer's answers.
        for (int earlier = 1; earlier <= round; ++earlier) {
            const QStringList words = wordsOf(answers, QStringLiteral("K%1").arg(earlier));
            QCOMPARE(words, numbersUpTo(words.size()));
        }
        // At least the answers the writer told of are there.
        QVERIFY2(wordsOf(answers, name).size() >= told, qPrintable(QStringLiteral("round %1").arg(round)));
    }

    // The next answer mends whatever the last writer left; then every line is whole.
    QVERIFY(log.append(answer(QStringLiteral("N"), QStringLiteral("1"))));
    const QByteArray bytes = readBytes(logPath());
    QVERIFY(bytes.startsWith(Header));
    // Every line but the header reads as an answer, so no line is left torn.
    QCOMPARE(log.read().size(), bytes.count('\n') - 1);
}

// Two writers of 300 answers each append at once to the same log, which does not exist yet.
void TestAnswerLog::twoWritersLoseNoAnswer()
{
    constexpr int Count = 300;
    QProcess first;
    QProcess second;
    testsupport::endWithTheTest(first);
    testsupport::endWithTheTest(second);
    // Their error output goes to the test's own, so a failed write shows its reason.
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(QStringLiteral(ANSWERWRITER_PATH), {logPath(), QStringLiteral("Eerste"), QString::number(Count)});
    second.start(QStringLiteral(ANSWERWRITER_PATH), {logPath(), QStringLiteral("Tweede"), QString::number(Count)});
    QVERIFY(first.waitForFinished(testsupport::HelperWaitMilliseconds));
    QVERIFY(second.waitForFinished(testsupport::HelperWaitMilliseconds));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    const QByteArray bytes = readBytes(logPath());
    // Only one of them writes the header, though both started with no log.
    QCOMPARE(bytes.count(Header), 1);
    const QList<AnswerRecord> answers = AnswerLog(logPath()).read();
    // Each writer's answers are all there in its own order, however the two interleave.
    QCOMPARE(answers.size(), 2 * Count);
    QCOMPARE(wordsOf(answers, QStringLiteral("Eerste")), numbersUpTo(Count));
    QCOMPARE(wordsOf(answers, QStringLiteral("Tweede")), numbersUpTo(Count));
}

// A name that differs only by case, or is only the start of the name, belongs to another child. A
// line that cannot be read is kept as it stands.
void TestAnswerLog::removesOnlyThatChildsAnswers()
{
    const QByteArray a1 = formatAnswerLine(answer(QStringLiteral("Anna, \"Annie\""), QStringLiteral("1")));
    const QByteArray a2 = formatAnswerLine(answer(QStringLiteral("Anna, \"Annie\""), QStringLiteral("2"), Outcome::TimeUp));
    const QByteArray b1 = formatAnswerLine(answer(QStringLiteral("Anna"), QStringLiteral("1")));
    const QByteArray b2 = formatAnswerLine(answer(QStringLiteral("anna, \"annie\""), QStringLiteral("2")));
    const QByteArray unreadable = "2026-12-14T09:00:00,A,gemakkelijk,?,aa/a,aa,half,1.0\n";
    const AnswerLog log(logPath());
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("Vindrel"))));
    writeBytes(logPath(), Header + a1 + b1 + unreadable + a2 + b2);

    QVERIFY(log.removeName(QStringLiteral("Anna, \"Annie\"")));
    // The other lines keep their bytes and their order.
    QCOMPARE(readBytes(logPath()), Header + b1 + unreadable + b2);
    // Removing a name that has no answers succeeds and changes nothing.
    QVERIFY(log.removeName(QStringLiteral("nobody")));
    QCOMPARE(readBytes(logPath()), Header + b1 + unreadable + b2);
}

void TestAnswerLog::removingWhileAnotherCopyWritesLosesNothing()
{
    constexpr int Count = 400;
    const AnswerLog log(logPath());
    // Fifty answers of the child to be removed, written before the other copy starts.
    for (int i = 1; i <= 50; ++i)
        QVERIFY(log.append(answer(QStringLiteral("Weg"), QString::number(i))));

    QProcess writer;
    testsupport::endWithTheTest(writer);
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QStringLiteral(ANSWERWRITER_PATH), {logPath(), QStringLiteral("Blijft"), QString::number(Count)});
    QVERIFY(writer.waitForStarted());
    // Removing again and again while the other copy appends: a removal that
    // read the file before an append and replaced it after would drop that answer.
    // The pause leaves the other copy its turns.
    while (writer.state() == QProcess::Running) {
        QVERIFY(log.removeName(QStringLiteral("Weg")));
        // An answer goes back in each time, so the next removal has something to remove.
        QVERIFY(log.append(answer(QStringLiteral("Weg"), QStringLiteral("x"))));
        QTest::qWait(20);
    }
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 0);
    // A last removal, once the writer is done, leaves only the writer's answers.
    QVERIFY(log.removeName(QStringLiteral("Weg")));

    const QList<AnswerRecord> answers = log.read();
    QCOMPARE(wordsOf(answers, QStringLiteral("Blijft")), numbersUpTo(Count));
    // Only the 400 answers of the other copy remain, so no removal lost one.
    QCOMPARE(answers.size(), Count);
}

void TestAnswerLog::keepsAWholeLastAnswerAndTheLineEnds_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("afterwards"); // the new answer's line follows, with the same line end

    const QByteArray a1 = formatAnswerLine(answer(QStringLiteral("A"), QStringLiteral("1")));
    const QByteArray a2 = formatAnswerLine(answer(QStringLiteral("A"), QStringLiteral("2")));
    // Replaces a line's '\n' with the given end.
    const auto ended = [](const QByteArray &line, const char *end) { return line.chopped(1) + end; };
    const QByteArray crLf = ended(Header, "\r\n") + ended(a1, "\r\n");
    const QByteArray cr = ended(Header, "\r") + ended(a1, "\r");
    // A last answer missing its end is kept, and append gives it its '\n' before the new line.
    QTest::newRow("LF, the last answer without its line end") << Header + a1 + a2.chopped(1) << Header + a1 + a2;
    QTest::newRow("CR LF") << crLf + ended(a2, "\r\n") << crLf + ended(a2, "\r\n");
    // In a CR LF file, the missing end is written as CR LF.
    QTest::newRow("CR LF, the last answer without its line end") << crLf + a2.chopped(1) << crLf + ended(a2, "\r\n");
    QTest::newRow("CR only") << cr + ended(a2, "\r") << cr + ended(a2, "\r");
    QTest::newRow("CR only, the last answer without its line end") << cr + a2.chopped(1) << cr + ended(a2, "\r");
    // In a CR-only file, a torn last line is dropped and never read.
    QTest::newRow("CR only, a torn last line") << cr + a2.first(30) << cr;
    // A file with answers but no header gets no header added.
    QTest::newRow("no header, one answer without its line end") << a1.chopped(1) << a1;
}

void TestAnswerLog::keepsAWholeLastAnswerAndTheLineEnds()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, afterwards);

    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("Vindrel"))));
    writeBytes(logPath(), stored);
    const AnswerLog log(logPath());
    const QStringList before = wordsOf(log.read(), QStringLiteral("A"));
    // Reading the stored file gives the same answers as the expected file. A kept last answer is
    // therefore read already before the append.
    QCOMPARE(before, wordsOf(parseAnswerLog(afterwards), QStringLiteral("A")));
    QVERIFY(!before.isEmpty());

    QVERIFY(log.append(answer(QStringLiteral("A"), QStringLiteral("n"))));
    QByteArray line = formatAnswerLine(answer(QStringLiteral("A"), QStringLiteral("n")));
    // The new line takes the file's own line end: CR LF, CR alone, or '\n'.
    if (afterwards.endsWith("\r\n"))
        line = line.chopped(1) + "\r\n";
    else if (afterwards.endsWith('\r'))
        line = line.chopped(1) + '\r';
    QCOMPARE(readBytes(logPath()), afterwards + line);
    QCOMPARE(wordsOf(log.read(), QStringLiteral("A")), before + QStringList{QStringLiteral("n")});
}

void TestAnswerLog::removingKeepsAnotherChildsLastAnswer()
{
    const QByteArray a1 = formatAnswerLine(answer(QStringLiteral("A"), QStringLiteral("1")));
    const QByteArray b1 = formatAnswerLine(answer(QStringLiteral("B"), QStringLiteral("1")));
    const QByteArray b2 = formatAnswerLine(answer(QStringLiteral("B"), QStringLiteral("2")));
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("Vindrel"))));
    const AnswerLog log(logPath());

    // B's last answer lacks its end; removal keeps it and writes it with a '\n'.
    writeBytes(logPath(), Header + b1 + a1 + b2.chopped(1));
    QVERIFY(log.removeName(QStringLiteral("A")));
    QCOMPARE(readBytes(logPath()), Header + b1 + b2);

    // Turns every '\n' into a CR.
    const auto crOnly = [](QByteArray bytes) { return bytes.replace('\n', '\r'); };
    writeBytes(logPath(), crOnly(Header + a1 + b1 + a1 + b2));
    QVERIFY(log.removeName(QStringLiteral("A")));
    // A CR-only file stays CR-only after a removal, and both of B's answers still read.
    QCOMPARE(readBytes(logPath()), crOnly(Header + b1 + b2));
    QCOMPARE(wordsOf(log.read(), QStringLiteral("B")), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}

void TestAnswerLog::fullDiskLeavesTheLogAsItWas_data()
{
    // The test runs once for appending and once for removing.
    QTest::addColumn<bool>("removing");
    QTest::newRow("an answer added") << false;
    QTest::newRow("a child's answers removed") << true;
}

void TestAnswerLog::fullDiskLeavesTheLogAsItWas()
{
    QFETCH(bool, removing);
    const AnswerLog log(logPath());
    // Thirty answers for each of two children, so removing one child halves the file.
    for (int i = 1; i <= 30; ++i) {
        QVERIFY(log.append(answer(QStringLiteral("Weg"), QString::number(i))));
        QVERIFY(log.append(answer(QStringLiteral("Blijft"), QString::number(i))));
    }
    const QByteArray before = readBytes(logPath());
    // Room for a few bytes more, not for one more answer; a removal writes a
    // new file of half the size, with room for a quarter.
    const qint64 room = removing ? before.size() / 4 : before.size() + 10;

    QProcess writer;
    testsupport::endWithTheTestOnAFullDisk(writer, rlim_t(room));
    // The writer runs as its own process: with --remove for the removal, otherwise adding one
    // answer of a new child.
    writer.start(QStringLiteral(ANSWERWRITER_PATH), removing ? QStringList{QStringLiteral("--remove"), logPath(), QStringLiteral("Weg")}
                                                            : QStringList{logPath(), QStringLiteral("Nieuw"), QStringLiteral("1")});
    QVERIFY(writer.waitForFinished(testsupport::HelperWaitMilliseconds));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    const QString reason = QString::fromUtf8(writer.readAllStandardError());
    // Exit code 2 is the writer's code for a failed write or removal, and its reason names the
    // full disk.
    QCOMPARE(writer.exitCode(), 2);
    QVERIFY2(reason.contains(QStringLiteral("de schijf is vol")), qPrintable(reason));
    // The log is byte for byte as it was.
    QCOMPARE(readBytes(logPath()), before);
    // Nothing half-written is left beside it either.
    QCOMPARE(QDir(m_folder->filePath(QStringLiteral("Vindrel"))).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("antwoorden.csv"), QStringLiteral("antwoorden.csv.lock")}));
}

void TestAnswerLog::neitherWaitsForNorWritesThroughWhatIsNoFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("atTheLock"); // else at the log itself
    QTest::addColumn<QString>("kind");
    // Each kind of non-file stands once at the log and once at its lock. kind is the word the
    // failure's problem text must hold.
    for (const bool lock : {false, true}) {
        const char *place = lock ? "lock" : "log";
        QTest::addRow("%s: pipe", place) << QStringLiteral("pipe") << lock << QStringLiteral("een pijp (FIFO)");
        QTest::addRow("%s: folder", place) << QStringLiteral("folder") << lock << QStringLiteral("een map");
        QTest::addRow("%s: link to a file elsewhere", place) << QStringLiteral("link") << lock << QStringLiteral("een koppeling");
        QTest::addRow("%s: link to nothing", place) << QStringLiteral("dangling") << lock << QStringLiteral("een koppeling");
        QTest::addRow("%s: link to /dev/zero", place) << QStringLiteral("zeros") << lock << QStringLiteral("een koppeling");
    }
}

void TestAnswerLog::neitherWaitsForNorWritesThroughWhatIsNoFile()
{
    QFETCH(QString, what);
    QFETCH(bool, atTheLock);
    QFETCH(QString, kind);

    const AnswerLog log(logPath());
    // The first answer makes both the log and its lock, so either can then be replaced.
    QVERIFY(log.append(answer(QStringLiteral("A"), QStringLiteral("1"))));
    const QString place = atTheLock ? log.lockPath() : logPath();
    QVERIFY(QFile::remove(place));
    const QString elsewhere = m_folder->filePath(QStringLiteral("elders.txt"));
    const QString nowhere = m_folder->filePath(QStringLiteral("nergens.txt"));
    // A file outside the log's folder that a link can point at. It must stay unchanged.
    writeBytes(elsewhere, "niet van Vindrel\n");
    std::unique_ptr<testsupport::FifoInTheWay> pipe;
    if (what == QLatin1String("pipe")) {
        pipe = std::make_unique<testsupport::FifoInTheWay>(place);
        QVERIFY(pipe->isValid());
    } else if (what == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(place));
    } else if (what == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, place));
    } else if (what == QLatin1String("dangling")) {
        QVERIFY(QFile::link(nowhere, place));
    } else {
        // The remaining case is a link to an endless source of zeros.
        QVERIFY(testsupport::linkToEndlessZeros(place));
    }

    FileFailure failure;
    // Append fails with NotAFile, naming the exact path and the kind of thing found there.
    QVERIFY(!log.append(answer(QStringLiteral("A"), QStringLiteral("2")), &failure));
    QCOMPARE(failure.cause, FileFailure::Cause::NotAFile);
    QCOMPARE(failure.path, place);
    QVERIFY2(failure.problem.contains(kind), qPrintable(failure.problem));
    // Removal fails the same way.
    QVERIFY(!log.removeName(QStringLiteral("A"), &failure));
    QCOMPARE(failure.cause, FileFailure::Cause::NotAFile);
    if (!atTheLock) {
        // With the log itself replaced, reading reports the same failure and gives no answers.
        const AnswerLog::Contents contents = log.readContents();
        QVERIFY(contents.answers.isEmpty());
        QCOMPARE(contents.failure.cause, FileFailure::Cause::NotAFile);
        QVERIFY2(contents.failure.problem.contains(kind), qPrintable(contents.failure.problem));
    }

    // Nothing was written through the link.
    QCOMPARE(readBytes(elsewhere), QByteArray("niet van Vindrel\n"));
    // The dangling link's target was not created.
    QVERIFY(!QFile::exists(nowhere));
    // The pipe row also checks that nothing was left waiting on the pipe.
    if (pipe)
        QVERIFY2(!pipe->heldSomeoneUp(), "waited on the pipe");
}

void TestAnswerLog::lockHeldElsewhereHoldsUpOneAnswerOnly()
{
    const AnswerLog log(logPath());
    QVERIFY(log.append(answer(QStringLiteral("A"), QStringLiteral("1"))));
    // Another program holds the lock and does not let go.
    const int other = ::open(QFile::encodeName(log.lockPath()).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(other >= 0);
    QVERIFY(::flock(other, LOCK_EX | LOCK_NB) == 0);

    testsupport::ManualClock clock;
    // The recorder writes each judged answer to the log at this path, as the final check shows.
    AnswerRecorder recorder(clock, logPath());
    const AnswerRecorder::Exercise exercise{QStringLiteral("kaas"), QStringLiteral("aa/a"),
                                            {QStringLiteral("aa"), QStringLiteral("a"), QStringLiteral("e")}, QStringLiteral("gemakkelijk")};
    // Shows the exercise, judges one answer, and returns how many milliseconds judging took.
    const auto answerOnce = [&] {
        recorder.exerciseShown(exercise);
        QElapsedTimer timer;
        timer.start();
        recorder.answerJudged(QStringLiteral("B"), 1, false, true);
        return timer.elapsed();
    };
    // Told once, with its cause: another program, not a file that cannot be written.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("tweede Vindrel")));
    // The first answer waits at least LockWaitMilliseconds for the lock, then gives up with the
    // one expected warning.
    QVERIFY(answerOnce() >= LockWaitMilliseconds);
    // The next three give up without waiting, each under half that time.
    for (int i = 0; i < 3; ++i)
        QVERIFY(answerOnce() < LockWaitMilliseconds / 2);

    ::close(other);
    answerOnce();
    // Only the answer given after the lock was freed is in the log. The four given while the lock
    // was held are not written later.
    QCOMPARE(wordsOf(log.read(), QStringLiteral("B")), QStringList{QStringLiteral("kaas")});
}

void TestAnswerLog::logAndFolderAreForTheirOwnerOnly()
{
    const auto mode = [](const QString &path) {
        struct stat status = {};
        // The file's permission bits, or -1 when stat fails.
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
    };
    const QString folder = m_folder->filePath(QStringLiteral("Vindrel"));
    const AnswerLog log(logPath());
    QVERIFY(log.append(answer(QStringLiteral("A"), QStringLiteral("1"))));
    // The log and its lock are for their owner alone, and so is the folder.
    QCOMPARE(mode(logPath()), 0600);
    QCOMPARE(mode(log.lockPath()), 0600);
    QCOMPARE(mode(folder), 0700);

    // As an earlier version left them: readable by everyone.
    QVERIFY(::chmod(QFile::encodeName(logPath()).constData(), 0644) == 0);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    // Append sets the modes back, even on a log and folder that already exist.
    QVERIFY(log.append(answer(QStringLiteral("A"), QStringLiteral("2"))));
    QCOMPARE(mode(logPath()), 0600);
    QCOMPARE(mode(folder), 0700);
    QVERIFY(::chmod(QFile::encodeName(logPath()).constData(), 0644) == 0);
    // Removal writes the log anew and leaves it for its owner alone too.
    QVERIFY(log.removeName(QStringLiteral("A")));
    QCOMPARE(mode(logPath()), 0600);
}

void TestAnswerLog::readsOnlyTheNewestPartOfAHugeLog()
{
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("Vindrel"))));
    // Larger than is read, yet taking no room: a hole, then the newest answers.
    QVERIFY(testsupport::makeSparseFile(logPath(), AnswerLog::LargestReadBytes + 1024 * 1024));
    // The answers start on a line of their own after the hole.
    QByteArray newest = "\n";
    for (int i = 1; i <= 100; ++i)
        newest += formatAnswerLine(answer(QStringLiteral("A"), QString::number(i)));
    QFile file(logPath());
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(newest), newest.size());
    file.close();

    // The file exceeds LargestReadBytes, so only its newest part is read, and onlyTheNewest says
    // so.
    const AnswerLog::Contents contents = AnswerLog(logPath()).readContents();
    QVERIFY(!contents.failure.failed());
    QVERIFY(contents.onlyTheNewest);
    // All hundred newest answers fall within what is read, in order.
    QCOMPARE(wordsOf(contents.answers, QStringLiteral("A")), numbersUpTo(100));
}

QTEST_GUILESS_MAIN(TestAnswerLog)
#include "tst_answerlog.moc"
