// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "childprocess.h"
#include "scorefixtures.h"
#include "scores/bestresults.h"
#include "scores/bestresultsfile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>

#include <memory>

// Each test function gets a fresh TestApplicationFolder from init(), which cleanup() destroys
// again, so no score file, lock or backup carries over between tests or data rows.
class TestBestResults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void leavesTheFileUntouchedWhenTheResultDoesNotEnter_data();
    void leavesTheFileUntouchedWhenTheResultDoesNotEnter();
    void fiveRightAnswersFillAFreshTable_data();
    void fiveRightAnswersFillAFreshTable();
    void storesOddNamesAsOneField_data();
    void storesOddNamesAsOneField();
    void recoversDamagedFilesAndKeepsACopy_data();
    void recoversDamagedFilesAndKeepsACopy();
    void reportsAFileThatCannotBeWritten_data();
    void reportsAFileThatCannotBeWritten();
    void warnsOncePerRunWhenResultsCannotBeSaved();
    void takesOverALockLeftBehind_data();
    void takesOverALockLeftBehind();
    void waitsOnlyABoundedTimeForALockInUse();
    void killedWriterNeverLeavesATornFile();
    void twoWritersLoseNoResult();
    void fullDiskLeavesTheTableAsItWas();
    void writesThroughNoLink_data();
    void writesThroughNoLink();
    void clearsGuardsThatKilledWritersLeft();
    void lockHeldElsewhereHoldsUpOneResultOnly();

private:
    QString dataFolder() const { return m_application->dataFolder(); }
    QString scoreFile() const { return m_application->scoreFile(); }

    // Owned here and replaced per test; scoreFile() and dataFolder() are only valid while it is
    // set.
    std::unique_ptr<TestApplicationFolder> m_application;
};

namespace {
// One record as stored: a blank name line, then three number fields each padded by a space on both
// sides, all ending in CR LF; five of them make a table that anything above zero enters.
const QByteArray ZeroRecord = "\r\n 0 \r\n 0 \r\n 0 \r\n";
} // namespace

void TestBestResults::init()
{
    m_application = std::make_unique<TestApplicationFolder>();
    QVERIFY(m_application->isValid());
}

void TestBestResults::cleanup()
{
    m_application.reset();
}

void TestBestResults::leavesTheFileUntouchedWhenTheResultDoesNotEnter_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("currentScore");
    QTest::addColumn<int>("points");

    // A score equal to the lowest row does not enter, so an all-zero table stays as it is for a
    // score of 0.
    QTest::newRow("score 0 against zeros") << ZeroRecord.repeated(5) << 0 << 0;
    // Entry is decided by the current score, not the points stored in the row: 10 is below the
    // lowest 12, so the 17 points never get in.
    QTest::newRow("score 10 with bonus against 12")
        << formatScoreFile(tableOf({{"A", 30}, {"B", 25}, {"C", 15}, {"D", 14}, {"E", 12}})) << 10 << 17;
}

void TestBestResults::leavesTheFileUntouchedWhenTheResultDoesNotEnter()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, currentScore);
    QFETCH(int, points);

    writeBytes(scoreFile(), stored);
    // Setting the modification time a year back shows that the file was not even rewritten, since
    // a rewrite with the same bytes would still move the time.
    const QDateTime longAgo = QDateTime::currentDateTime().addYears(-1);
    {
        QFile file(scoreFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }

    // update() reports saved as false when the result stays out of the table.
    QVERIFY(!BestResultsUpdater(scoreFile()).update(currentScore, BestResult{QStringLiteral("Noor"), points, 0, points}).saved);
    QCOMPARE(readBytes(scoreFile()), stored);
    QCOMPARE(QFileInfo(scoreFile()).lastModified(), longAgo);
    // A result that does not enter raises no dialog.
    QVERIFY(m_application->services.dialogs.shown.isEmpty());
}

void TestBestResults::fiveRightAnswersFillAFreshTable_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("fresh table") << true;
    QTest::newRow("no file yet") << false;
}

void TestBestResults::fiveRightAnswersFillAFreshTable()
{
    QFETCH(bool, fileThere);
    if (fileThere)
        writeBytes(scoreFile(), ZeroRecord.repeated(5));

    // Each score beats a zero row and the one before, so each update is saved and the newest,
    // highest result ends on top.
    for (int score = 1; score <= 5; ++score)
        QVERIFY(BestResultsUpdater(scoreFile()).update(score, BestResult{QStringLiteral("Anna"), score, 0, score}).saved);

    QCOMPARE(readBytes(scoreFile()), formatScoreFile(tableOf({{"Anna", 5}, {"Anna", 4}, {"Anna", 3}, {"Anna", 2}, {"Anna", 1}})));
    // A readable or absent file needs no backup, and a finished update leaves no lock beside the
    // score file.
    QVERIFY(!QFile::exists(scoreFile() + QStringLiteral(".bak")));
    QVERIFY(!QFile::exists(scoreFile() + QStringLiteral(".lock")));
    QVERIFY(m_application->services.dialogs.shown.isEmpty());
}

void TestBestResults::storesOddNamesAsOneField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("firstLine");

    // Each row gives a name and the exact bytes its first line must hold in the file: line breaks,
    // commas and control characters become spaces, leading spaces go, and a name with nothing left
    // falls back to the text shown.
    QTest::newRow("ordinary") << "Zoë" << QByteArray("Zo\xeb");
    QTest::newRow("letters of the code page beyond Latin-1") << "Œdipe Šimon €" << QByteArray("\x8c" "dipe \x8aimon \x80");
    QTest::newRow("comma and line break") << "  Jan,\r\nPiet" << QByteArray("Jan   Piet");
    QTest::newRow("other control characters") << "Jan\tPiet\x1a" "Els" << QByteArray("Jan Piet Els");
    QTest::newRow("marks the code page lacks") << "Şule Łukasz" << QByteArray("Sule Lukasz");
    QTest::newRow("emoji") << "\U0001F600 Anna\U0001F600" << QByteArray("Anna");
    QTest::newRow("only an emoji") << "\U0001F600" << QByteArray("vriendje");
}

void TestBestResults::storesOddNamesAsOneField()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, firstLine);

    writeBytes(scoreFile(), ZeroRecord.repeated(5));
    QVERIFY(BestResultsUpdater(scoreFile()).update(4, BestResult{name, 4, 1, 4}).saved);

    const QByteArray bytes = readBytes(scoreFile());
    // The new row is written first with its three number fields, followed by the four zero records
    // still in the table.
    QCOMPARE(bytes, firstLine + "\r\n 4 \r\n 1 \r\n 4 \r\n" + ZeroRecord.repeated(4));
    // The written bytes must parse back as a whole table.
    QVERIFY(parseScoreFile(bytes).clean);
}

void TestBestResults::recoversDamagedFilesAndKeepsACopy_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("afterwards");
    QTest::addColumn<bool>("copyKept");

    const QByteArray five = formatScoreFile(tableOf({{"A", 9}, {"B", 8}, {"C", 7}, {"D", 6}, {"E", 5}}));
    // N with 6 points goes after D, which already had 6, so a tie ranks below the older result and
    // E with 5 falls out.
    const QByteArray fiveWithNew = formatScoreFile(tableOf({{"A", 9}, {"B", 8}, {"C", 7}, {"D", 6}, {"N", 6}}));
    const QByteArray twoWithNew = formatScoreFile(tableOf({{"A", 9}, {"B", 8}, {"N", 6}}));

    QTest::newRow("readable file") << five << fiveWithNew << false;
    // A file with bare line feeds is still read without loss and gets no backup.
    QTest::newRow("line feeds only") << QByteArray(five).replace("\r\n", "\n") << fiveWithNew << false;
    QTest::newRow("empty file") << QByteArray() << formatScoreFile(tableOf({{"N", 6}})) << false;
    // Cut off before C, the file holds two whole records; they are kept, the damaged file is
    // copied aside, and N joins them.
    QTest::newRow("two records") << five.left(five.indexOf("C\r\n")) << twoWithNew << true;
    // A sixth record counts as damage: the first five are kept and the file is copied aside.
    QTest::newRow("more than five records") << five + "F\r\n 4 \r\n 0 \r\n 4 \r\n" << fiveWithNew << true;
    // Only the record with the word in its number field is lost; the others keep their order
    // around N.
    QTest::newRow("word in a number field")
        << QByteArray(five).replace(" 7 \r\nD", " zeven \r\nD")
        << formatScoreFile(tableOf({{"A", 9}, {"B", 8}, {"D", 6}, {"N", 6}, {"E", 5}})) << true;
    // Nothing readable survives, so only N is left.
    QTest::newRow("binary rubbish") << QByteArray("\x00\x01\xff,,\r\r\n\x7f", 9) << formatScoreFile(tableOf({{"N", 6}})) << true;
}

void TestBestResults::recoversDamagedFilesAndKeepsACopy()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, afterwards);
    QFETCH(bool, copyKept);

    writeBytes(scoreFile(), stored);
    QVERIFY(BestResultsUpdater(scoreFile()).update(6, BestResult{QStringLiteral("N"), 6, 0, 6}).saved);

    QCOMPARE(readBytes(scoreFile()), afterwards);
    const QString copy = scoreFile() + QStringLiteral(".bak");
    // The backup exists only for damaged input and then holds its original bytes.
    QCOMPARE(QFile::exists(copy), copyKept);
    if (copyKept)
        QCOMPARE(readBytes(copy), stored);
}

void TestBestResults::reportsAFileThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("failed"); // the file that failed, beside the score file
    // Each row damages the data folder one way and names the file whose failure must be reported;
    // a missing or file-shaped data folder fails at the lock.
    QTest::newRow("score file is a folder") << "folder" << "vindrel.sco";
    QTest::newRow("no Data folder") << "no data" << "vindrel.sco.lock";
    QTest::newRow("Data is a file") << "data file" << "vindrel.sco.lock";
    QTest::newRow("backup is a folder") << "backup" << "vindrel.sco.bak";
}

void TestBestResults::reportsAFileThatCannotBeWritten()
{
    QFETCH(QString, damage);
    QFETCH(QString, failed);
    if (damage == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(scoreFile()));
    } else if (damage == QLatin1String("backup")) {
        // A damaged file is copied aside before it is replaced.
        writeBytes(scoreFile(), "kapot");
        QVERIFY(QDir().mkdir(scoreFile() + QStringLiteral(".bak")));
    } else {
        QVERIFY(QDir(dataFolder()).removeRecursively());
        if (damage == QLatin1String("data file"))
            writeBytes(dataFolder(), "not a folder");
    }
    // Whatever readBytes yields for the damaged setup is kept to show that the failed update
    // changed nothing.
    const QByteArray before = readBytes(scoreFile());

    const BestResultsFile file(scoreFile());
    FileFailure failure;
    QCOMPARE(file.update(3, BestResult{QStringLiteral("N"), 3, 0, 3}, &failure), BestResultsFile::UpdateOutcome::CannotSave);
    // failure.path names the file that failed, which need not be the score file itself.
    QCOMPARE(failure.path, dataFolder() + QLatin1Char('/') + failed);
    QCOMPARE(readBytes(scoreFile()), before);
}

void TestBestResults::warnsOncePerRunWhenResultsCannotBeSaved()
{
    // Tests may run as root, who may write any file, but no one can replace
    // a folder by a file.
    BestResultsUpdater updater(scoreFile());
    // The folder is made after the updater exists, so the same updater meets the failure on each
    // call.
    QVERIFY(QDir().mkdir(scoreFile()));
    QStringList problems;
    const auto update = [&](int score) {
        const BestResultsUpdater::Outcome outcome = updater.update(score, BestResult{QStringLiteral("N"), score, 0, score});
        QVERIFY(!outcome.saved);
        if (!outcome.problem.isEmpty())
            problems.append(outcome.problem);
    };
    // Two failures on the same score file give one problem text between them.
    update(3);
    update(4);

    // Another file that fails is told of too, once: the copy of a damaged table.
    QVERIFY(QDir().rmdir(scoreFile()));
    writeBytes(scoreFile(), "kapot");
    QVERIFY(QDir().mkdir(scoreFile() + QStringLiteral(".bak")));
    update(3);
    update(4);

    // Exactly one problem per failing file: the score file first, then its backup.
    QCOMPARE(problems.size(), 2);
    const QStringList failedFiles{scoreFile(), scoreFile() + QStringLiteral(".bak")};
    for (int i = 0; i < 2; ++i) {
        QVERIFY(problems[i].contains(QStringLiteral("kunnen niet bewaard worden")));
        // The problem names the failing file in native path form followed by a line break.
        QVERIFY2(problems[i].contains(QDir::toNativeSeparators(failedFiles[i]) + QLatin1Char('\n')), qPrintable(problems[i]));
    }

    // The once is per updater, not per process: a test, or a second window,
    // starts with a clean slate.
    QVERIFY(!BestResultsUpdater(scoreFile()).update(3, BestResult{QStringLiteral("N"), 3, 0, 3}).problem.isEmpty());
}

void TestBestResults::takesOverALockLeftBehind_data()
{
    // lock: "ended", the name of a program on this computer that has ended;
    // "elders", of one on another computer; "empty", as a writer killed
    // right after creating it leaves it; "garbled".
    QTest::addColumn<QString>("lock");
    // How many seconds the lock's modification time is set back.
    QTest::addColumn<int>("ageSeconds");
    // An empty guard beside it, as a writer killed while it removed a stale
    // lock leaves it.
    QTest::addColumn<bool>("emptyGuard");
    // Whether the update may take the lock over and save.
    QTest::addColumn<bool>("takenOver");

    // A lock naming a process that has ended on this computer is stale at any age.
    QTest::newRow("ended program on this computer") << "ended" << 0 << false << true;
    // A lock from another computer cannot be checked for a live process, so only its age of a
    // minute lets it be taken over.
    QTest::newRow("old lock from another computer") << "elders" << 60 << false << true;
    QTest::newRow("empty lock a second old") << "empty" << 2 << false << true;
    QTest::newRow("garbled lock a second old") << "garbled" << 2 << false << true;
    QTest::newRow("ended program, empty guard beside it") << "ended" << 2 << true << true;
    // A copy of the program that has only just created its lock is still writing its name.
    QTest::newRow("empty lock just made") << "empty" << 0 << false << false;
}

void TestBestResults::takesOverALockLeftBehind()
{
    QFETCH(QString, lock);
    QFETCH(int, ageSeconds);
    QFETCH(bool, emptyGuard);
    QFETCH(bool, takenOver);

    // A process that has ended leaves its number free.
    QProcess ended;
    // Run with no arguments, the writer prints its usage and exits, leaving its process number
    // free for a lock that names an ended program.
    testsupport::endWithTheTest(ended);
    ended.start(QStringLiteral(SCOREWRITER_PATH), {});
    QVERIFY(ended.waitForFinished());
    // When no positive process number is reported, 999999 is used instead.
    const qint64 endedProcess = ended.processId() > 0 ? ended.processId() : 999999;

    constexpr int Wait = 500;
    // A 500 millisecond lock wait keeps the row where the lock is respected short.
    const BestResultsFile file(scoreFile(), Wait);
    QByteArray content;
    // Lock content is a process number, a program name and a host name, one per line; the garbled
    // one holds the name line alone.
    if (lock == QLatin1String("ended"))
        content = QByteArray::number(endedProcess) + "\nvindrel\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    else if (lock == QLatin1String("elders"))
        content = "4242\nvindrel\nelders\n";
    else if (lock == QLatin1String("garbled"))
        content = "vindrel\n";
    // The guard is the lock path with ".rmlock" added.
    QStringList lockFiles{file.lockPath()};
    if (emptyGuard)
        lockFiles << file.lockPath() + QStringLiteral(".rmlock");
    // Only the lock gets content; a guard is written empty, and each gets its age set back.
    for (const QString &path : lockFiles) {
        writeBytes(path, path == file.lockPath() ? content : QByteArray());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadWrite));
        QVERIFY(written.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    }

    QCOMPARE(file.update(3, BestResult{QStringLiteral("N"), 3, 0, 3}),
             takenOver ? BestResultsFile::UpdateOutcome::Saved : BestResultsFile::UpdateOutcome::CannotSave);
    // The first record holds a row only when the update got through.
    QCOMPARE(file.read().records[0].has_value(), takenOver);
    // A taken-over lock is removed after the update; a respected one stays.
    QCOMPARE(QFile::exists(file.lockPath()), !takenOver);
}

void TestBestResults::waitsOnlyABoundedTimeForALockInUse()
{
    // A short wait of the test's own: the program's is seconds long.
    constexpr int LockWait = 200;
    // The lock belongs to a second QLockFile on the same path, standing in for another running
    // copy.
    writeBytes(scoreFile(), ZeroRecord.repeated(5));
    const BestResultsFile file(scoreFile(), LockWait);
    QLockFile otherCopy(file.lockPath());
    QVERIFY(otherCopy.lock());

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(file.update(3, BestResult{QStringLiteral("N"), 3, 0, 3}), BestResultsFile::UpdateOutcome::CannotSave);
    // The update gives up no sooner than the wait and within two seconds after it.
    QVERIFY(clock.elapsed() >= LockWait);
    QVERIFY(clock.elapsed() < LockWait + 2000);
    // A failed wait leaves the score file untouched.
    QCOMPARE(readBytes(scoreFile()), ZeroRecord.repeated(5));

    otherCopy.unlock();
    // Once the other lock is released the same file object saves normally.
    QCOMPARE(file.update(3, BestResult{QStringLiteral("N"), 3, 0, 3}), BestResultsFile::UpdateOutcome::Saved);
}

void TestBestResults::killedWriterNeverLeavesATornFile()
{
    writeBytes(scoreFile(), ZeroRecord.repeated(5));
    const BestResultsFile file(scoreFile());
    constexpr int Kills = 25;
    // Far more than a writer enters before the kill reaches it, however busy
    // the machine: the kill lands in its stream of updates, never after it.
    constexpr int Count = 100000;
    for (int round = 1; round <= Kills; ++round) {
        // Each round writes higher points than the last, so every update rewrites the file.
        const int first = round * 1000000;
        // Between 1 and 19 results are entered before the writer tells of them; bounded() excludes
        // its upper end.
        const int told = QRandomGenerator::global()->bounded(1, 20);
        QProcess writer;
        testsupport::endWithTheTest(writer);
        // Step 1 makes every result one point higher than the last.
        writer.start(QStringLiteral(SCOREWRITER_PATH), {scoreFile(), QStringLiteral("K"), QString::number(first), QStringLiteral("1"),
                                                        QString::number(Count), QString::number(told)});
        // The told line arrives once the writer has entered told results; its standard error
        // explains a failure to get there.
        QVERIFY2(writer.waitForReadyRead(testsupport::HelperWaitMilliseconds), writer.readAllStandardError().constData());
        writer.kill();
        QVERIFY(writer.waitForFinished());
        // A crash exit confirms that the kill landed while the writer still ran.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const ScoreFileContent content = file.read();
        // After every kill the file must read back as a whole table.
        QVERIFY2(content.clean, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(describe(content).join(QLatin1Char('|')))));
        const BestResultTable table = content.table();
        QVERIFY(std::is_sorted(table.cbegin(), table.cend(),
                               [](const BestResult &a, const BestResult &b) { return a.points > b.points; }));
        // The results the writer told of stand in the table.
        QVERIFY2(table[0].points >= first + told - 1, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(table[0].points)));
    }

    // Whatever lock the last writer left behind does not stand in the way.
    QElapsedTimer clock;
    clock.start();
    // The killed writer's lock names an ended process, so it is taken over without waiting the
    // full lock wait.
    QCOMPARE(file.update(1000000000, BestResult{QStringLiteral("N"), 1, 0, 1000000000}), BestResultsFile::UpdateOutcome::Saved);
    QVERIFY(clock.elapsed() < BestResultsFile::LockWaitMilliseconds);
}

void TestBestResults::twoWritersLoseNoResult()
{
    writeBytes(scoreFile(), ZeroRecord.repeated(5));
    // One copy enters the odd points 1 to 399, the other the even ones 2 to
    // 400, at the same time. Each checks after every update that its row
    // stands in the file unless five better ones pushed it out; a lost
    // update also shows in the final table.
    QProcess odd;
    QProcess even;
    testsupport::endWithTheTest(odd);
    testsupport::endWithTheTest(even);
    // Each writer's standard error goes straight to the test's own, so a reported loss shows in
    // the test output.
    odd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    even.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    odd.start(QStringLiteral(SCOREWRITER_PATH), {scoreFile(), QStringLiteral("Odd"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("200")});
    even.start(QStringLiteral(SCOREWRITER_PATH), {scoreFile(), QStringLiteral("Even"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("200")});
    QVERIFY(odd.waitForFinished(testsupport::HelperWaitMilliseconds));
    QVERIFY(even.waitForFinished(testsupport::HelperWaitMilliseconds));
    // Exit code 0 means neither writer found a torn table or a lost row at any check.
    QCOMPARE(odd.exitStatus(), QProcess::NormalExit);
    QCOMPARE(even.exitStatus(), QProcess::NormalExit);
    QCOMPARE(odd.exitCode(), 0);
    QCOMPARE(even.exitCode(), 0);

    // The five highest points of both writers together, alternating between them, must end in the
    // table.
    QCOMPARE(BestResultsFile(scoreFile()).read().table(),
             tableOf({{"Even", 400}, {"Odd", 399}, {"Even", 398}, {"Odd", 397}, {"Even", 396}}));
}

void TestBestResults::fullDiskLeavesTheTableAsItWas()
{
    // Long names: the new table is as long as the old one, and far longer than the lock.
    const char *Long = "Annemarie Josephine van den Heuvel-Vermeulen";
    // Five records with the long name fill the old table.
    const QByteArray before = formatScoreFile(tableOf({{Long, 9}, {Long, 8}, {Long, 7}, {Long, 6}, {Long, 5}}));
    writeBytes(scoreFile(), before);

    // Room for the lock (a process number and two names), not for a new table.
    QProcess writer;
    // The limit is one byte below the old table's size: enough for a lock, too little for a whole
    // new table.
    testsupport::endWithTheTestOnAFullDisk(writer, rlim_t(before.size() - 1));
    writer.start(QStringLiteral(SCOREWRITER_PATH),
                 {scoreFile(), QString::fromLatin1(Long), QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("1")});
    QVERIFY(writer.waitForFinished(testsupport::HelperWaitMilliseconds));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    const QString reason = QString::fromUtf8(writer.readAllStandardError());
    // Exit code 2 is the writer's cannot-save status; the standard error carrying the reason is
    // printed if it differs.
    QVERIFY2(writer.exitCode() == 2, qPrintable(reason));
    // The reason names the score file followed by ": " and the disk-full wording.
    QVERIFY2(reason.contains(scoreFile() + QStringLiteral(": ")) && reason.contains(QStringLiteral("de schijf is vol")), qPrintable(reason));
    // The old table stays byte for byte.
    QCOMPARE(readBytes(scoreFile()), before);
    // Nothing half-written is left beside it either.
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("vindrel.sco")});
}

void TestBestResults::writesThroughNoLink_data()
{
    // The application folder may be writable for every player: a link there
    // must not lead a write to a file elsewhere, nor make one.
    QTest::addColumn<QString>("linked"); // beside the score file
    QTest::addColumn<bool>("dangling");
    // Each of the three files gets a row with a link to an existing file and a row with a link to
    // nothing.
    for (const char *name : {"vindrel.sco", "vindrel.sco.bak", "vindrel.sco.lock"}) {
        QTest::addRow("%s to a file elsewhere", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s to nothing", name) << QString::fromLatin1(name) << true;
    }
}

void TestBestResults::writesThroughNoLink()
{
    QFETCH(QString, linked);
    QFETCH(bool, dangling);

    // A damaged table, so that a copy is made before it is replaced.
    if (linked != QLatin1String("vindrel.sco"))
        writeBytes(scoreFile(), "kapot");
    // The bytes the score file held before the link went in, or none if there was no file.
    const QByteArray before = QFile::exists(scoreFile()) ? readBytes(scoreFile()) : QByteArray();
    const QString place = dataFolder() + QLatin1Char('/') + linked;
    const QString elsewhere = m_application->path() + QStringLiteral("/elders.txt");
    if (!dangling)
        writeBytes(elsewhere, "niet van Vindrel\n");
    // The link takes the place of one of the three files in the data folder.
    QVERIFY(QFile::link(elsewhere, place));

    QElapsedTimer clock;
    clock.start();
    FileFailure failure;
    QCOMPARE(BestResultsFile(scoreFile()).update(3, BestResult{QStringLiteral("N"), 3, 0, 3}, &failure),
             BestResultsFile::UpdateOutcome::CannotSave);
    // Told at once: no lock is waited for.
    QVERIFY(clock.elapsed() < BestResultsFile::LockWaitMilliseconds);
    // A link counts as not a file, and failure.path names the link itself.
    QCOMPARE(failure.cause, FileFailure::Cause::NotAFile);
    QCOMPARE(failure.path, place);
    // The problem text must mention a link ("koppeling").
    QVERIFY2(failure.problem.contains(QStringLiteral("koppeling")), qPrintable(failure.problem));

    // A dangling link must not make the file it points at, and an existing target keeps its
    // content.
    if (dangling)
        QVERIFY(!QFile::exists(elsewhere));
    else
        QCOMPARE(readBytes(elsewhere), QByteArray("niet van Vindrel\n"));
    // The link itself is left in place.
    QVERIFY(QFileInfo(place).isSymLink());
    // A link beside the score file leaves the damaged table unread and unreplaced.
    if (linked != QLatin1String("vindrel.sco"))
        QCOMPARE(readBytes(scoreFile()), before);
}

void TestBestResults::clearsGuardsThatKilledWritersLeft()
{
    // Writers killed while removing a stale lock leave a guard each, one
    // upon another's.
    const BestResultsFile file(scoreFile());
    QStringList guards;
    // Each guard adds one more ".rmlock" to the name before it, all aged a minute.
    QString guard = file.lockPath();
    for (int i = 0; i < 3; ++i) {
        guard += QStringLiteral(".rmlock");
        guards << guard;
        writeBytes(guard, QByteArray());
        QFile written(guard);
        QVERIFY(written.open(QIODevice::ReadWrite));
        QVERIFY(written.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }

    // The update still saves, and no guard of any depth is left behind.
    QCOMPARE(file.update(3, BestResult{QStringLiteral("N"), 3, 0, 3}), BestResultsFile::UpdateOutcome::Saved);
    for (const QString &left : std::as_const(guards))
        QVERIFY2(!QFile::exists(left), qPrintable(left));
}

void TestBestResults::lockHeldElsewhereHoldsUpOneResultOnly()
{
    writeBytes(scoreFile(), ZeroRecord.repeated(5));
    BestResultsUpdater updater(scoreFile());
    // The lock is held through a separate QLockFile on the updater's lock path for the whole first
    // part.
    QLockFile otherCopy(BestResultsFile(scoreFile()).lockPath());
    QVERIFY(otherCopy.lock());

    // Returns the milliseconds one update took and hands back its problem text when asked.
    const auto updateOnce = [&](int score, QString *problem = nullptr) {
        QElapsedTimer clock;
        clock.start();
        const BestResultsUpdater::Outcome outcome = updater.update(score, BestResult{QStringLiteral("N"), score, 0, score});
        if (problem)
            *problem = outcome.problem;
        return clock.elapsed();
    };
    // The full wait once, told with its cause: another copy, not a file that cannot be written.
    QString problem;
    // The first update waits the full lock wait.
    QVERIFY(updateOnce(3, &problem) >= BestResultsFile::LockWaitMilliseconds);
    QVERIFY2(problem.contains(QStringLiteral("tweede Vindrel")), qPrintable(problem));
    // The text must name the second copy as the cause and not the wording for a file that cannot
    // be written.
    QVERIFY2(!problem.contains(QStringLiteral("schrijfbaar")), qPrintable(problem));
    // While the lock is still held, later updates from the same updater return in under half the
    // wait.
    for (int score = 4; score <= 6; ++score)
        QVERIFY(updateOnce(score) < BestResultsFile::LockWaitMilliseconds / 2);

    // Once the lock is released, the next update is saved and tops the table.
    otherCopy.unlock();
    updateOnce(7);
    QCOMPARE(BestResultsFile(scoreFile()).read().table()[0].points, 7);
}

// Runs on a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestBestResults)
#include "tst_bestresults.moc"
