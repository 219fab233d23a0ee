// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The word-list checker: a table of small bad files, each with the report
// line it must give, the shipped files, and a teacher's list with five
// typical mistakes.

#include "wordlist/wordlistchecker.h"
#include "platform/codepage.h"
#include "exercise/exercisefile.h"
#include "oddfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Also the number of lines the report says the program reads (1 to 75). The "40 lines" case and
// shortExerciseFileAsASeriesPlaysIt compare against it.
constexpr int LineCount = 75;
// 23 letters and 4 endings. Line i uses letter i % 23 and ending i / 23, so 75 lines need endings
// 0 to 3, and each letter-and-ending pair, and so each word, occurs once.
const QString Letters = QStringLiteral("abcdefghijklmnoprstuvwz");
const QString Endings = QStringLiteral("stpn");

// A list the program can use in full: 75 exercises, each with its own word,
// its own picture and its own three letter groups, the right one in every
// place in turn.
QStringList usableLines()
{
    // Worked example, i = 3: block 0, missing 'd', ending 's', right 0, groups d, e (index 4) and
    // i (index 8). This gives "\Beeld\kds.png|kds|k..s|d|e|i|1|klinker", the line at4 replaces.
    QStringList lines;
    for (int i = 0; i < LineCount; ++i) {
        const int block = static_cast<int>(i / Letters.size());
        const QChar missing = Letters.at(i % Letters.size());
        const QChar ending = Endings.at(block);
        // right = i % 3 places the right group first, second and third in turn along the list.
        const int right = i % 3;
        QString groups[3];
        groups[right] = missing;
        // The wrong groups sit at offsets 1 + block and 5 + 2·block from the missing letter's
        // index. For blocks 0 to 3 these are 1/5, 2/7, 3/9 and 4/11, so the three groups always
        // differ.
        groups[(right + 1) % 3] = Letters.at((i + 1 + block) % Letters.size());
        groups[(right + 2) % 3] = Letters.at((i + 5 + 2 * block) % Letters.size());
        const QString word = QStringLiteral("k") + missing + ending;
        // Eight fields: picture, word, gapped word, three groups, one-based right number and
        // spelling point. The int is passed in a separate arg() after the five strings.
        lines.append(QStringLiteral("\\Beeld\\%1.png|%1|k..%2|%3|%4|%5|%6|klinker")
                         .arg(word, ending, groups[0], groups[1], groups[2])
                         .arg(right + 1));
    }
    return lines;
}

// Converts each line through platform::toWindows1252 and ends it with lineEnd. The default CR LF
// is the form the checker expects; "\n" makes the LF cases.
QByteArray windowsBytes(const QStringList &lines, const QByteArray &lineEnd = "\r\n")
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += platform::toWindows1252(line) + lineEnd;
    return bytes;
}

// LF-joined UTF-8 with a final line end. The first non-ASCII character is what lets the checker
// tell it apart from Windows-1252.
QByteArray utf8Bytes(const QStringList &lines)
{
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// lineNumber is one-based like the report. Only that line is replaced, so the other 74 stay usable
// and any finding comes from it.
QStringList usableWith(int lineNumber, const QString &line)
{
    QStringList lines = usableLines();
    lines[lineNumber - 1] = line;
    return lines;
}

// lines in UTF-16, with CR LF, with or without the byte-order mark.
QByteArray utf16Bytes(const QStringList &lines, bool littleEndFirst, bool mark)
{
    // Encoding by hand lets the test choose byte order and byte-order mark independently. For
    // example, ë (U+00EB) gives EB 00 with the little end first and 00 EB otherwise.
    QByteArray bytes;
    const QString text = (mark ? QStringLiteral("\uFEFF") : QString()) + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // Iterating a QString yields UTF-16 units, so each QChar is exactly two bytes.
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes += littleEndFirst ? low : high;
        bytes += littleEndFirst ? high : low;
    }
    return bytes;
}

// A short write stops the run, so no case is checked against a half-written file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A solid-colour RGB32 image. QImage::save picks the format from the file's suffix, so "x.png"
// becomes a PNG.
void writePicture(const QString &path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
}

QStringList notableLines(const CheckedFile &checked)
{
    CheckedFile notable = checked;
    notable.findings.removeIf([](const Finding &f) { return f.severity == Finding::Severity::Information; });
    return notable.reportLines();
}

} // namespace

class TstWordListChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void usableList();
    void badFile_data();
    void badFile();
    void convertible_data();
    void convertible();
    void missingFile();
    void refusesWhatIsNoList_data();
    void refusesWhatIsNoList();
    void exitStatusOfSeveralFiles();
    void shippedFilesPass_data();
    void shippedFilesPass();
    void teachersOwnListWithMistakes();
    void ownListLength_data();
    void ownListLength();
    void ownListFromASpreadsheet();
    void ownListOutsideTheChoosableFolders();
    void shortExerciseFileAsASeriesPlaysIt();

private:
    // Writes the bytes to the same vindrel.txt each time and checks it. The result is a value, so
    // an earlier CheckedFile keeps its findings after a later call rewrites the file.
    CheckedFile check(const QByteArray &bytes) const;

    // Application folder with Beeld pictures for every usable line. m_lists holds the lists under
    // test.
    QTemporaryDir m_applicationFolder;
    QTemporaryDir m_lists;
};

void TstWordListChecker::initTestCase()
{
    // Creates a 32×32 picture for every usable word (field 1 of each line), so a usable list finds
    // all its pictures. Also adds a 40×20 one for the not-square advice and a text file named .png
    // for the not-a-picture error.
    QVERIFY(m_applicationFolder.isValid() && m_lists.isValid());
    const QString pictures = m_applicationFolder.filePath(QStringLiteral("Beeld"));
    QVERIFY(QDir().mkpath(pictures));
    for (const QString &line : usableLines())
        writePicture(pictures + QLatin1Char('/') + line.section(QLatin1Char('|'), 1, 1) + QStringLiteral(".png"), 32, 32);
    writePicture(pictures + QStringLiteral("/breed.png"), 40, 20);
    writeFile(pictures + QStringLiteral("/tekst.png"), "geen plaatje\r\n");
}

CheckedFile TstWordListChecker::check(const QByteArray &bytes) const
{
    const QString path = m_lists.filePath(QStringLiteral("vindrel.txt"));
    writeFile(path, bytes);
    return WordListChecker(m_applicationFolder.path()).check(path);
}

void TstWordListChecker::usableList()
{
    const CheckedFile checked = check(windowsBytes(usableLines()));
    QVERIFY(checked.readable);
    QCOMPARE(checked.reportLines(),
             QStringList{checked.file + QStringLiteral(", regel 2: ter informatie: de regels 2 en 3 worden nooit getoond: een reeks "
                                                       "begint altijd op regel 1 of op regel 4 en verder. \u2192 Zet daar "
                                                       "reservewoorden, geen woorden die de kinderen moeten oefenen.")});
    QCOMPARE(exitStatus({checked}), 0);
}

// Each row gives file bytes and the report lines it must yield. "%1" and "%2" are filled in by
// badFile.
void TstWordListChecker::badFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Every line the report must hold; "%1" stands for the file. Apart from
    // these, the report holds nothing but notes for information.
    QTest::addColumn<QStringList>("expected");

    const QString line4 = QStringLiteral("%1, regel 4: ");
    const auto at4 = [&](const QString &line) { return windowsBytes(usableWith(4, line)); };

    // The line lacks the word field and the spelling point, so it has six fields. The count is
    // given as a digit, while "zeven" is fixed text.
    QTest::newRow("six fields") << at4(QStringLiteral("\\Beeld\\kds.png|k..s|d|a|e|1"))
                                << QStringList{line4 + QStringLiteral("fout: deze regel heeft 6 velden in plaats van zeven, gescheiden "
                                                                      "door \"|\". \u2192 Schrijf: plaatje|woord|woord met ..|groep "
                                                                      "1|groep 2|groep 3|nummer van de juiste groep, bijvoorbeeld "
                                                                      "\\Beeld\\maan.gif|maan|m..n|a|aa|ee|2")};
    QTest::newRow("empty line") << at4(QString())
                                << QStringList{line4 + QStringLiteral("fout: deze regel is leeg. \u2192 Schrijf: plaatje|woord|woord "
                                                                      "met ..|groep 1|groep 2|groep 3|nummer van de juiste groep, "
                                                                      "bijvoorbeeld \\Beeld\\maan.gif|maan|m..n|a|aa|ee|2")};
    // Fields are named by what they hold, and by their place.
    QTest::newRow("right group 4") << at4(QStringLiteral("\\Beeld\\kds.png|kds|k..s|d|a|e|4|klinker"))
                                   << QStringList{line4 + QStringLiteral("fout: het nummer van de juiste lettergroep, het zevende veld, "
                                                                         "is \"4\"; het moet 1, 2 of 3 zijn. \u2192 Zet er 1, 2 of 3, "
                                                                         "zonder spaties.")};
    // A trailing space makes the seventh field "1 ", which is not 1, 2 or 3. The message quotes
    // the space so it can be seen.
    QTest::newRow("right group with a space at the end") << at4(QStringLiteral("\\Beeld\\kds.png|kds|k..s|d|a|e|1 "))
                                                         << QStringList{line4 + QStringLiteral(
                                                                            "fout: het nummer van de juiste lettergroep, het zevende "
                                                                            "veld, is \"1 \"; het moet 1, 2 of 3 zijn. \u2192 Zet er "
                                                                            "1, 2 of 3, zonder spaties.")};
    // Group 2 is the fifth field, because groups start after picture, word and gapped word.
    QTest::newRow("empty group") << at4(QStringLiteral("\\Beeld\\kds.png|kds|k..s|d||e|1|klinker"))
                                 << QStringList{line4 + QStringLiteral("fout: lettergroep 2, het vijfde veld, is leeg. \u2192 Vul de "
                                                                       "lettergroep in.")};
    QTest::newRow("no gap") << at4(QStringLiteral("\\Beeld\\kds.png|kds|k_s|d|a|e|1|klinker"))
                            << QStringList{line4 + QStringLiteral("fout: het woord met het gat, het derde veld, is \"k_s\" en heeft "
                                                                  "geen \"..\" waar de letters ontbreken. \u2192 Zet twee puntjes op "
                                                                  "de plaats van de ontbrekende letters, bijvoorbeeld m..n.")};
    // A single ellipsis character (U+2026) is not "..". It gets the same error as a missing gap,
    // plus a hint about word processors.
    QTest::newRow("a word processor's three dots") << at4(QStringLiteral("\\Beeld\\kds.png|kds|k\u2026s|d|a|e|1|klinker"))
                                                   << QStringList{line4 + QStringLiteral(
                                                                      "fout: het woord met het gat, het derde veld, is \"k\u2026s\" "
                                                                      "en heeft geen \"..\" waar de letters ontbreken. \u2192 Zet "
                                                                      "twee puntjes op de "
                                                                      "plaats van de ontbrekende letters, bijvoorbeeld m..n. Een "
                                                                      "tekstverwerker maakt van drie puntjes soms één teken (\u2026): "
                                                                      "typ dan twee losse punten.")};
    // Two ".." in one gapped word is refused: an exercise has exactly one gap.
    QTest::newRow("two gaps") << at4(QStringLiteral("\\Beeld\\kds.png|kds|k..s..|d|a|e|1|klinker"))
                              << QStringList{line4 + QStringLiteral("fout: het woord met het gat, het derde veld, is \"k..s..\" en "
                                                                    "heeft 2 keer \"..\"; een oefening heeft één gat. \u2192 Laat één \"..\" staan en schrijf "
                                                                    "de rest van het woord voluit.")};
    // With groups d, a, e and number 2, group 2 makes "kas" while group 1 makes the word "kds". So
    // the error names group 1 as the number to use.
    QTest::newRow("right number points at another group") << at4(QStringLiteral("\\Beeld\\kds.png|kds|k..s|d|a|e|2|klinker"))
                                                          << QStringList{line4 + QStringLiteral(
                                                                             "fout: het nummer van de juiste lettergroep is 2, maar "
                                                                             "\"a\" maakt van \"k..s\" het woord \"kas\"; "
                                                                             "lettergroep 1 (\"d\") maakt \"kds\". \u2192 Verander "
                                                                             "het nummer van de juiste lettergroep, het zevende veld, in 1.")};
    // No group turns "k..s" into "kds" (o, a and e give kos, kas and kes), so the error cannot
    // name a number. It asks for the word, gap or number to be corrected.
    QTest::newRow("right group makes another word") << at4(QStringLiteral("\\Beeld\\kds.png|kds|k..s|o|a|e|2|klinker"))
                                                    << QStringList{line4 + QStringLiteral(
                                                                       "fout: de juiste lettergroep 2 (\"a\") maakt van \"k..s\" het "
                                                                       "woord \"kas\", maar het woord is \"kds\". \u2192 Verbeter het "
                                                                       "woord, het woord met het gat of het nummer van de juiste "
                                                                       "lettergroep.")};
    // Group 3 repeats the right "d", so a child choosing it would get a right word marked wrong.
    QTest::newRow("a wrong group makes the word too") << at4(QStringLiteral("\\Beeld\\kds.png|kds|k..s|d|e|d|1|klinker"))
                                                      << QStringList{line4 + QStringLiteral(
                                                                         "fout: ook lettergroep 3 (\"d\") maakt het woord \"kds\", "
                                                                         "maar wie die kiest, krijgt het fout. \u2192 Kies een andere "
                                                                         "foute lettergroep.")};
    // Pictures: looked for in the application folder, as the program does.
    QTest::newRow("picture missing, another kind there") << at4(QStringLiteral("\\Beeld\\kds.gif|kds|k..s|d|a|e|1|klinker"))
                                                         << QStringList{line4 + QStringLiteral(
                                                                            "fout: het plaatje \"\\Beeld\\kds.gif\" staat niet in de "
                                                                            "map \"%2/Beeld\". \u2192 Zet het plaatje in die map, "
                                                                            "of verbeter het plaatje, het eerste veld. In de map staat "
                                                                            "wel: kds.png.")};
    // The picture path's folder is resolved under the application folder. When that folder itself
    // is missing, it is named as missing.
    QTest::newRow("picture folder missing") << at4(QStringLiteral("\\Plaatjes\\kds.png|kds|k..s|d|a|e|1|klinker"))
                                            << QStringList{line4 + QStringLiteral(
                                                               "fout: het plaatje \"\\Plaatjes\\kds.png\" is gezocht in de map "
                                                               "\"%2/Plaatjes\", maar die map bestaat niet. \u2192 Zet het plaatje "
                                                               "in die map, of verbeter het plaatje, het eerste veld.")};
    QTest::newRow("no picture named") << at4(QStringLiteral("|kds|k..s|d|a|e|1|klinker"))
                                      << QStringList{line4 + QStringLiteral("fout: het plaatje, het eerste veld, is leeg. \u2192 "
                                                                            "Schrijf de naam van het plaatje, bijvoorbeeld "
                                                                            "\\Beeld\\maan.gif.")};
    // A name differing only in case is still found. This gives advice, not an error, naming the
    // file's actual spelling.
    QTest::newRow("picture name in other case") << at4(QStringLiteral("\\beeld\\KDS.png|kds|k..s|d|a|e|1|klinker"))
                                                << QStringList{line4 + QStringLiteral(
                                                                   "advies: het plaatje heet \"\\Beeld\\kds.png\", met andere "
                                                                   "hoofdletters dan \"\\beeld\\KDS.png\". Vindrel vindt het toch. "
                                                                   "\u2192 Schrijf de naam precies zoals het bestand heet.")};
    // tekst.png exists but holds text, so it is an error.
    QTest::newRow("not a picture") << at4(QStringLiteral("\\Beeld\\tekst.png|kds|k..s|d|a|e|1|klinker"))
                                   << QStringList{line4 + QStringLiteral("fout: \"%2/Beeld/tekst.png\" is geen plaatje dat Vindrel kan "
                                                                         "tonen. \u2192 Bewaar het plaatje opnieuw als GIF, PNG of "
                                                                         "JPEG.")};
    // breed.png is 40×20, which is advice: it is shown stretched but still works.
    QTest::newRow("picture not square") << at4(QStringLiteral("\\Beeld\\breed.png|kds|k..s|d|a|e|1|klinker"))
                                        << QStringList{line4 + QStringLiteral("advies: het plaatje is 40 bij 20 beeldpunten; Vindrel "
                                                                              "toont het in een vierkant, dus uitgerekt. \u2192 Snijd "
                                                                              "het plaatje vierkant bij.")};
    QTest::newRow("word twice") << at4(usableLines().at(6))
                                << QStringList{QStringLiteral("%1, regel 7: advies: het woord \"kgs\" staat ook al op regel 4. \u2192 "
                                                              "Kies een ander woord, zodat een kind elk woord maar één keer "
                                                              "tegenkomt.")};
    // Widths, measured in the main window's fonts: the exercise still works.
    QTest::newRow("gapped word runs into the big picture")
        << at4(QStringLiteral("\\Beeld\\kds.png|WWWWWWWWWWWWd|WWWWWWWWWWWW..|d|a|e|1|klinker"))
        << QStringList{line4 + QStringLiteral("advies: het woord met het gat, \"WWWWWWWWWWWW..\", is 284 beeldpunten breed en "
                                              "loopt over het grote plaatje: er is plaats voor 280. \u2192 Kies een korter woord."),
                       line4 + QStringLiteral("advies: het woord \"WWWWWWWWWWWWd\" is 287 beeldpunten breed; na het antwoord is "
                                              "er plaats voor 228, dus vallen de randen weg. \u2192 Kies een korter woord.")};
    // Here only the whole word is too wide after the answer; the gapped word fits.
    QTest::newRow("whole word cut off after the answer")
        << at4(QStringLiteral("\\Beeld\\kds.png|brandweermannetjes|brandw..rmannetjes|d|ee|e|2|klinker"))
        << QStringList{line4 + QStringLiteral("advies: het woord \"brandweermannetjes\" is 240 beeldpunten breed; na het "
                                              "antwoord is er plaats voor 228, dus vallen de randen weg. \u2192 Kies een korter "
                                              "woord.")};
    // "wwww" does not fit the button at all. "www" below fits until the chosen group grows, a
    // separate advice with its own numbers.
    QTest::newRow("letter group too wide") << at4(QStringLiteral("\\Beeld\\kds.png|kds|k..s|d|wwww|e|1|klinker"))
                                           << QStringList{line4 + QStringLiteral("advies: lettergroep 2 (\"wwww\") is 116 "
                                                                                 "beeldpunten breed; op de knop is plaats voor 89, "
                                                                                 "dus vallen de randen weg. \u2192 Kies een kortere "
                                                                                 "lettergroep.")};
    QTest::newRow("letter group too wide once chosen")
        << at4(QStringLiteral("\\Beeld\\kds.png|kds|k..s|d|www|e|1|klinker"))
        << QStringList{line4 + QStringLiteral("advies: lettergroep 2 (\"www\") past op de knop, maar niet meer als het kind hem "
                                              "kiest en hij groter wordt (112 beeldpunten breed, plaats voor 89). \u2192 Kies een "
                                              "kortere lettergroep.")};
    // Extra fields are advice: only the first eight are used.
    QTest::newRow("nine fields") << at4(QStringLiteral("\\Beeld\\kds.png|kds|k..s|d|a|e|1|klinker|d"))
                                 << QStringList{line4 + QStringLiteral("advies: deze regel heeft 9 velden; Vindrel gebruikt er alleen "
                                                                       "8. \u2192 Kijk of er geen \"|\" te veel staat.")};

    // The file as a whole.
    QStringList short40 = usableLines().mid(0, 40);
    // The 40-line file is an error for an exercise file. "35 van de 75" is how often a series
    // cannot start, which shortExerciseFileAsASeriesPlaysIt counts from the series itself.
    QTest::newRow("40 lines") << windowsBytes(short40)
                              << QStringList{QStringLiteral("%1: fout: het bestand heeft 40 regels, maar Vindrel leest de regels 1 "
                                                            "tot en met 75. Een reeks begint dan 35 van de 75 keer niet, met een "
                                                            "melding; komt een reeks voorbij regel 40, dan verschijnt een melding en "
                                                            "gaat hij verder bij regel 1. \u2192 Vul het bestand aan tot 75 regels, "
                                                            "een oefening per regel; een eigen woordenlijst mag wel korter zijn.")};
    // A UTF-8 file with ë is read right. Only file-wide advice is given, offering the rewrite
    // because every character exists in Windows-1252.
    QTest::newRow("UTF-8") << utf8Bytes(usableWith(4, QStringLiteral("\\Beeld\\kds.png|kdsë|k..së|d|a|e|1|klinker")))
                           << QStringList{QStringLiteral("%1: advies: het bestand is bewaard als UTF-8, niet als Windows-1252. "
                                                         "Vindrel leest het goed, maar oefenbestanden horen Windows-1252 te zijn. "
                                                         "\u2192 Laat Vindrel het omzetten: klik op \"Omzetten naar Windows-1252\" of typ vindrel --controleer --herschrijf \"%1\"")};
    QTest::newRow("UTF-8 with a character Windows-1252 lacks")
        << utf8Bytes(usableWith(4, QStringLiteral("\\Beeld\\kds.png|k\u015Ds|k..s|\u015D|a|e|1|klinker")))
        << QStringList{QStringLiteral("%1: advies: het bestand is bewaard als UTF-8, niet als Windows-1252. Vindrel leest het goed, "
                                      "maar oefenbestanden horen Windows-1252 te zijn. \u2192 Vervang eerst de tekens die "
                                      "Windows-1252 niet kent; daarna kan Vindrel het omzetten."),
                       line4 + QStringLiteral("fout: het teken \"\u015D\" bestaat niet in Windows-1252. \u2192 Vervang het door een "
                                              "letter die Windows-1252 wel kent (zoals ë, é of ï), of laat het weg.")};
    // Saved by an editor in UTF-16: read right, and named.
    const QString utf16Advice = QStringLiteral("%1: advies: het bestand is bewaard als UTF-16, niet als Windows-1252. Vindrel leest "
                                               "het goed, maar oefenbestanden horen Windows-1252 te zijn. \u2192 Laat Vindrel het "
                                               "omzetten: klik op \"Omzetten naar Windows-1252\" of typ vindrel --controleer "
                                               "--herschrijf \"%1\"");
    // The ë makes the UTF-16 files hold a character beyond ASCII, besides the encoding itself.
    const QString withDiaeresis = QStringLiteral("\\Beeld\\kds.png|kdsë|k..së|d|a|e|1|klinker");
    // Both byte orders, and UTF-16 without a mark, must be recognised and give the same single
    // advice.
    QTest::newRow("UTF-16, little end first, with its mark") << utf16Bytes(usableWith(4, withDiaeresis), true, true) << QStringList{utf16Advice};
    QTest::newRow("UTF-16, big end first, with its mark") << utf16Bytes(usableWith(4, withDiaeresis), false, true) << QStringList{utf16Advice};
    QTest::newRow("UTF-16 without a mark") << utf16Bytes(usableWith(4, withDiaeresis), true, false) << QStringList{utf16Advice};
    // One line pasted from an older list into a UTF-8 file.
    QByteArray mixed = utf8Bytes(usableWith(4, withDiaeresis));
    mixed.replace("\\kfs.png|kfs|k..s|", "\\kfs.png|kf\xEBs|k..\xEBs|");
    QTest::newRow("UTF-8 with one Windows-1252 byte")
        << mixed
        << QStringList{QStringLiteral("%1, regel 6: fout: deze regel heeft een byte (0xEB) die geen UTF-8 is, terwijl de rest van het "
                                      "bestand UTF-8 is. Vindrel leest deze regel daarom als Windows-1252: "
                                      "\"\\Beeld\\kfs.png|kf\u00EBs|k..\u00EBs|g|k|f|3|klinker\". \u2192 Typ de letters met een teken erop "
                                      "(zoals \u00EB of \u00E9) op deze regel opnieuw en bewaar het bestand als UTF-8.")};
    // U+0001 is invisible, so the error names it by code.
    QTest::newRow("a control character") << at4(QStringLiteral("\\Beeld\\kds.png|kd\u0001s|k..\u0001s|d|a|e|1|klinker"))
                                         << QStringList{line4 + QStringLiteral("fout: deze regel heeft het onzichtbare stuurteken U+0001. \u2192 Haal het "
                                                                               "weg; is het hele bestand onleesbaar, kijk dan of u het "
                                                                               "goede bestand hebt gekozen.")};

    // Notes for information only: the file is fully usable.
    QStringList longer = usableLines();
    longer << QStringLiteral("\\Beeld\\kas.png|kas|k..s|a|e|i|1|klinker") << QString();
    QTest::newRow("line 76") << windowsBytes(longer)
                                   << QStringList{QStringLiteral("%1, regel 76: ter informatie: regel 76 wordt nooit getoond: Vindrel "
                                                                 "leest alleen de regels 1 tot en met 75. \u2192 Zet dat woord in de "
                                                                 "plaats van een ander, of laat het weg.")};
    longer << QStringLiteral("\\Beeld\\kis.png|kis|k..s|i|e|a|1|klinker");
    QTest::newRow("lines 76 to 78") << windowsBytes(longer)
                                   << QStringList{QStringLiteral("%1, regel 76: ter informatie: de regels 76 tot en met 78 worden "
                                                                 "nooit getoond: Vindrel leest alleen de regels 1 tot en met 75. "
                                                                 "\u2192 Zet die woorden in de plaats van andere, of laat ze weg.")};
    QTest::newRow("line 3 empty: never shown") << windowsBytes(usableWith(3, QString())) << QStringList();
    // LF line ends are only a note for information.
    QTest::newRow("LF line ends") << windowsBytes(usableLines(), "\n")
                                  << QStringList{QStringLiteral("%1: ter informatie: de regels eindigen op LF (zoals op Linux en "
                                                                "macOS), niet op CR LF zoals in Windows. Vindrel leest ze goed. "
                                                                "\u2192 Niets nodig; \"Omzetten naar Windows-1252\" of vindrel "
                                                                "--controleer --herschrijf zet ze om als u dat wilt.")};
    QStringList withoutPoint = usableLines();
    withoutPoint[3] = withoutPoint[3].section(QLatin1Char('|'), 0, 6);
    QTest::newRow("one without a spelling point")
        << windowsBytes(withoutPoint)
        << QStringList{QStringLiteral("%1: ter informatie: 1 van de 73 oefeningen heeft geen spellingpunt, het achtste veld (op regel "
                                      "4). Vindrel werkt ook zonder, maar kan dan niet bijhouden welke spellingpunten een kind al "
                                      "kent. \u2192 Zet achter het nummer van de juiste lettergroep nog een \"|\" en het spellingpunt, "
                                      "bijvoorbeeld |aa/a.")};
    // With two lines lacking a point, the note counts both and names only the first.
    withoutPoint[6] = withoutPoint[6].section(QLatin1Char('|'), 0, 6);
    QTest::newRow("two without a spelling point")
        << windowsBytes(withoutPoint)
        << QStringList{QStringLiteral("%1: ter informatie: 2 van de 73 oefeningen hebben geen spellingpunt, het achtste veld (de "
                                      "eerste op regel 4). Vindrel werkt ook zonder, maar kan dan niet bijhouden welke "
                                      "spellingpunten een kind al kent. \u2192 Zet achter het nummer van de juiste lettergroep nog "
                                      "een \"|\" en het spellingpunt, bijvoorbeeld |aa/a.")};

    // Said once for the file, at its first line: one change mends them all.
    const auto with = [](const QList<int> &lineNumbers, const std::function<QString(QString)> &change) {
        QStringList lines = usableLines();
        for (const int number : lineNumbers)
            lines[number - 1] = change(lines.at(number - 1));
        return windowsBytes(lines);
    };
    // Turns every bar into a tab, as a spreadsheet export would. spaces puts a space on both sides
    // of every bar.
    const auto tabs = [](QString line) { return line.replace(QLatin1Char('|'), QLatin1Char('\t')); };
    const auto spaces = [](QString line) { return line.replace(QLatin1Char('|'), QStringLiteral(" | ")); };
    // Replaces the eighth field with label, keeping the first seven.
    const auto point = [](const char *label) {
        return [label](const QString &line) { return line.section(QLatin1Char('|'), 0, 6) + QLatin1Char('|') + QString::fromUtf8(label); };
    };
    const QString tabsMessage = QStringLiteral("fout: op %1 staan tabs tussen de velden in plaats van \"|\", zoals een rekenblad ze "
                                               "bewaart; zo leest Vindrel de velden niet. \u2192 Vervang in het hele bestand elke tab "
                                               "door \"|\", bijvoorbeeld met Zoeken en vervangen in een teksteditor.");
    // Tabs on one line are reported at that line as "deze regel".
    QTest::newRow("tabs on a line") << with({4}, tabs) << QStringList{line4 + tabsMessage.arg(QStringLiteral("deze regel"))};
    QTest::newRow("tabs on every line")
        << with({1, 4, 5, 6, 75}, tabs) << QStringList{QStringLiteral("%1, regel 1: ") + tabsMessage.arg(QStringLiteral("deze regel en 4 andere"))};
    const QString spacesMessage = QStringLiteral("fout: op %1 staan spaties naast een \"|\". Vindrel neemt ze mee in het veld, zodat "
                                                 "bijvoorbeeld het nummer van de juiste lettergroep niet meer klopt. \u2192 Haal in het "
                                                 "hele bestand de spaties naast elke \"|\" weg: schrijf maan|m..n|a, niet maan | m..n "
                                                 "| a.");
    QTest::newRow("spaces beside the bars") << with({4, 9}, spaces)
                                            << QStringList{line4 + spacesMessage.arg(QStringLiteral("deze regel en 1 andere"))};
    // A single space before one bar already triggers the message.
    QTest::newRow("a space beside one bar") << at4(QStringLiteral("\\Beeld\\kds.png|kds|k..s|d|a|e|1 |klinker"))
                                            << QStringList{line4 + spacesMessage.arg(QStringLiteral("deze regel"))};
    // The spelling point is read trimmed, as the game reads it.
    QTest::newRow("a space before the spelling point") << with({4}, point(" klinker")) << QStringList();

    // Spelling points are counted by their known label; one written
    // otherwise is advice, one the program does not know is left be.
    const QString pointMessage = QStringLiteral("advies: Vindrel leest het spellingpunt \"%1\" op %2 als \"ee/e\", en telt het zo in "
                                                "de voortgang. \u2192 Niets nodig; schrijf \"ee/e\", dan staat er hetzelfde als in de "
                                                "voortgang en in Help.");
    QTest::newRow("spelling point e/ee") << with({4, 8}, point("e/ee"))
                                         << QStringList{line4 + pointMessage.arg(QStringLiteral("e/ee"), QStringLiteral("deze regel en 1 andere"))};
    // The message quotes the label trimmed but keeps its inner double space and its case.
    QTest::newRow("spelling point in other case and spacing")
        << with({4}, point(" Lange  en korte E ")) << QStringList{line4 + pointMessage.arg(QStringLiteral("Lange  en korte E"), QStringLiteral("deze regel"))};
    // The known label written exactly gives no advice.
    QTest::newRow("spelling point as known") << with({4}, point("ee/e")) << QStringList();
}

// Fills "%1" with the checked file and "%2" with the application folder in native separators.
// Every expected line must be in the report, and every non-information line must be expected.
// Extra notes for information are allowed.
void TstWordListChecker::badFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);

    const CheckedFile checked = check(bytes);
    const QString pictureFolder = QDir::toNativeSeparators(m_applicationFolder.path());
    for (QString &line : expected)
        line.replace(QStringLiteral("%1"), checked.file).replace(QStringLiteral("%2"), pictureFolder);

    const QStringList report = checked.reportLines();
    for (const QString &line : expected)
        QVERIFY2(report.contains(line), qPrintable(QStringLiteral("missing: %1\nreport:\n%2").arg(line, report.join(QLatin1Char('\n')))));
    for (const QString &line : notableLines(checked))
        QVERIFY2(expected.contains(line), qPrintable(QStringLiteral("not expected: %1").arg(line)));

    // Exit status 1 exactly when some expected line is an error (": fout: "). Advice alone keeps
    // it 0.
    const bool anyError = std::any_of(expected.cbegin(), expected.cend(), [](const QString &l) { return l.contains(QStringLiteral(": fout: ")); });
    QCOMPARE(exitStatus({checked}), anyError ? 1 : 0);
}

// The window offers the rewrite for a file not yet in the program's own
// form, unless the rewrite would refuse it.
void TstWordListChecker::convertible_data()
{
    // Only Windows-1252 with CR LF is already in the program's form, so it is not offered the
    // rewrite. Files with a character Windows-1252 lacks, or with a line in another encoding, are
    // not offered it either.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("convertible");
    const QStringList withDiaeresis = usableWith(4, QStringLiteral("\\Beeld\\kds.png|kdsë|k..së|d|a|e|1|klinker"));
    QTest::newRow("Windows-1252 with CR LF") << windowsBytes(withDiaeresis) << false;
    QTest::newRow("Windows-1252 with LF") << windowsBytes(withDiaeresis, "\n") << true;
    QTest::newRow("UTF-8") << utf8Bytes(withDiaeresis) << true;
    QTest::newRow("UTF-16") << utf16Bytes(withDiaeresis, true, true) << true;
    QTest::newRow("UTF-8 with a character Windows-1252 lacks")
        << utf8Bytes(usableWith(4, QStringLiteral("\\Beeld\\kds.png|k\u015Ds|k..s|\u015D|a|e|1|klinker"))) << false;
    QByteArray mixed = utf8Bytes(withDiaeresis);
    mixed.replace("\\kfs.png|kfs|k..s|", "\\kfs.png|kf\xEBs|k..\xEBs|");
    QTest::newRow("UTF-8 with one Windows-1252 byte") << mixed << false;
}

void TstWordListChecker::convertible()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, convertible);
    QCOMPARE(check(bytes).convertible, convertible);
}

// A missing file is unreadable and gives one error line and the short summary "niet te lezen".
void TstWordListChecker::missingFile()
{
    const QString path = m_lists.filePath(QStringLiteral("bestaat-niet.txt"));
    const CheckedFile checked = WordListChecker(m_applicationFolder.path()).check(path);
    QVERIFY(!checked.readable);
    QCOMPARE(checked.reportLines(),
             QStringList{path + QStringLiteral(": fout: het bestand bestaat niet of kan niet gelezen worden. \u2192 Kijk of de naam "
                                               "en de map van het bestand kloppen.")});
    QCOMPARE(checked.summary(), path + QStringLiteral(": niet te lezen."));
}

void TstWordListChecker::refusesWhatIsNoList_data()
{
    // Neither waits for a pipe nor reads without end: told at once.
    QTest::addColumn<QString>("what");
    // Each row names a kind of path for testsupport::ThingInTheWay and the problem text the report
    // must give for it.
    QTest::addColumn<QString>("problem");
    QTest::newRow("a pipe") << QStringLiteral("pipe") << QStringLiteral("is geen gewoon bestand maar een pijp (FIFO)");
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("is geen gewoon bestand maar een map");
    QTest::newRow("a link to /dev/zero") << QStringLiteral("zeros") << QStringLiteral("is geen gewoon bestand maar een apparaat");
    // The file is made one byte over ExerciseFile::LargestFileBytes, and the report gives that
    // limit as 1 MB.
    QTest::newRow("far too large") << QStringLiteral("large") << QStringLiteral("is groter dan 1 MB");
}

// The report's error is built from the row's problem text. heldSomeoneUp then verifies that
// checking the pipe did not block.
void TstWordListChecker::refusesWhatIsNoList()
{
    QFETCH(QString, what);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lijst.txt"));
    const testsupport::ThingInTheWay thing(what, path, ExerciseFile::LargestFileBytes + 1);
    QVERIFY(thing.isValid());

    const CheckedFile checked = WordListChecker(m_applicationFolder.path()).check(path);
    QVERIFY(!checked.readable);
    QCOMPARE(checked.reportLines(),
             QStringList{path + QStringLiteral(": fout: het bestand ") + problem
                         + QStringLiteral("; Vindrel leest het niet. \u2192 Een woordenlijst is een gewoon tekstbestand van een paar "
                                          "kilobyte: kijk of u het goede bestand hebt gekozen.")});
    QVERIFY2(!thing.heldSomeoneUp(), "waited on the pipe");
}

// Exit status is the worst over all files: 0 when all are usable, 1 with an error, and 2 once any
// file cannot be read.
void TstWordListChecker::exitStatusOfSeveralFiles()
{
    const CheckedFile usable = check(windowsBytes(usableLines()));
    const CheckedFile broken = check(windowsBytes(usableWith(4, QString())));
    const CheckedFile unreadable = WordListChecker(m_applicationFolder.path()).check(m_lists.filePath(QStringLiteral("nergens.txt")));

    QCOMPARE(exitStatus({usable, usable}), 0);
    QCOMPARE(exitStatus({usable, broken}), 1);
    QCOMPARE(exitStatus({broken, unreadable, usable}), 2);
    // Summaries count findings: the usable file has its one note, and the broken one adds the
    // empty-line error.
    QCOMPARE(usable.summary(), usable.file + QStringLiteral(": bruikbaar; 1 opmerking ter informatie."));
    QCOMPARE(broken.summary(), broken.file + QStringLiteral(": nog niet bruikbaar: 1 fout, 1 opmerking ter informatie."));
}

void TstWordListChecker::shippedFilesPass_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("easy") << QStringLiteral("vindrel.txt");
    QTest::newRow("hard") << QStringLiteral("vindrel2.txt");
}

// The files an installation ships are read from the data folder as they are
// now, whoever last remade them.
void TstWordListChecker::shippedFilesPass()
{
    // The data folder is both where the list lies and where pictures are looked for, so the
    // shipped pictures are found.
    QFETCH(QString, fileName);
    const CheckedFile checked = WordListChecker(QStringLiteral(VINDREL_DATA_DIR)).check(QStringLiteral(VINDREL_DATA_DIR "/Data/") + fileName);
    QVERIFY2(exitStatus({checked}) == 0, qPrintable(reportText({checked})));
    QVERIFY(checked.findings.contains(Finding{2, Finding::Severity::Information,
                                              QStringLiteral("de regels 2 en 3 worden nooit getoond: een reeks begint altijd op "
                                                             "regel 1 of op regel 4 en verder."),
                                              QStringLiteral("Zet daar reservewoorden, geen woorden die de kinderen moeten oefenen.")}));
}

void TstWordListChecker::teachersOwnListWithMistakes()
{
    const QString path = QStringLiteral(VINDREL_TEST_DIR "/data/woorden-groep4.txt");
    const CheckedFile checked = WordListChecker(QStringLiteral(VINDREL_DATA_DIR)).check(path);
    CheckedFile errors = checked;
    errors.findings.removeIf([](const Finding &f) { return f.severity != Finding::Severity::Error; });
    // A list of its own: no 75 lines needed, and a picture that is not
    // found is advice, with where the grown-up's own pictures go.
    QCOMPARE(errors.reportLines(),
             (QStringList{
                 path + QStringLiteral(", regel 4: fout: het nummer van de juiste lettergroep is 1, maar \"a\" maakt van "
                                       "\"m..n\" het woord \"man\"; lettergroep 2 (\"aa\") maakt \"maan\". \u2192 Verander het "
                                       "nummer van de juiste lettergroep, het zevende veld, in 2."),
                 path + QStringLiteral(", regel 6: fout: het woord met het gat, het derde veld, is \"hon\u2026\" en heeft geen "
                                       "\"..\" waar de letters ontbreken. \u2192 Zet twee puntjes op de plaats van de ontbrekende letters, bijvoorbeeld "
                                       "m..n. Een tekstverwerker maakt van drie puntjes soms één teken (\u2026): typ dan twee "
                                       "losse punten."),
                 path + QStringLiteral(", regel 11: fout: deze regel heeft 6 velden in plaats van zeven, gescheiden door \"|\". "
                                       "\u2192 Schrijf: plaatje|woord|woord met ..|groep 1|groep 2|groep 3|nummer van de juiste "
                                       "groep, bijvoorbeeld \\Beeld\\maan.gif|maan|m..n|a|aa|ee|2"),
             }));
    QVERIFY(checked.findings.contains(
        Finding{9, Finding::Severity::Advice,
                QStringLiteral("het plaatje \"\\Beeld\\eend.jpg\" staat niet naast de lijst en is ook geen plaatje van Vindrel; "
                               "Vindrel toont dan een kaart."),
                QStringLiteral("Zet het plaatje naast de lijst, in de map \"%1\", en schrijf als het plaatje, het eerste veld, alleen "
                               "de naam van het bestand, bijvoorbeeld kat.png.")
                    .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()))}));
    // Errors remain, so the status is 1.
    QCOMPARE(exitStatus({checked}), 1);
}

// An own list plays any length from 1 to 1000, with comments on top and its
// pictures beside it; what an exercise file needs of 75 lines does not hold.
void TstWordListChecker::ownListLength_data()
{
    // An empty error means the length is accepted. The limits are 1 and 1000, and 0 and 1001 give
    // the errors shown.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("error");
    QTest::newRow("one") << 1 << QString();
    QTest::newRow("a thousand") << 1000 << QString();
    QTest::newRow("none") << 0 << QStringLiteral("de lijst heeft geen oefeningen.");
    QTest::newRow("a thousand and one") << 1001 << QStringLiteral("de lijst heeft 1001 oefeningen; Vindrel speelt lijsten tot 1000 oefeningen.");
}

void TstWordListChecker::ownListLength()
{
    QFETCH(int, count);
    QFETCH(QString, error);
    const QString path = m_lists.filePath(QStringLiteral("week.txt"));
    writePicture(m_lists.filePath(QStringLiteral("eigen.png")), 32, 32);
    // Two comment lines come before the exercises. Lines alternate between a Beeld picture and
    // eigen.png beside the list. Only errors are compared, so advice about pictures does not
    // matter.
    QByteArray bytes = "# titel: Week 12\r\n# groep: 4\r\n";
    for (int n = 0; n < count; ++n)
        bytes += (n % 2 ? "eigen.png" : "\\Beeld\\kaas.png") + QByteArray("|kaas|k..s|a|aa|e|2|aa/a\r\n");
    writeFile(path, bytes);
    const CheckedFile checked = WordListChecker(m_applicationFolder.path()).check(path);
    QStringList errors;
    for (const Finding &finding : checked.findings) {
        if (finding.severity == Finding::Severity::Error)
            errors.append(finding.problem);
    }
    QCOMPARE(errors, error.isEmpty() ? QStringList() : QStringList{error});
}

// Saved from a spreadsheet, every line has tabs: one message, and no
// "no exercises" besides.
void TstWordListChecker::ownListFromASpreadsheet()
{
    const QString path = m_lists.filePath(QStringLiteral("rekenblad.txt"));
    writeFile(path, "# titel: Week 12\r\n\\Beeld\\kaas.png\tkaas\tk..s\ta\taa\te\t2\taa/a\r\n"
                    "\\Beeld\\maan.png\tmaan\tm..n\ta\taa\tee\t2\taa/a\r\n");
    CheckedFile checked = WordListChecker(m_applicationFolder.path()).check(path);
    checked.findings.removeIf([](const Finding &f) { return f.severity != Finding::Severity::Error; });
    QCOMPARE(checked.reportLines(),
             QStringList{path + QStringLiteral(", regel 2: fout: op deze regel en 1 andere staan tabs tussen de velden in plaats van "
                                               "\"|\", zoals een rekenblad ze bewaart; zo leest Vindrel de velden niet. \u2192 Vervang in "
                                               "het hele bestand elke tab door \"|\", bijvoorbeeld met Zoeken en vervangen in een "
                                               "teksteditor.")});
}

// The settings offer the lists of the program's folder and the user's own:
// a list checked elsewhere is told where it must go.
void TstWordListChecker::ownListOutsideTheChoosableFolders()
{
    // The choosable folders are the application's Woordenlijsten and the user's own. told()
    // reports whether the "niet in uw map" finding appears.
    QTemporaryDir user;
    const QString own = user.filePath(QStringLiteral("woordenlijsten"));
    QVERIFY(QDir().mkpath(own));
    const QStringList choosable{m_applicationFolder.filePath(QStringLiteral("Woordenlijsten")), own};
    const QByteArray list = "\\Beeld\\kaas.png|kaas|k..s|a|aa|e|2|aa/a\r\n";
    const auto told = [&](const QString &path, const QStringList &folders) {
        writeFile(path, list);
        const QList<Finding> findings = WordListChecker(m_applicationFolder.path(), folders).check(path).findings;
        return std::any_of(findings.cbegin(), findings.cend(),
                           [](const Finding &f) { return f.problem.startsWith(QStringLiteral("de lijst staat niet in uw map")); });
    };
    QVERIFY(!told(QDir(own).filePath(QStringLiteral("week.txt")), choosable));
    // The same folder reached another way is the same folder.
    QVERIFY(!told(own + QStringLiteral("/../woordenlijsten/week2.txt"), choosable));
    // With no choosable folders given, nothing is told.
    QVERIFY(!told(m_lists.filePath(QStringLiteral("week.txt")), QStringList()));

    const QString elsewhere = m_lists.filePath(QStringLiteral("week.txt"));
    writeFile(elsewhere, list);
    QVERIFY(WordListChecker(m_applicationFolder.path(), choosable)
                .check(elsewhere)
                .findings.contains(Finding{0, Finding::Severity::Information,
                                           QStringLiteral("de lijst staat niet in uw map met woordenlijsten, \"%1\", dus kunt u hem bij "
                                                          "de instellingen niet kiezen.")
                                               .arg(QDir::toNativeSeparators(own)),
                                           QStringLiteral("Kopieer de lijst naar die map, met de eigen plaatjes die ernaast staan.")}));
}

// What the report says of an exercise file that is too short is what the
// series does with it, tried from every start line a series can draw.
void TstWordListChecker::shortExerciseFileAsASeriesPlaysIt()
{
    // Builds a 40-line exercise file and, for every start line, plays it the way a series does.
    constexpr int Lines = 40;
    const CheckedFile checked = check(windowsBytes(usableLines().mid(0, Lines)));
    int notStarting = 0;
    for (int start = 1; start <= ExerciseFile::LastLine; ++start) {
        ExerciseFile file;
        // (start - 0.5) / LastLine falls in the middle of that start's share of 0 to 1, so each
        // start line is drawn once. The check on the next line confirms it.
        file.start(checked.file, (start - 0.5) / ExerciseFile::LastLine);
        QCOMPARE(file.startLine(), start);
        const ExerciseFile::Loaded first = file.loadNext();
        // A start whose first line cannot be loaded gives a problem message and is counted.
        if (!first.exercise) {
            QVERIFY(!first.problem.isEmpty());
            ++notStarting;
            continue;
        }
        // Reads on while the line after the next step is still within 40, at most LastLine times,
        // and every read must give an exercise.
        for (int step = 0; step < ExerciseFile::LastLine && file.lineToRead() + ExerciseFile::LineStep <= Lines; ++step)
            QVERIFY(file.loadNextPassingOverBadLines().exercise);
        const ExerciseFile::Loaded past = file.loadNextPassingOverBadLines();
        QVERIFY(past.exercise);
        QVERIFY(!past.problem.isEmpty());
        QCOMPARE(file.lineToRead(), 1);
    }
    // Builds the sentence from the counted starts. The report's "35 van de 75" must therefore
    // match what the series does.
    const QString said = QStringLiteral("Een reeks begint dan %1 van de %2 keer niet, met een melding; komt een reeks voorbij regel %3, dan "
                                        "verschijnt een melding en gaat hij verder bij regel 1.")
                             .arg(notStarting)
                             .arg(ExerciseFile::LastLine)
                             .arg(Lines);
    QVERIFY2(reportText({checked}).contains(said), qPrintable(reportText({checked})));
}

// QTEST_MAIN creates a full application object, which the font width measurements the report uses
// may need.
QTEST_MAIN(TstWordListChecker)
#include "tst_wordlistchecker.moc"
