// The command line: the game without options, the word-list checker with them.

#include "screens/commandline.h"

#include <QTest>

using Mode = CommandLine::Mode;
// Registering Mode as a metatype lets QTest store it in a data column and hand it back through
// QFETCH.
Q_DECLARE_METATYPE(CommandLine::Mode)

class TstCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Each row lists the arguments that follow the program name and the whole parse result
    // expected: mode, files, rewrite flag and message. Together the rows fix the rules. Dutch and
    // English spellings of an option are aliases. Files may stand before or after the option.
    // --controleer alone opens the check in a window. --fix or --herschrijf implies a check. Help
    // wins over a check option beside it. Every mistake gives a message that names the program and
    // points at --help.
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("rewrite");
        QTest::addColumn<QString>("message");

        const QStringList none;
        // The second name holds a space, which shows that a file name is taken as one argument and
        // never split.
        const QStringList two = {QStringLiteral("a.txt"), QStringLiteral("b c.txt")};
        QTest::newRow("nothing: play") << none << Mode::Play << none << false << QString();
        QTest::newRow("--controleer") << QStringList{QStringLiteral("--controleer")} + two << Mode::Check << two << false << QString();
        QTest::newRow("--check") << QStringList{QStringLiteral("--check")} + two << Mode::Check << two << false << QString();
        QTest::newRow("files first") << two + QStringList{QStringLiteral("--check")} << Mode::Check << two << false << QString();
        QTest::newRow("--controleer alone: a window asks")
            << QStringList{QStringLiteral("--controleer")} << Mode::CheckInWindow << none << false << QString();
        QTest::newRow("--controleer --herschrijf")
            << QStringList{QStringLiteral("--controleer"), QStringLiteral("--herschrijf"), QStringLiteral("a.txt")} << Mode::Check
            << QStringList{QStringLiteral("a.txt")} << true << QString();
        QTest::newRow("--fix alone checks too")
            << QStringList{QStringLiteral("--fix"), QStringLiteral("a.txt")} << Mode::Check << QStringList{QStringLiteral("a.txt")}
            << true << QString();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << Mode::Help << none << false << QString();
        QTest::newRow("-h beside a check") << QStringList{QStringLiteral("--check"), QStringLiteral("-h")} << Mode::Help << none
                                           << false << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << Mode::Version << none << false << QString();
        QTest::newRow("--versie") << QStringList{QStringLiteral("--versie")} << Mode::Version << none << false << QString();
        // "--controleren" differs from --controleer by two letters and is still refused, so
        // options must match exactly. In this row the file list comes back empty.
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--controleren"), QStringLiteral("a.txt")} << Mode::Mistake << none << false << QStringLiteral("vindrel: onbekende optie \"--controleren\". Zie vindrel --help.");
        // A Mistake still reports the files it saw, and in the next row the rewrite flag it saw. A
        // caller must therefore look at mode before trusting files or rewrite.
        QTest::newRow("files without --controleer")
            << QStringList{QStringLiteral("a.txt")} << Mode::Mistake << QStringList{QStringLiteral("a.txt")} << false
            << QStringLiteral("vindrel: bestanden horen bij --controleer. Zie vindrel --help.");
        QTest::newRow("--herschrijf without a file")
            << QStringList{QStringLiteral("--controleer"), QStringLiteral("--herschrijf")} << Mode::Mistake << none << true
            << QStringLiteral("vindrel: --herschrijf heeft de naam van een bestand nodig. Zie vindrel --help.");
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Mode, mode);
        QFETCH(QStringList, files);
        QFETCH(bool, rewrite);
        QFETCH(QString, message);

        // The program name is prepended because parseCommandLine takes the whole argument list.
        // The "nothing: play" row shows that this first entry is never taken as a file.
        const CommandLine parsed = parseCommandLine(QStringList{QStringLiteral("vindrel")} + arguments);
        QCOMPARE(parsed.mode, mode);
        QCOMPARE(parsed.files, files);
        QCOMPARE(parsed.rewrite, rewrite);
        QCOMPARE(parsed.message, message);
    }

    // Only the alias groups, each with its spellings together and in this order, and the opening
    // usage line are fixed. The wording around them may change freely.
    void helpNamesEveryOption()
    {
        const QString help = commandLineHelp();
        for (const char *option : {"--controleer, --check", "--herschrijf, --fix", "-h, --help", "-v, --version, --versie"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
        QVERIFY(help.startsWith(QStringLiteral("Gebruik: vindrel")));
    }
};

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
