// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two score tables that differ byte for byte: the one an installation ships and one a child has
// already filled in. The comparisons can then tell which of them ends up at the per-user path.
const QByteArray InstalledTable = "nog niemand\r\n 0 \r\n 0 \r\n 0 \r\n";
const QByteArray UserTable = "Zoe\r\n 4 \r\n 1 \r\n 4 \r\n";

// QVERIFY here returns from this helper only, and a failed open still marks the test failed. The
// file closes when it goes out of scope, before the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An absent or unreadable file reads as "(missing)", which no table holds. A data row can then
// expect a file to be absent as a plain value.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

// Tests of where the program looks for its files, and of which score file it settles on: the one
// in the application folder or a per-user copy.
class TestInstallation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whereEverythingIs();
    void choice_data();
    void choice();
    void writableApplicationFolderKeepsItsOwnFile();
    void failedCopySaysWhy_data();
    void failedCopySaysWhy();
};

// The running program's: the executable's folder, the folder it was started
// in, and the user's data folder that follows XDG_DATA_HOME, with the answer
// log and the word lists in it.
void TestInstallation::whereEverythingIs()
{
    // The expected per-user folder takes its name from the application name set here.
    QCoreApplication::setApplicationName(QStringLiteral("Vindrel"));
    QTemporaryDir dataHome;
    // XDG_DATA_HOME points at a fresh temporary folder, which keeps the user's real data out of
    // reach. The "Vindrel" folder inside it does not exist yet, and the last check relies on that.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    // With "/start" as the folder the program was started in, exerciseFolder hands it back
    // unchanged.
    const platform::Installation installation = platform::Installation::ofThisProgram(QStringLiteral("/start"));

    QCOMPARE(installation.applicationFolder(), QCoreApplication::applicationDirPath());
    QCOMPARE(installation.exerciseFolder(), QStringLiteral("/start"));
    QCOMPARE(installation.userDataFolder(), dataHome.filePath(QStringLiteral("Vindrel")));
    QCOMPARE(installation.answerLog(), dataHome.filePath(QStringLiteral("Vindrel/antwoorden.csv")));
    QCOMPARE(installation.wordListFolder(), dataHome.filePath(QStringLiteral("Vindrel/woordenlijsten")));
    QCOMPARE(installation.applicationFile(QStringLiteral("Beeld/vindrel.gif")),
             QCoreApplication::applicationDirPath() + QStringLiteral("/Beeld/vindrel.gif"));
    QCOMPARE(installation.grownUpsProgram(), QCoreApplication::applicationDirPath() + QStringLiteral("/vindrel-volwassenen"));
    // Nothing is chosen or made on the disk until the game asks.
    QCOMPARE(installation.scoreFile(), QCoreApplication::applicationDirPath() + QStringLiteral("/Data/vindrel.sco"));
    QVERIFY(!QFileInfo::exists(installation.userDataFolder()));
}

// Four rows. A writable application folder keeps its installed table and makes no user file. A
// read-only one copies the installed table on the first run, keeps the child's own table on later
// runs, and picks the user path without making anything when there is no table to copy.
void TestInstallation::choice_data()
{
    QTest::addColumn<bool>("installedFolderWritable");
    QTest::addColumn<bool>("installedExists");
    QTest::addColumn<QByteArray>("userTableBefore"); // empty: no per-user file yet
    QTest::addColumn<bool>("usesInstalled");
    QTest::addColumn<QByteArray>("userTableAfter");

    QTest::newRow("own installation") << true << true << QByteArray() << true << QByteArray("(missing)");
    QTest::newRow("system-wide, first run") << false << true << QByteArray() << false << InstalledTable;
    QTest::newRow("system-wide, later run") << false << true << UserTable << false << UserTable;
    QTest::newRow("system-wide without a table") << false << false << QByteArray() << false << QByteArray("(missing)");
}

void TestInstallation::choice()
{
    QFETCH(bool, installedFolderWritable);
    QFETCH(bool, installedExists);
    QFETCH(QByteArray, userTableBefore);
    QFETCH(bool, usesInstalled);
    QFETCH(QByteArray, userTableAfter);

    QTemporaryDir folder;
    const QString installed = folder.filePath(QStringLiteral("lib/vindrel/Data/vindrel.sco"));
    // The user's data folder does not exist before the first run.
    const QString user = folder.filePath(QStringLiteral("home/.local/share/Vindrel/vindrel.sco"));
    QVERIFY(QDir().mkpath(QFileInfo(installed).absolutePath()));
    if (installedExists) {
        writeFile(installed, InstalledTable);
        // A system-wide installation's files are read-only.
        QVERIFY(QFile::setPermissions(installed, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    // The per-user file and its folder are made only for rows that give it contents.
    if (!userTableBefore.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(user).absolutePath()));
        writeFile(user, userTableBefore);
    }

    // Whether the application folder is writable comes in as an argument here, so each row chooses
    // it without touching permissions.
    QCOMPARE(platform::chooseScoreFile(installed, installedFolderWritable, user), usesInstalled ? installed : user);
    QCOMPARE(readFile(user), userTableAfter);
    // A copy must be writable by its owner, even though the installed table it came from was made
    // read-only above.
    if (userTableAfter != "(missing)")
        QVERIFY(QFileInfo(user).permissions() & QFile::WriteOwner);
    // The installed table never changes, whatever is chosen.
    if (installedExists)
        QCOMPARE(readFile(installed), InstalledTable);
}

void TestInstallation::writableApplicationFolderKeepsItsOwnFile()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Data")));
    writeFile(folder.filePath(QStringLiteral("Data/vindrel.sco")), InstalledTable);
    // Built from explicit folders, the application folder being a writable temporary one.
    // chooseScoreFile has to find out for itself that it may keep the installed file.
    platform::Installation installation(folder.path(), folder.path(), folder.filePath(QStringLiteral("home")));
    installation.chooseScoreFile();

    QCOMPARE(installation.scoreFile(), folder.filePath(QStringLiteral("Data/vindrel.sco")));
    // Finding out whether the folder is writable leaves nothing behind.
    QCOMPARE(QDir(folder.filePath(QStringLiteral("Data"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("vindrel.sco")});
    // Keeping the application folder's own table creates no per-user folder.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("home"))));
}

// Two ways the copy fails: a file stands where the per-user folder must be made, or the installed
// table is itself a folder and cannot be copied.
void TestInstallation::failedCopySaysWhy_data()
{
    QTest::addColumn<QString>("blockedBy"); // what stands where the copy should go
    QTest::addColumn<bool>("installedIsAFolder");
    QTest::addColumn<QString>("warning");
    QTest::newRow("user folder is a file") << QStringLiteral("home/.local/share/Vindrel") << false
                                           << QStringLiteral("^cannot create the folder .*/Vindrel for the best results$");
    QTest::newRow("installed table unreadable") << QString() << true
                                                << QStringLiteral("^cannot copy the best results .*/vindrel.sco to .*/vindrel.sco$");
}

// The program goes on with the per-user path; the score file's own messages
// tell the grown-up when it cannot be written. The log says why.
void TestInstallation::failedCopySaysWhy()
{
    QFETCH(QString, blockedBy);
    QFETCH(bool, installedIsAFolder);
    QFETCH(QString, warning);

    QTemporaryDir folder;
    const QString installed = folder.filePath(QStringLiteral("lib/vindrel/Data/vindrel.sco"));
    const QString user = folder.filePath(QStringLiteral("home/.local/share/Vindrel/vindrel.sco"));
    // A folder at the installed table's path makes the copy fail, though the path exists.
    if (installedIsAFolder) {
        QVERIFY(QDir().mkpath(installed));
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(installed).absolutePath()));
        writeFile(installed, InstalledTable);
    }
    // The blocking file goes where a folder is needed, after its parent folders are made.
    if (!blockedBy.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(folder.filePath(blockedBy)).absolutePath()));
        writeFile(folder.filePath(blockedBy), "geen map");
    }

    // QTest fails the test if this warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QCOMPARE(platform::chooseScoreFile(installed, false, user), user);
    // A failed copy leaves nothing at the user path.
    QVERIFY(!QFileInfo::exists(user));
}

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
