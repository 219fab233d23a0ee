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
#include <QSysInfo>
#include <QTest>

#include <memory>

class TestBestResults : public QObject
{
    Q_OBJECT

private slots:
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

private:
    QString dataFolder() const { return m_application->dataFolder(); }
    QString scoreFile() const { return m_application->scoreFile(); }

    std::unique_ptr<TestApplicationFolder> m_application;
};

namespace {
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

    QTest::newRow("score 0 against zeros") << ZeroRecord.repeated(5) << 0 << 0;
    QTest::newRow("score 10 with bonus against 12")
        << formatScoreFile(tableOf({{"A", 30}, {"B", 25}, {"C", 15}, {"D", 14}, {"E", 12}})) << 10 << 17;
}

void TestBestResults::leavesTheFileUntouchedWhenTheResultDoesNotEnter()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, currentScore);
    QFETCH(int, points);

    writeBytes(scoreFile(), stored);
    const QDateTime longAgo = QDateTime::currentDateTime().addYears(-1);
    {
        QFile file(scoreFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }

    QVERIFY(!updateBestResults(nullptr, currentScore, BestResult{QStringLiteral("Noor"), points, 0, points}));
    QCOMPARE(readBytes(scoreFile()), stored);
    QCOMPARE(QFileInfo(scoreFile()).lastModified(), longAgo);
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

    for (int score = 1; score <= 5; ++score)
        QVERIFY(updateBestResults(nullptr, score, BestResult{QStringLiteral("Anna"), score, 0, score}));

    QCOMPARE(readBytes(scoreFile()), formatScoreFile(tableOf({{"Anna", 5}, {"Anna", 4}, {"Anna", 3}, {"Anna", 2}, {"Anna", 1}})));
    QVERIFY(!QFile::exists(scoreFile() + QStringLiteral(".bak")));
    QVERIFY(!QFile::exists(scoreFile() + QStringLiteral(".lock")));
    QVERIFY(m_application->services.dialogs.shown.isEmpty());
}

void TestBestResults::storesOddNamesAsOneField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("firstLine");

    QTest::newRow("ordinary") << "Zoë" << QByteArray("Zo\xeb");
    QTest::newRow("comma and line break") << "  Jan,\r\nPiet" << QByteArray("Jan   Piet");
    QTest::newRow("outside the code page") << "Łukasz" << QByteArray("?ukasz");
}

void TestBestResults::storesOddNamesAsOneField()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, firstLine);

    writeBytes(scoreFile(), ZeroRecord.repeated(5));
    QVERIFY(updateBestResults(nullptr, 4, BestResult{name, 4, 1, 4}));

    const QByteArray bytes = readBytes(scoreFile());
    QCOMPARE(bytes, firstLine + "\r\n 4 \r\n 1 \r\n 4 \r\n" + ZeroRecord.repeated(4));
    QVERIFY(parseScoreFile(bytes).clean);
}

void TestBestResults::recoversDamagedFilesAndKeepsACopy_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("afterwards");
    QTest::addColumn<bool>("copyKept");

    const QByteArray five = formatScoreFile(tableOf({{"A", 9}, {"B", 8}, {"C", 7}, {"D", 6}, {"E", 5}}));
    const QByteArray fiveWithNew = formatScoreFile(tableOf({{"A", 9}, {"B", 8}, {"C", 7}, {"D", 6}, {"N", 6}}));
    const QByteArray twoWithNew = formatScoreFile(tableOf({{"A", 9}, {"B", 8}, {"N", 6}}));

    QTest::newRow("readable file") << five << fiveWithNew << false;
    QTest::newRow("line feeds only") << QByteArray(five).replace("\r\n", "\n") << fiveWithNew << false;
    QTest::newRow("empty file") << QByteArray() << formatScoreFile(tableOf({{"N", 6}})) << false;
    QTest::newRow("two records") << five.left(five.indexOf("C\r\n")) << twoWithNew << true;
    QTest::newRow("more than five records") << five + "F\r\n 4 \r\n 0 \r\n 4 \r\n" << fiveWithNew << true;
    QTest::newRow("word in a number field")
        << QByteArray(five).replace(" 7 \r\nD", " zeven \r\nD")
        << formatScoreFile(tableOf({{"A", 9}, {"B", 8}, {"D", 6}, {"N", 6}, {"E", 5}})) << true;
    QTest::newRow("binary rubbish") << QByteArray("\x00\x01\xff,,\r\r\n\x7f", 9) << formatScoreFile(tableOf({{"N", 6}})) << true;
}

void TestBestResults::recoversDamagedFilesAndKeepsACopy()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, afterwards);
    QFETCH(bool, copyKept);

    writeBytes(scoreFile(), stored);
    QVERIFY(updateBestResults(nullptr, 6, BestResult{QStringLiteral("N"), 6, 0, 6}));

    QCOMPARE(readBytes(scoreFile()), afterwards);
    const QString copy = scoreFile() + QStringLiteral(".bak");
    QCOMPARE(QFile::exists(copy), copyKept);
    if (copyKept)
        QCOMPARE(readBytes(copy), stored);
}

void TestBestResults::reportsAFileThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("score file is a folder") << "folder";
    QTest::newRow("no Data folder") << "no data";
    QTest::newRow("Data is a file") << "data file";
}

void TestBestResults::reportsAFileThatCannotBeWritten()
{
    QFETCH(QString, damage);
    if (damage == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(scoreFile()));
    } else {
        QVERIFY(QDir(dataFolder()).removeRecursively());
        if (damage == QLatin1String("data file"))
            writeBytes(dataFolder(), "not a folder");
    }

    const BestResultsFile file(scoreFile());
    QCOMPARE(file.update(3, BestResult{QStringLiteral("N"), 3, 0, 3}), BestResultsFile::UpdateOutcome::CannotSave);
    QCOMPARE(describe(file.read()), QStringList(5, QStringLiteral("-")));
}

void TestBestResults::warnsOncePerRunWhenResultsCannotBeSaved()
{
    // Tests may run as root, who may write any file, but no one can replace
    // a folder by a file.
    QVERIFY(QDir().mkdir(scoreFile()));

    QVERIFY(!updateBestResults(nullptr, 3, BestResult{QStringLiteral("N"), 3, 0, 3}));
    QVERIFY(!updateBestResults(nullptr, 4, BestResult{QStringLiteral("N"), 4, 0, 4}));

    const auto &shown = m_application->services.dialogs.shown;
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().kind, QStringLiteral("warn"));
    QCOMPARE(shown.first().title, QStringLiteral("Beste resultaten"));
    QVERIFY2(shown.first().text.contains(QDir::toNativeSeparators(scoreFile())), qPrintable(shown.first().text));
    QVERIFY(shown.first().text.contains(QStringLiteral("kunnen niet bewaard worden")));
}

void TestBestResults::takesOverALockLeftBehind_data()
{
    QTest::addColumn<bool>("thisComputer");
    QTest::newRow("ended program on this computer") << true;
    QTest::newRow("old lock from another computer") << false;
}

void TestBestResults::takesOverALockLeftBehind()
{
    QFETCH(bool, thisComputer);

    // A process that has ended leaves its number free.
    QProcess ended;
    ended.start(QStringLiteral(SCOREWRITER_PATH), {});
    QVERIFY(ended.waitForFinished());
    const qint64 endedProcess = ended.processId() > 0 ? ended.processId() : 999999;

    const BestResultsFile file(scoreFile());
    const QString host = thisComputer ? QSysInfo::machineHostName() : QStringLiteral("elders");
    writeBytes(file.lockPath(), QByteArray::number(thisComputer ? endedProcess : 4242) + "\nvindrel\n" + host.toUtf8() + '\n');
    if (!thisComputer) {
        QFile lock(file.lockPath());
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(file.update(3, BestResult{QStringLiteral("N"), 3, 0, 3}), BestResultsFile::UpdateOutcome::Saved);
    QVERIFY(clock.elapsed() < BestResultsFile::LockWaitMilliseconds);
    QCOMPARE(file.read().records[0]->name, QStringLiteral("N"));
}

void TestBestResults::waitsOnlyABoundedTimeForALockInUse()
{
    writeBytes(scoreFile(), ZeroRecord.repeated(5));
    const BestResultsFile file(scoreFile());
    QLockFile otherCopy(file.lockPath());
    QVERIFY(otherCopy.lock());

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(file.update(3, BestResult{QStringLiteral("N"), 3, 0, 3}), BestResultsFile::UpdateOutcome::CannotSave);
    QVERIFY(clock.elapsed() < BestResultsFile::LockWaitMilliseconds + 2000);
    QCOMPARE(readBytes(scoreFile()), ZeroRecord.repeated(5));

    otherCopy.unlock();
    QCOMPARE(file.update(3, BestResult{QStringLiteral("N"), 3, 0, 3}), BestResultsFile::UpdateOutcome::Saved);
}

void TestBestResults::killedWriterNeverLeavesATornFile()
{
    writeBytes(scoreFile(), ZeroRecord.repeated(5));
    const BestResultsFile file(scoreFile());
    constexpr int Kills = 25;
    for (int round = 1; round <= Kills; ++round) {
        // Each round writes higher points than the last, so every update rewrites the file.
        QProcess writer;
        writer.start(QStringLiteral(SCOREWRITER_PATH),
                     {scoreFile(), QStringLiteral("K"), QString::number(round * 1000000), QStringLiteral("1"), QStringLiteral("0")});
        QVERIFY(writer.waitForStarted());
        QTest::qSleep(QRandomGenerator::global()->bounded(20, 100));
        QCOMPARE(writer.state(), QProcess::Running);
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QVERIFY(ageNamelessLocks(file.lockPath()));

        const ScoreFileContent content = file.read();
        QVERIFY2(content.clean, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(describe(content).join(QLatin1Char('|')))));
        const BestResultTable table = content.table();
        QVERIFY(std::is_sorted(table.cbegin(), table.cend(),
                               [](const BestResult &a, const BestResult &b) { return a.points > b.points; }));
    }

    // Whatever lock the last writer left behind does not stand in the way.
    QElapsedTimer clock;
    clock.start();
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
    odd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    even.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    odd.start(QStringLiteral(SCOREWRITER_PATH), {scoreFile(), QStringLiteral("Odd"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("200")});
    even.start(QStringLiteral(SCOREWRITER_PATH), {scoreFile(), QStringLiteral("Even"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("200")});
    QVERIFY(odd.waitForFinished(30000));
    QVERIFY(even.waitForFinished(30000));
    QCOMPARE(odd.exitStatus(), QProcess::NormalExit);
    QCOMPARE(even.exitStatus(), QProcess::NormalExit);
    QCOMPARE(odd.exitCode(), 0);
    QCOMPARE(even.exitCode(), 0);

    QCOMPARE(BestResultsFile(scoreFile()).read().table(),
             tableOf({{"Even", 400}, {"Odd", 399}, {"Even", 398}, {"Odd", 397}, {"Even", 396}}));
}

QTEST_GUILESS_MAIN(TestBestResults)
#include "tst_bestresults.moc"
