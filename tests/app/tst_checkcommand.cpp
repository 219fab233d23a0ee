// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The real program run as the word-list checker, from a terminal without a
// screen: its report, its exit status and its messages.

#include "childprocess.h"
#include "platform/version.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Program = QStringLiteral(VINDREL_PROGRAM);
const QString ShippedEasy = QStringLiteral(VINDREL_DATA_DIR "/Data/vindrel.txt");
const QString ShippedHard = QStringLiteral(VINDREL_DATA_DIR "/Data/vindrel2.txt");
const QString TeachersList = QStringLiteral(VINDREL_SOURCE_DIR "/tests/wordlist/data/woorden-groep4.txt");

struct Run
{
    int status;
    QString out;
    QString err;
};

// No display, no platform chosen: the checker must find its own way.
// fileSizeLimit: when not 0, no file the program writes can grow past it,
// as on a full disk.
// display: when given, the X display the program is told to use.
// userData: when given, the folder the user's own files are kept under.
Run runProgram(const QStringList &arguments, rlim_t fileSizeLimit = 0, const QString &display = QString(),
               const QString &userData = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!userData.isEmpty())
        environment.insert(QStringLiteral("XDG_DATA_HOME"), userData);
    QProcess process;
    if (fileSizeLimit != 0)
        testsupport::endWithTheTestOnAFullDisk(process, fileSizeLimit);
    else
        testsupport::endWithTheTest(process);
    process.setProcessEnvironment(environment);
    process.start(Program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QString(), QStringLiteral("did not end normally")};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TstCheckCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void run_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outputHas");
        QTest::addColumn<QString>("errorHas");

        QTest::newRow("shipped files") << QStringList{QStringLiteral("--controleer"), ShippedEasy, ShippedHard} << 0
                                       << ShippedHard + QStringLiteral(": bruikbaar") << QString();
        QTest::newRow("teacher's list") << QStringList{QStringLiteral("--check"), TeachersList} << 1
                                        << TeachersList + QStringLiteral(": nog niet bruikbaar: 3 fouten") << QString();
        QTest::newRow("a file missing") << QStringList{QStringLiteral("--controleer"), ShippedEasy, QStringLiteral("/nergens/lijst.txt")}
                                        << 2 << QStringLiteral("/nergens/lijst.txt: niet te lezen.") << QString();
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("Gebruik: vindrel") << QString();
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("Vindrel versie " VINDREL_VERSION "\n") << QString();
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--speel")} << 2 << QString()
                                        << QStringLiteral("vindrel: onbekende optie \"--speel\". Zie vindrel --help.");
        QTest::newRow("window without a screen") << QStringList{QStringLiteral("--controleer")} << 2 << QString()
                                                 << QStringLiteral("er is geen beeldscherm voor het venster");
    }

    void run()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, outputHas);
        QFETCH(QString, errorHas);

        const Run result = runProgram(arguments);
        QVERIFY2(result.status == status, qPrintable(QStringLiteral("%1\n%2%3").arg(result.status).arg(result.out, result.err)));
        QVERIFY2(result.out.contains(outputHas), qPrintable(result.out));
        QVERIFY2(result.err.contains(errorHas), qPrintable(result.err));
    }

    // An own list needs no 75 lines, and its missing picture is advice.
    void teachersListGivesThreeErrorLines()
    {
        const Run result = runProgram({QStringLiteral("--controleer"), TeachersList});
        QCOMPARE(result.out.count(QStringLiteral(": fout: ")), 3);
    }

    void rewriteThenCheck()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("lijst.txt"));
        QVERIFY(QFile::copy(TeachersList, copy));

        const Run result = runProgram({QStringLiteral("--controleer"), QStringLiteral("--herschrijf"), copy});
        QVERIFY2(result.out.startsWith(copy + QStringLiteral(": herschreven als Windows-1252 met CR LF")), qPrintable(result.out));
        // The mistakes in the words are still there; the UTF-8 advice is gone.
        QCOMPARE(result.status, 1);
        QVERIFY(!result.out.contains(QStringLiteral("UTF-8")));
        QFile original(copy + QStringLiteral(".bak"));
        QFile teachers(TeachersList);
        QVERIFY(original.open(QIODevice::ReadOnly) && teachers.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), teachers.readAll());
    }

    // A list made from words comes with the checker's report, and one the
    // checker finds errors in is not saved.
    void makeShowsTheCheckersReport_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("outputHas");
        QTest::addColumn<QString>("errorHas");
        // Without a screen the proposals measure their letter groups all
        // the same, and offer those that fit their ovals.
        QTest::newRow("usable") << QByteArray("maan\nkaas\nleeuw\n") << 0
                                << QStringList{QStringLiteral("  leeuw: l..uw, "), QStringLiteral("Week 12.txt: bruikbaar")} << QString();
        QTest::newRow("more exercises than a list plays")
            << QByteArray("maan\n").repeated(1001) << 1 << QStringList{QStringLiteral("fout: de lijst heeft 1001 oefeningen")}
            << QStringLiteral("vindrel: de lijst heeft fouten (zie hierboven); er is niets bewaard.");
    }

    void makeShowsTheCheckersReport()
    {
        QFETCH(QByteArray, words);
        QFETCH(int, status);
        QFETCH(QStringList, outputHas);
        QFETCH(QString, errorHas);
        QTemporaryDir dir;
        const QString wordsFile = dir.filePath(QStringLiteral("woorden.txt"));
        QFile file(wordsFile);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(words) == words.size());
        file.close();
        const QString userData = dir.filePath(QStringLiteral("gebruiker"));

        const Run result = runProgram({QStringLiteral("--maak"), wordsFile, QStringLiteral("--naam"), QStringLiteral("Week 12")}, 0, QString(),
                                      userData);
        QVERIFY2(result.status == status, qPrintable(QStringLiteral("%1\n%2%3").arg(result.status).arg(result.out, result.err)));
        // The proposals first, then the report.
        for (const QString &expected : outputHas)
            QVERIFY2(result.out.indexOf(expected) > result.out.indexOf(QStringLiteral("  maan: m..n")), qPrintable(result.out));
        QVERIFY2(result.err.contains(errorHas), qPrintable(result.err));
        QStringList saved;
        for (QDirIterator it(userData, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            saved.append(QFileInfo(it.next()).fileName());
        QCOMPARE(saved, status == 0 ? QStringList{QStringLiteral("Week 12.txt")} : QStringList());
    }

    // A name already taken is said before anything else: the checker's
    // report would name that file, as if the saved list had the faults.
    void makeRefusesATakenNameFirst()
    {
        QTemporaryDir dir;
        const QString wordsFile = dir.filePath(QStringLiteral("woorden.txt"));
        QFile file(wordsFile);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("maan\nkaas\n") > 0);
        file.close();
        const QString userData = dir.filePath(QStringLiteral("gebruiker"));
        const QStringList arguments{QStringLiteral("--maak"), wordsFile, QStringLiteral("--naam"), QStringLiteral("Week 12")};
        QCOMPARE(runProgram(arguments, 0, QString(), userData).status, 0);
        const QString saved = userData + QStringLiteral("/Vindrel/woordenlijsten/Week 12.txt");
        QFile list(saved);
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QByteArray before = list.readAll();
        list.close();

        const Run again = runProgram(arguments, 0, QString(), userData);
        QCOMPARE(again.status, 1);
        QVERIFY2(again.out.isEmpty(), qPrintable(again.out));
        QVERIFY2(again.err.contains(QStringLiteral("vindrel: Er is al een lijst ")), qPrintable(again.err));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(list.readAll(), before);
    }

    // Qt's own abort says in English to reinstall: a Dutch message instead,
    // whether no display is named or the one named cannot be reached.
    void noDisplayIsTold_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("advice");
        const QString game = QStringLiteral("Start Vindrel op een computer met een beeldscherm");
        const QString progress = QStringLiteral("Start vindrel --voortgang op een computer met een beeldscherm");
        // A display number no X server on a test machine has.
        const QString unreachable = QStringLiteral(":4242");
        QTest::newRow("the game, no display") << QStringList() << QString() << game;
        QTest::newRow("the game, a display that cannot be reached") << QStringList() << unreachable << game;
        QTest::newRow("Voortgang, no display") << QStringList{QStringLiteral("--voortgang")} << QString() << progress;
        QTest::newRow("Voortgang, a display that cannot be reached")
            << QStringList{QStringLiteral("--voortgang")} << unreachable << progress;
        QTest::newRow("Woordenlijst maken, no display")
            << QStringList{QStringLiteral("--woordenlijst")} << QString()
            << QStringLiteral("Start vindrel --woordenlijst op een computer met een beeldscherm");
    }

    void noDisplayIsTold()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(QString, advice);
        const Run result = runProgram(arguments, 0, display);
        QVERIFY2(result.status == 2, qPrintable(QStringLiteral("%1\n%2").arg(result.status).arg(result.err)));
        QVERIFY2(result.err.startsWith(QStringLiteral("vindrel: er is geen beeldscherm voor het venster")), qPrintable(result.err));
        QVERIFY2(result.err.contains(advice), qPrintable(result.err));
        QVERIFY2(!result.err.contains(QStringLiteral("einstall")), qPrintable(result.err));
    }

    // The copy fits on the disk, the rewritten list (a CR before every LF)
    // does not: the list stays as it was, and the terminal hears so.
    void rewriteOnAFullDiskChangesNothing()
    {
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("lijst.txt"));
        const QByteArray original = QByteArray("\\Beeld\\maan.gif|maan|m..n|a|aa|ee|2\n").repeated(75);
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(original) == original.size());
        file.close();

        const Run result = runProgram({QStringLiteral("--controleer"), QStringLiteral("--herschrijf"), list}, rlim_t(original.size() + 10));
        QVERIFY2(result.out.startsWith(list + QStringLiteral(": niet herschreven: ")), qPrintable(result.out));
        QVERIFY2(result.out.contains(QStringLiteral("de schijf is vol")), qPrintable(result.out));
        QVERIFY(result.status >= 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), original);
        // Nothing half-written is left beside it: the copy is whole or not there.
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            QVERIFY2(name == QLatin1String("lijst.txt") || name == QLatin1String("lijst.txt.bak"), qPrintable(name));
            QFile other(dir.filePath(name));
            QVERIFY(other.open(QIODevice::ReadOnly));
            QCOMPARE(other.readAll(), original);
        }
    }
};

QTEST_GUILESS_MAIN(TstCheckCommand)
#include "tst_checkcommand.moc"
