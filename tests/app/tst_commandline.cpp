// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The command line: the game without options, the word-list checker with them.

#include "app/commandline.h"

#include <QTest>

using Mode = CommandLine::Mode;
// The enum and the optional zoom are declared as metatypes so that QTest::addColumn and QFETCH can
// carry them in data rows and QCOMPARE can compare them.
Q_DECLARE_METATYPE(CommandLine::Mode)
Q_DECLARE_METATYPE(std::optional<qreal>)

namespace {
// Relative names on the command line are resolved against this folder. The row with "../b.txt"
// expects "/home/b.txt", so ".." is collapsed and not kept as written.
const QString StartFolder = QStringLiteral("/home/juf");
// This empty optional is the expected zoom in every row where no --zoom value came through. Rows
// that pair a valid --zoom with another mode still expect the factor.
const std::optional<qreal> NoZoom;
// %1 is filled with the text that was refused. It is left empty when --zoom has no value at all,
// so the quotes stand around nothing.
const QString ZoomMistake = QStringLiteral("vindrel: --zoom verwacht een getal van 1 tot en met 10, bijvoorbeeld --zoom 2 "
                                           "(1 is de oorspronkelijke grootte); \"%1\" is dat niet. Zie vindrel --help.");

// Builds the expected absolute paths by joining StartFolder and each name with one '/'. This only
// fits plain names: "b c.txt" stays one name with its space, while names with ".." are written out
// by hand in their rows.
QStringList fromStartFolder(const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths.append(StartFolder + QLatin1Char('/') + name);
    return paths;
}
} // namespace

// Calls parseCommandLine directly, with no process. It checks the mode, files, flags, zoom, list
// name and message that the parser fills in.
class TstCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the arguments after the program name and the CommandLine fields expected from
    // them. The message is empty in every row whose mode is not Mistake.
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("rewrite");
        QTest::addColumn<std::optional<qreal>>("zoom");
        QTest::addColumn<QString>("message");

        const QStringList none;
        const QStringList two = {QStringLiteral("a.txt"), QStringLiteral("b c.txt")};
        // With no arguments at all the parser picks the game, with no files and no zoom.
        QTest::newRow("nothing: play") << none << Mode::Play << none << false << NoZoom << QString();
        QTest::newRow("--controleer") << QStringList{QStringLiteral("--controleer")} + two << Mode::Check << fromStartFolder(two) << false << NoZoom << QString();
        QTest::newRow("--check") << QStringList{QStringLiteral("--check")} + two << Mode::Check << fromStartFolder(two) << false << NoZoom << QString();
        // The files may come before the option, so the order of options and file names does not
        // change the result.
        QTest::newRow("files first") << two + QStringList{QStringLiteral("--check")} << Mode::Check << fromStartFolder(two) << false << NoZoom << QString();
        QTest::newRow("an absolute name stays")
            << QStringList{QStringLiteral("--check"), QStringLiteral("/tmp/a.txt"), QStringLiteral("../b.txt")} << Mode::Check
            << QStringList{QStringLiteral("/tmp/a.txt"), QStringLiteral("/home/b.txt")} << false << NoZoom << QString();
        // --controleer without files is not a mistake: the mode switches to checking in a window.
        QTest::newRow("--controleer alone: a window asks")
            << QStringList{QStringLiteral("--controleer")} << Mode::CheckInWindow << none << false << NoZoom << QString();
        QTest::newRow("--controleer --herschrijf")
            << QStringList{QStringLiteral("--controleer"), QStringLiteral("--herschrijf"), QStringLiteral("a.txt")} << Mode::Check
            << fromStartFolder({QStringLiteral("a.txt")}) << true << NoZoom << QString();
        QTest::newRow("--fix alone checks too")
            << QStringList{QStringLiteral("--fix"), QStringLiteral("a.txt")} << Mode::Check << fromStartFolder({QStringLiteral("a.txt")})
            << true << NoZoom << QString();
        QTest::newRow("--voortgang") << QStringList{QStringLiteral("--voortgang")} << Mode::Progress << none << false << NoZoom << QString();
        QTest::newRow("--progress") << QStringList{QStringLiteral("--progress")} << Mode::Progress << none << false << NoZoom << QString();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << Mode::Help << none << false << NoZoom << QString();
        // -h outranks --check given beside it, and the row expects no files.
        QTest::newRow("-h beside a check") << QStringList{QStringLiteral("--check"), QStringLiteral("-h")} << Mode::Help << none
                                           << false << NoZoom << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << Mode::Version << none << false << NoZoom << QString();
        QTest::newRow("--versie") << QStringList{QStringLiteral("--versie")} << Mode::Version << none << false << NoZoom << QString();
        // A misspelled option makes the row a Mistake, and the expected files list is empty even
        // though "a.txt" was given.
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--controleren"), QStringLiteral("a.txt")} << Mode::Mistake << none << false << NoZoom << QStringLiteral("vindrel: onbekende optie \"--controleren\". Zie vindrel --help.");
        // Here, unlike the unknown option, the stray name is still resolved into files while the
        // mode is Mistake.
        QTest::newRow("files without --controleer")
            << QStringList{QStringLiteral("a.txt")} << Mode::Mistake << fromStartFolder({QStringLiteral("a.txt")}) << false << NoZoom
            << QStringLiteral("vindrel: bestanden horen bij --controleer. Zie vindrel --help.");
        // The rewrite flag stays true in this Mistake row, so a caller must go by the mode and not
        // by the flag.
        QTest::newRow("--herschrijf without a file")
            << QStringList{QStringLiteral("--controleer"), QStringLiteral("--herschrijf")} << Mode::Mistake << none << true << NoZoom
            << QStringLiteral("vindrel: --herschrijf heeft de naam van een bestand nodig. Zie vindrel --help.");

        // Wraps a factor in the optional that the zoom column holds, so each row reads as zoom(2)
        // and not as a full constructor.
        const auto zoom = [](qreal factor) { return std::optional<qreal>(factor); };
        QTest::newRow("--zoom 2") << QStringList{QStringLiteral("--zoom"), QStringLiteral("2")} << Mode::Play << none << false
                                  << zoom(2) << QString();
        // The value may also be attached with "=", unlike other options (see the --check=a.txt
        // row).
        QTest::newRow("--zoom=1.5") << QStringList{QStringLiteral("--zoom=1.5")} << Mode::Play << none << false << zoom(1.5)
                                    << QString();
        // A decimal comma is read like a point: "1,25" gives 1.25.
        QTest::newRow("decimal comma") << QStringList{QStringLiteral("--zoom"), QStringLiteral("1,25")} << Mode::Play << none
                                       << false << zoom(1.25) << QString();
        // Both ends of the range, 1 and 10, are accepted; 0.5 below and 1e9 above get the same
        // message as text that is not a number.
        QTest::newRow("original size") << QStringList{QStringLiteral("--zoom"), QStringLiteral("1")} << Mode::Play << none
                                       << false << zoom(1) << QString();
        QTest::newRow("largest zoom") << QStringList{QStringLiteral("--zoom"), QStringLiteral("10")} << Mode::Play << none << false
                                      << zoom(10) << QString();
        QTest::newRow("zoom below 1") << QStringList{QStringLiteral("--zoom"), QStringLiteral("0.5")} << Mode::Mistake << none
                                      << false << NoZoom << ZoomMistake.arg(QStringLiteral("0.5"));
        QTest::newRow("zoom not a number") << QStringList{QStringLiteral("--zoom"), QStringLiteral("groot")} << Mode::Mistake
                                           << none << false << NoZoom << ZoomMistake.arg(QStringLiteral("groot"));
        QTest::newRow("zoom far too large") << QStringList{QStringLiteral("--zoom"), QStringLiteral("1e9")} << Mode::Mistake
                                            << none << false << NoZoom << ZoomMistake.arg(QStringLiteral("1e9"));
        QTest::newRow("zoom without a value") << QStringList{QStringLiteral("--zoom")} << Mode::Mistake << none << false << NoZoom
                                              << ZoomMistake.arg(QString());
        // "--check=a.txt" gets the general message, not an unknown-option one, so the option is
        // known but cannot take a value this way.
        QTest::newRow("a value left out elsewhere") << QStringList{QStringLiteral("--check=a.txt")} << Mode::Mistake << none
                                                    << false << NoZoom
                                                    << QStringLiteral("vindrel: deze opdracht is niet te volgen. Zie vindrel --help.");
        // Zoom and the file are both still filled in while the mode is Mistake. The message lists
        // all three modes that refuse --zoom.
        QTest::newRow("zoom with a check")
            << QStringList{QStringLiteral("--zoom"), QStringLiteral("2"), QStringLiteral("--check"), QStringLiteral("a.txt")}
            << Mode::Mistake << fromStartFolder({QStringLiteral("a.txt")}) << false << zoom(2)
            << QStringLiteral("vindrel: --zoom hoort bij het spel, niet bij --controleer, --voortgang of --woordenlijst. Zie vindrel "
                              "--help.");
        QTest::newRow("zoom with progress") << QStringList{QStringLiteral("--voortgang"), QStringLiteral("--zoom"), QStringLiteral("2")}
                                            << Mode::Mistake << none << false << zoom(2)
                                            << QStringLiteral("vindrel: --zoom hoort bij het spel, niet bij --controleer, "
                                                              "--voortgang of --woordenlijst. Zie vindrel --help.");
        // Both the Dutch and the English spelling give MakeInWindow, which takes no files.
        QTest::newRow("--woordenlijst") << QStringList{QStringLiteral("--woordenlijst")} << Mode::MakeInWindow << none << false
                                        << NoZoom << QString();
        QTest::newRow("--wordlist") << QStringList{QStringLiteral("--wordlist")} << Mode::MakeInWindow << none << false << NoZoom
                                    << QString();
        // One message is shared by the three rows where --woordenlijst has company, whether that
        // is a file, another mode or --naam.
        const QString alone = QStringLiteral("vindrel: --woordenlijst gaat alleen, zonder andere opties of bestanden. Zie vindrel --help.");
        QTest::newRow("--woordenlijst with a file")
            << QStringList{QStringLiteral("--woordenlijst"), QStringLiteral("a.txt")} << Mode::Mistake
            << fromStartFolder({QStringLiteral("a.txt")}) << false << NoZoom << alone;
        QTest::newRow("--woordenlijst with --voortgang")
            << QStringList{QStringLiteral("--woordenlijst"), QStringLiteral("--voortgang")} << Mode::Mistake << none << false << NoZoom
            << alone;
        QTest::newRow("--woordenlijst with --naam")
            << QStringList{QStringLiteral("--woordenlijst"), QStringLiteral("--naam"), QStringLiteral("Week 12")} << Mode::Mistake
            << none << false << NoZoom << alone;
        QTest::newRow("zoom with the list maker")
            << QStringList{QStringLiteral("--woordenlijst"), QStringLiteral("--zoom"), QStringLiteral("2")} << Mode::Mistake << none
            << false << zoom(2)
            << QStringLiteral("vindrel: --zoom hoort bij het spel, niet bij --controleer, --voortgang of --woordenlijst. Zie vindrel "
                              "--help.");
    }

    // The program name is put in front of the row's arguments, since the parser expects a list
    // that starts with it.
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Mode, mode);
        QFETCH(QStringList, files);
        QFETCH(bool, rewrite);
        QFETCH(std::optional<qreal>, zoom);
        QFETCH(QString, message);

        const CommandLine parsed = parseCommandLine(QStringList{QStringLiteral("vindrel")} + arguments, StartFolder);
        QCOMPARE(parsed.mode, mode);
        QCOMPARE(parsed.files, files);
        QCOMPARE(parsed.rewrite, rewrite);
        QCOMPARE(parsed.zoom, zoom);
        QCOMPARE(parsed.message, message);
    }

    // --maak takes the words file as its value, --naam the list's name.
    void make_data()
    {
        // No rewrite or zoom columns here: these rows check the list name instead.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("message");

        // The --maak value is a relative name, so it is expected back in files resolved against
        // StartFolder.
        const QString words = QStringLiteral("woorden.txt");
        const QStringList wordsPath = fromStartFolder({words});
        QTest::newRow("--maak") << QStringList{QStringLiteral("--maak"), words} << Mode::Make << wordsPath << QString() << QString();
        // Spaces around the name are trimmed: " Week 12 " gives "Week 12".
        QTest::newRow("--make with --name")
            << QStringList{QStringLiteral("--make"), words, QStringLiteral("--name"), QStringLiteral(" Week 12 ")} << Mode::Make << wordsPath
            << QStringLiteral("Week 12") << QString();
        // --naam may come before --maak and is still paired with it.
        QTest::newRow("--naam first") << QStringList{QStringLiteral("--naam"), QStringLiteral("Dieren"), QStringLiteral("--maak"), words}
                                      << Mode::Make << wordsPath << QStringLiteral("Dieren") << QString();
        // --maak with nothing after it has no words file, and its message shows an example.
        QTest::newRow("--maak without a file")
            << QStringList{QStringLiteral("--maak")} << Mode::Mistake << QStringList() << QString()
            << QStringLiteral("vindrel: --maak heeft de naam van een bestand met woorden nodig, bijvoorbeeld --maak woorden.txt. "
                              "Zie vindrel --help.");
        // The --maak value is taken as the words file. The extra name is the only thing left in
        // files, and the mode becomes Mistake.
        QTest::newRow("--maak with two files") << QStringList{QStringLiteral("--maak"), words, QStringLiteral("meer.txt")} << Mode::Mistake
                                               << fromStartFolder({QStringLiteral("meer.txt")}) << QString()
                                               << QStringLiteral("vindrel: --maak gaat alleen samen met --naam. Zie vindrel --help.");
        // --controleer beside --maak is refused with the same message as an extra file, and files
        // is left empty.
        QTest::newRow("--maak with --controleer")
            << QStringList{QStringLiteral("--maak"), words, QStringLiteral("--controleer")} << Mode::Mistake << QStringList() << QString()
            << QStringLiteral("vindrel: --maak gaat alleen samen met --naam. Zie vindrel --help.");
        // --naam without --maak has nothing to name, so it is a Mistake.
        QTest::newRow("--naam alone") << QStringList{QStringLiteral("--naam"), QStringLiteral("Dieren")} << Mode::Mistake << QStringList()
                                      << QString() << QStringLiteral("vindrel: --naam hoort bij --maak. Zie vindrel --help.");
    }

    // Same steps as parse, but the list name is compared instead of the rewrite flag and the zoom.
    void make()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Mode, mode);
        QFETCH(QStringList, files);
        QFETCH(QString, listName);
        QFETCH(QString, message);

        const CommandLine parsed = parseCommandLine(QStringList{QStringLiteral("vindrel")} + arguments, StartFolder);
        QCOMPARE(parsed.mode, mode);
        QCOMPARE(parsed.files, files);
        QCOMPARE(parsed.listName, listName);
        QCOMPARE(parsed.message, message);
    }

    // The help text must show each option together with its other spelling, in the order given
    // here; each entry is looked for as one exact piece of text.
    void helpNamesEveryOption()
    {
        const QString help = commandLineHelp();
        for (const char *option : {"--controleer, --check", "--herschrijf, --fix", "--voortgang, --progress", "--zoom FACTOR",
                                   "--maak, --make WOORDEN", "--naam, --name NAAM", "--woordenlijst, --wordlist", "-h, --help",
                                   "-v, --version, --versie"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
        // The help text must start with the usage line, which the run of the real program also
        // looks for on standard output.
        QVERIFY(help.startsWith(QStringLiteral("Gebruik: vindrel")));
    }
};

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
