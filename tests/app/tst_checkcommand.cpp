// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The real program run as the word-list checker, from a terminal without a
// screen: its report, its exit status and its messages.

#include "childprocess.h"
#include "platform/version.h"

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
Run runProgram(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess process;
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
};

QTEST_GUILESS_MAIN(TstCheckCommand)
#include "tst_checkcommand.moc"
