// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/wordlistchecker.h"

#include "exercise/exercisefile.h"
#include "exercise/exerciselayout.h"
#include "exercise/exerciseline.h"
#include "exercise/exerciselist.h"
#include "exercise/spellingpoint.h"
#include "wordlist/spellingcues.h"
#include "platform/installation.h"
#include "platform/codepage.h"
#include "platform/screenfont.h"
#include "platform/picture.h"
#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QtMath>

#include <algorithm>

namespace {

using Severity = Finding::Severity;

// Marks the missing letters in the gapped word; QString::count counts overlapping matches, so
// "m...n" counts as two gaps.
const QString Gap = QStringLiteral("..");
// The single-character ellipsis (U+2026) that a word processor may put in place of typed dots;
// checkFilling only uses it to explain a gapped word without "..".
const QChar Ellipsis(0x2026);
// Separates the fields of an exercise line.
const QChar FieldSeparator = QLatin1Char('|');
// A spreadsheet saved as text puts this between fields instead of the bar; separatedByTabs looks
// for it.
const QChar Tab = QLatin1Char('\t');
// The fields every exercise line needs: picture, word, gapped word, three letter groups and the
// number of the right group. withoutSpacesBesideBars trims only these.
constexpr qsizetype ExerciseFields = 7;
// The seven fields plus the optional spelling point; a line with more fields than this gets advice
// that a bar may be one too many.
constexpr qsizetype FieldsWithSpellingPoint = 8;
// A way of choosing without reading that scores more than this share pays
// off; guessing gives one in three.
constexpr double LargestShareOfACue = 0.40;

// Wraps text in straight double quotes, so a value with spaces or nothing in it stays visible in
// the report.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Shows a path with the platform's own separators, so a Windows user sees backslashes.
QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Number, a space and the singular or plural word: counted(1, "regel", "regels") gives "1 regel",
// counted(3, ...) gives "3 regels".
QString counted(qsizetype count, const char *one, const char *many)
{
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(count == 1 ? one : many);
}

// Like counted, but returns only the word, for sentences where the number stands elsewhere.
QString chosen(qsizetype count, const char *one, const char *many)
{
    return QString::fromUtf8(count == 1 ? one : many);
}

// The fields of an exercise line, in their order.
enum class Field { Picture, Word, GappedWord, Group1, Group2, Group3, RightGroup, SpellingPoint };

// Maps a letter group index 0, 1 or 2 to Group1, Group2 or Group3; this depends on the three group
// fields standing next to each other in the enum.
Field groupField(int index)
{
    return static_cast<Field>(static_cast<int>(Field::Group1) + index);
}

// What a field holds, as a teacher would call it.
QString fieldContent(Field field)
{
    // Each field has its own case; SpellingPoint falls through to the final return, which also
    // covers any value outside the enum.
    switch (field) {
    case Field::Picture:
        return QStringLiteral("het plaatje");
    case Field::Word:
        return QStringLiteral("het woord");
    case Field::GappedWord:
        return QStringLiteral("het woord met het gat");
    case Field::Group1:
    case Field::Group2:
    case Field::Group3:
        // Numbers the groups from 1 for the reader: Group2 has enum value 4 and Group1 has 3, so
        // this gives "lettergroep 2".
        return QStringLiteral("lettergroep %1").arg(static_cast<int>(field) - static_cast<int>(Field::Group1) + 1);
    case Field::RightGroup:
        return QStringLiteral("het nummer van de juiste lettergroep");
    case Field::SpellingPoint:
        break;
    }
    return QStringLiteral("het spellingpunt");
}

// Where a field stands, for whoever counts the bars.
QString fieldPlace(Field field)
{
    // One ordinal for each of the eight fields, indexed by the enum value; a new field needs a new
    // ordinal here.
    static const char *const Places[] = {"eerste", "tweede", "derde", "vierde", "vijfde", "zesde", "zevende", "achtste"};
    return QStringLiteral("het %1 veld").arg(QLatin1String(Places[static_cast<int>(field)]));
}

// "het nummer van de juiste lettergroep, het zevende veld"
QString fieldName(Field field)
{
    // Joins what the field holds with where it stands, so a teacher can find the field by meaning
    // or by counting bars.
    return fieldContent(field) + QStringLiteral(", ") + fieldPlace(field);
}

// "deze regel", or "deze regel en 11 andere" for a finding said once for
// several lines at the first of them.
QString theseLines(const QList<int> &lines)
{
    // The count in the message leaves out the line where the finding is shown, so three lines give
    // "deze regel en 2 andere".
    return lines.size() == 1 ? QStringLiteral("deze regel") : QStringLiteral("deze regel en %1 andere").arg(lines.size() - 1);
}

// A spreadsheet saved as text puts tabs where the bars belong.
bool separatedByTabs(const QString &line)
{
    // Both conditions are needed: there are too few bars for seven fields, and enough tabs for
    // them. For example, six tabs and no bars give 1 < 7 and 7 >= 7, which counts as
    // tab-separated.
    return line.count(FieldSeparator) + 1 < ExerciseFields && line.count(Tab) + 1 >= ExerciseFields;
}

// The line without the spaces beside its bars that the program would keep in
// a field. The spelling point's own spaces are harmless: it is read trimmed.
QString withoutSpacesBesideBars(const QString &line)
{
    // A field's spaces are trimmed only on a side that touches a bar: trailing spaces if a bar
    // follows, and leading spaces if a bar comes before. So "maan | m..n | a" becomes
    // "maan|m..n|a", and the line's own outer ends stay as written.
    QStringList fields = line.split(FieldSeparator);
    // Only the first seven fields are trimmed. From the eighth field on, text stays as written, so
    // " aa/a" keeps its leading space; the spelling point is read trimmed anyway.
    for (qsizetype i = 0; i < std::min(fields.size(), ExerciseFields); ++i) {
        const QString &field = fields.at(i);
        qsizetype start = 0;
        qsizetype end = field.size();
        // The last piece of the split has no bar after it, so its trailing spaces are not beside a
        // bar and stay.
        if (i + 1 < fields.size()) {
            while (end > 0 && field.at(end - 1).isSpace())
                --end;
        }
        // The first field has no bar before it, so its leading spaces stay.
        if (i > 0) {
            while (start < end && field.at(start).isSpace())
                ++start;
        }
        fields[i] = field.mid(start, end - start);
    }
    // Joins the fields again with bars; checkLine compares the result with the original line to
    // find lines that had spaces beside bars.
    return fields.join(FieldSeparator);
}

// How many of the start lines a series may draw lead it to a first line past
// the end of a file this long.
int startsPastTheEnd(int lineCount)
{
    // Counts every possible start line from 1 to LastLine whose first shown line, according to
    // ExerciseFile::lineAfter, lies beyond the file's last line.
    int count = 0;
    for (int start = 1; start <= ExerciseFile::LastLine; ++start)
        count += ExerciseFile::lineAfter(start) > lineCount ? 1 : 0;
    return count;
}

// Lines 2 and 3 are never read: a series starts three lines past its start
// line, and past the last line it goes on at line 1.
bool isEverShown(int line)
{
    return line == 1 || (line > ExerciseFile::LineStep && line <= ExerciseFile::LastLine);
}

// Checks one file; each check adds what it finds.
class FileCheck
{
public:
    // Works out the kind from the file name once. Each FileCheck checks exactly one file: run
    // collects findings into its members and returns them.
    FileCheck(const QString &path, const QString &applicationFolder, const QStringList &choosableFolders)
        : m_path(path)
        , m_kind(WordListChecker::kindOf(path))
        , m_applicationFolder(applicationFolder)
        , m_choosableFolders(choosableFolders)
    {
    }

    // Reads the file from disk with the program's size bound and then checks its bytes; if the
    // file cannot be read, it returns only that one finding and marks the file unreadable.
    CheckedFile run();
    // Checks contents that are already in memory, under the file's path; the path is still used
    // for the kind, folder and picture checks.
    CheckedFile run(const QByteArray &bytes);

private:
    void add(int line, Severity severity, const QString &problem, const QString &action)
    {
        m_findings.append({line, severity, problem, action});
    }

    // Reports the encoding and line endings, and decides m_convertible; run calls it before any
    // line is checked.
    void checkBytes(const QByteArray &bytes, const QStringList &lines);
    void checkLineCount(const QStringList &lines);
    void checkListLength();
    void checkListFolder();
    void checkLine(int number, const QString &text);
    void checkFilling(int number, const ExerciseLine &exercise);
    void checkPicture(int number, const QString &picturePath);
    void checkListPicture(int number, const QString &picturePath);
    bool checkPictureFile(int number, const QString &found);
    void checkWidths(int number, const ExerciseLine &exercise);
    void checkRepeatedWord(int number, const QString &word);
    void checkSpellingPoint(int number, const QString &written);
    void checkSeparators();
    void checkSpellingPointLabels();
    void checkSpellingPointsPresent();
    void checkCues();

    // The path as given; it is used in messages and to find the list's folder.
    QString m_path;
    WordListChecker::Kind m_kind;
    QString m_applicationFolder;
    QStringList m_choosableFolders;
    QList<Finding> m_findings;
    // The first line of each word, keyed by the trimmed, lowercased word, so later repeats can
    // name where it first came.
    QHash<QString, int> m_firstLineOfWord;
    // Lines whose spelling point is empty, collected for one file-wide note.
    QList<int> m_linesWithoutSpellingPoint;
    // Lines skipped because tabs separate their fields; they get one finding together, and
    // checkListLength still counts them as exercises.
    QList<int> m_linesWithTabs;
    // Lines with spaces beside a bar; they also get one finding together, at the first of them.
    QList<int> m_linesWithSpacesBesideBars;
    // Spelling points written otherwise than their known label, by what is
    // written, in the order they first come.
    QStringList m_otherLabels;
    // For each spelling point written differently from its known label, every line where it is
    // written that way.
    QHash<QString, QList<int>> m_linesOfOtherLabel;
    // Every line that parsed as an exercise, in file order; it is used for the cue analysis, the
    // list length and the count of spelling points.
    QList<ExerciseLine> m_exercises;
    // Set by checkBytes: true when the file is not yet Windows-1252 with CR LF line ends and a
    // rewrite could write every line.
    bool m_convertible = false;
};

// Reads the file with the same size bound the program uses, so a file the program would refuse is
// also refused here.
CheckedFile FileCheck::run()
{
    // Read as the program reads an exercise file, with the same bounds.
    const platform::FileContent content = platform::readRegularFile(m_path, ExerciseFile::LargestFileBytes);
    // Each kind of read failure gets its own problem and action; the findings gathered so far are
    // returned with readable set to false.
    if (!content.isRead()) {
        using Status = platform::FileContent::Status;
        switch (content.status) {
        case Status::Missing:
            add(0, Severity::Error, QStringLiteral("het bestand bestaat niet of kan niet gelezen worden."),
                QStringLiteral("Kijk of de naam en de map van het bestand kloppen."));
            break;
        case Status::NotAFile:
        case Status::TooLarge:
            add(0, Severity::Error, QStringLiteral("het bestand %1; Vindrel leest het niet.").arg(content.reason()),
                QStringLiteral("Een woordenlijst is een gewoon tekstbestand van een paar kilobyte: kijk of u het goede bestand "
                               "hebt gekozen."));
            break;
        case Status::Unreadable:
        case Status::Read:
            add(0, Severity::Error, QStringLiteral("het bestand %1.").arg(content.reason()),
                QStringLiteral("Geef uzelf leesrecht op het bestand, of kopieer het naar uw eigen map."));
            break;
        }
        // readable false makes the verdict "niet te lezen" and exitStatus return 2.
        return {m_path, false, m_findings};
    }
    return run(content.bytes);
}

// Decodes the bytes and splits them into lines before anything is checked; line numbers in
// findings count from 1 in this list.
CheckedFile FileCheck::run(const QByteArray &bytes)
{
    const QStringList lines = platform::splitLines(platform::decodeText(bytes));

    // Encoding and line endings come first; they do not depend on the kind of file.
    checkBytes(bytes, lines);
    // An exercise file is read at fixed line numbers, so only lines that are ever shown are
    // checked; a word list plays every line except remarks.
    if (m_kind == WordListChecker::Kind::ExerciseFile) {
        checkLineCount(lines);
        for (int number = 1; number <= lines.size(); ++number) {
            if (isEverShown(number))
                checkLine(number, lines.at(number - 1));
        }
    } else {
        for (int number = 1; number <= lines.size(); ++number) {
            if (!exerciselist::isRemark(lines.at(number - 1)))
                checkLine(number, lines.at(number - 1));
        }
        // These two checks run after the line loop, because the list length uses m_exercises and
        // m_linesWithTabs, which checkLine fills.
        checkListLength();
        checkListFolder();
    }
    // These file-wide checks come after the line loop, because they gather what the line checks
    // stored.
    checkSeparators();
    checkSpellingPointLabels();
    checkSpellingPointsPresent();
    checkCues();

    std::stable_sort(m_findings.begin(), m_findings.end(), [](const Finding &a, const Finding &b) { return a.line < b.line; });
    // The result is marked readable; convertible is copied from checkBytes.
    CheckedFile checked{m_path, true, m_findings};
    checked.convertible = m_convertible;
    return checked;
}

void FileCheck::checkBytes(const QByteArray &bytes, const QStringList &lines)
{
    // The encoding decides both the advice about UTF-8 or UTF-16 and whether a rewrite to
    // Windows-1252 can be offered.
    const platform::TextEncoding encoding = platform::detectEncoding(bytes);
    // The rewrite refuses a line whose letters are a guess, or a character it
    // cannot write.
    const bool writable = encoding != platform::TextEncoding::Utf8WithOtherLines
                          && std::none_of(lines.cbegin(), lines.cend(),
                                          [](const QString &line) { return !platform::charactersOutsideWindows1252(line).isEmpty(); });
    // Offers the button and the command line only when the rewrite can succeed; otherwise it asks
    // first for the characters Windows-1252 cannot hold to be replaced.
    const QString rewrite = writable ? QStringLiteral("Laat Vindrel het omzetten: klik op \"%1\" of typ vindrel --controleer --herschrijf %2")
                                           .arg(WordListChecker::ConvertButton, quoted(shownPath(m_path)))
                                     : QStringLiteral("Vervang eerst de tekens die Windows-1252 niet kent; daarna kan Vindrel het "
                                                      "omzetten.");
    // Plain ASCII or Windows-1252 gets no encoding advice; only UTF-8, with or without a byte
    // order mark, and UTF-16 do.
    if (encoding == platform::TextEncoding::Utf8 || encoding == platform::TextEncoding::Utf8WithByteOrderMark) {
        add(0, Severity::Advice,
            QStringLiteral("het bestand is bewaard als UTF-8, niet als Windows-1252. Vindrel leest het goed, "
                           "maar oefenbestanden horen Windows-1252 te zijn."),
            rewrite);
    } else if (platform::isUtf16(encoding)) {
        add(0, Severity::Advice,
            QStringLiteral("het bestand is bewaard als UTF-16, niet als Windows-1252. Vindrel leest het goed, "
                           "maar oefenbestanden horen Windows-1252 te zijn."),
            rewrite);
    }
    // A line pasted from an older list keeps its Windows-1252 letters; what
    // the child sees there depends on a guess.
    for (const auto &[line, byte] : platform::linesNotInUtf8(bytes)) {
        // value() gives an empty string if the reported line lies beyond the list, so the message
        // never reads out of range.
        const QString asRead = lines.value(line - 1);
        add(line, Severity::Error,
            QStringLiteral("deze regel heeft een byte (0x%1) die geen UTF-8 is, terwijl de rest van het bestand UTF-8 is. "
                           "Vindrel leest deze regel daarom als Windows-1252: %2.")
                .arg(QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper(), quoted(asRead)),
            QStringLiteral("Typ de letters met een teken erop (zoals \u00EB of \u00E9) op deze regel opnieuw en bewaar het "
                           "bestand als UTF-8."));
    }

    // Counted in the text: a UTF-16 line end is two bytes long.
    const QString text = platform::decodeText(bytes);
    // Counts the three kinds of line end apart, so the message can say which form the file uses.
    int crLf = 0;
    int lf = 0;
    int cr = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A CR directly followed by LF counts once as CR LF; the extra step past the LF keeps it
        // from counting again as a bare LF.
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            ++crLf;
            ++i;
        } else if (text.at(i) == QLatin1Char('\r')) {
            ++cr;
        } else if (text.at(i) == QLatin1Char('\n')) {
            ++lf;
        }
    }
    // The program's own form is Windows-1252 (or ASCII) with only CR LF line ends; a file with no
    // line ends at all also counts.
    const bool ownForm = (encoding == platform::TextEncoding::Ascii || encoding == platform::TextEncoding::Windows1252)
                         && lf == 0 && cr == 0;
    // The rewrite button is offered for any other form, but only if the rewrite can write every
    // line.
    m_convertible = !ownForm && writable;
    // Only CR LF line ends, or none, need no note.
    if (lf == 0 && cr == 0)
        return;
    // Names the single form the ends take; a mix, for example one LF and one CR LF, gives "niet
    // allemaal op CR LF".
    QString ends;
    if (crLf == 0 && cr == 0)
        ends = QStringLiteral("op LF (zoals op Linux en macOS)");
    else if (crLf == 0 && lf == 0)
        ends = QStringLiteral("op CR (zoals op oude Macs)");
    else
        ends = QStringLiteral("niet allemaal op CR LF");
    // Only information, since the program reads every form of line end; the rewrite is mentioned
    // only when it can be done.
    add(0, Severity::Information, QStringLiteral("de regels eindigen %1, niet op CR LF zoals in Windows. Vindrel leest ze goed.").arg(ends),
        writable ? QStringLiteral("Niets nodig; \"%1\" of vindrel --controleer --herschrijf zet ze om als u dat wilt.")
                       .arg(WordListChecker::ConvertButton)
                 : QStringLiteral("Niets nodig."));
}

void FileCheck::checkLineCount(const QStringList &lines)
{
    const int lineCount = static_cast<int>(lines.size());
    // Too few lines is an error; how often a series fails depends on how many start lines lead
    // past the end.
    if (lineCount < ExerciseFile::LastLine) {
        // A series whose first line is missing does not start; one that comes
        // past the end passes over the missing lines to line 1. Each time the
        // program says which line is missing.
        const int notStarting = startsPastTheEnd(lineCount);
        // If every start line leads past the end, no series ever begins; otherwise the message
        // gives the share that fails and what happens after the last line.
        const QString series = notStarting == ExerciseFile::LastLine
                                   ? QStringLiteral("Een reeks begint dan nooit; er verschijnt een melding.")
                                   : QStringLiteral("Een reeks begint dan %1 van de %2 keer niet, met een melding; komt een reeks "
                                                    "voorbij regel %3, dan verschijnt een melding en gaat hij verder bij regel 1.")
                                         .arg(notStarting)
                                         .arg(ExerciseFile::LastLine)
                                         .arg(lineCount);
        add(0, Severity::Error,
            QStringLiteral("het bestand heeft %1, maar Vindrel leest de regels 1 tot en met %2. %3")
                .arg(counted(lineCount, "regel", "regels"))
                .arg(ExerciseFile::LastLine)
                .arg(series),
            QStringLiteral("Vul het bestand aan tot %1 regels, een oefening per regel; een eigen woordenlijst mag wel korter zijn.")
                .arg(ExerciseFile::LastLine));
    }
    if (lineCount >= 2) {
        add(2, Severity::Information,
            QStringLiteral("de regels 2 en 3 worden nooit getoond: een reeks begint altijd op regel 1 of op regel 4 en verder."),
            QStringLiteral("Zet daar reservewoorden, geen woorden die de kinderen moeten oefenen."));
    }
    // Blank lines at the end, beyond LastLine, are dropped first, so a trailing empty line does
    // not count as an unread word.
    int lastFilled = lineCount;
    while (lastFilled > ExerciseFile::LastLine && lines.at(lastFilled - 1).trimmed().isEmpty())
        --lastFilled;
    // If a filled line remains beyond LastLine, the note names the first unread line, in the
    // singular when only one line is unread.
    if (lastFilled > ExerciseFile::LastLine) {
        const int firstUnread = ExerciseFile::LastLine + 1;
        add(firstUnread, Severity::Information,
            (lastFilled == firstUnread ? QStringLiteral("regel %1 wordt nooit getoond").arg(firstUnread)
                                       : QStringLiteral("de regels %1 tot en met %2 worden nooit getoond").arg(firstUnread).arg(lastFilled))
                + QStringLiteral(": Vindrel leest alleen de regels 1 tot en met %1.").arg(ExerciseFile::LastLine),
            lastFilled == firstUnread ? QStringLiteral("Zet dat woord in de plaats van een ander, of laat het weg.")
                                      : QStringLiteral("Zet die woorden in de plaats van andere, of laat ze weg."));
    }
}

// Checks one line as an exercise and stores what the file-wide checks need; lines with tabs stop
// early and are neither parsed nor stored in m_exercises.
void FileCheck::checkLine(int number, const QString &text)
{
    // Each character that Windows-1252 cannot hold gets its own error; the replacement character
    // marks a byte that could not be decoded.
    for (const QString &character : platform::charactersOutsideWindows1252(text)) {
        add(number, Severity::Error,
            character == QString(QChar::ReplacementCharacter)
                ? QStringLiteral("deze regel heeft een teken dat niet te lezen is.")
                : QStringLiteral("het teken %1 bestaat niet in Windows-1252.").arg(platform::shownCharacter(character)),
            QStringLiteral("Vervang het door een letter die Windows-1252 wel kent (zoals \u00EB, \u00E9 of \u00EF), of laat het weg."));
    }

    // Said once for the whole file, since one change mends every line.
    if (separatedByTabs(text)) {
        // Parsing would only report a wrong field count, so the line is stored for the one
        // file-wide tab finding and the other checks are skipped.
        m_linesWithTabs.append(number);
        return;
    }
    // The rest of the checks use the tidied line, so spaces beside bars are reported once and do
    // not also spoil the field checks.
    const QString tidied = withoutSpacesBesideBars(text);
    if (tidied != text)
        m_linesWithSpacesBesideBars.append(number);

    // Control characters that Windows-1252 has (the others are told of
    // above): a word with one shows a box or nothing. A tab beside a bar is
    // told of with the spaces.
    QStringList controls;
    // Keeps each control character once per line; a tab beside a bar has already been removed by
    // the tidying, so it is not reported here as well.
    for (const QChar c : tidied) {
        if (c.category() == QChar::Other_Control && platform::fitsWindows1252(c) && !controls.contains(QString(c)))
            controls.append(QString(c));
    }
    for (const QString &control : std::as_const(controls)) {
        add(number, Severity::Error, QStringLiteral("deze regel heeft het onzichtbare stuurteken %1.").arg(platform::shownCharacter(control)),
            QStringLiteral("Haal het weg; is het hele bestand onleesbaar, kijk dan of u het goede bestand hebt gekozen."));
    }

    // The field count comes from the original line, so the message tells the bars the user
    // actually wrote.
    const std::optional<ExerciseLine> exercise = parseExerciseLine(tidied);
    const qsizetype fieldCount = text.count(FieldSeparator) + 1;
    if (!exercise) {
        // An empty or blank line gets its own message instead of a field count.
        add(number, Severity::Error,
            text.trimmed().isEmpty() ? QStringLiteral("deze regel is leeg.")
                                     : QStringLiteral("deze regel heeft %1 in plaats van zeven, gescheiden door \"|\".")
                                           .arg(counted(fieldCount, "veld", "velden")),
            QStringLiteral("Schrijf: plaatje|woord|woord met ..|groep 1|groep 2|groep 3|nummer van de juiste groep, "
                           "bijvoorbeeld \\Beeld\\maan.gif|maan|m..n|a|aa|ee|2"));
        return;
    }
    // Stored before the remaining checks, so the cue analysis and the list counts see every line
    // that parsed.
    m_exercises.append(*exercise);
    // Records the spelling point for the file-wide checks; nothing is added for this line here.
    checkSpellingPoint(number, exercise->spellingPoint);
    if (fieldCount > FieldsWithSpellingPoint)
        add(number, Severity::Advice,
            QStringLiteral("deze regel heeft %1 velden; Vindrel gebruikt er alleen %2.").arg(fieldCount).arg(FieldsWithSpellingPoint),
            QStringLiteral("Kijk of er geen \"|\" te veel staat."));

    checkFilling(number, *exercise);
    // An exercise file's pictures must exist under the application folder; a word list may have
    // its own pictures beside it, or none.
    if (m_kind == WordListChecker::Kind::ExerciseFile)
        checkPicture(number, exercise->picturePath);
    else
        checkListPicture(number, exercise->picturePath);
    checkWidths(number, *exercise);
    checkRepeatedWord(number, exercise->word);
}

void FileCheck::checkFilling(int number, const ExerciseLine &exercise)
{
    // Any empty group blocks the fill-in comparison further down, because the filled-in word would
    // prove nothing.
    bool groupsComplete = true;
    for (int i = 0; i < 3; ++i) {
        if (exercise.choices[i].isEmpty()) {
            add(number, Severity::Error, QStringLiteral("%1, is leeg.").arg(fieldName(groupField(i))),
                QStringLiteral("Vul de lettergroep in."));
            groupsComplete = false;
        }
    }

    // An empty result means the right-group field is not 1, 2 or 3.
    const std::optional<int> right = exercise.rightChoiceNumber();
    if (!right) {
        add(number, Severity::Error,
            QStringLiteral("%1, is %2; het moet 1, 2 of 3 zijn.").arg(fieldName(Field::RightGroup), quoted(exercise.rightChoice)),
            QStringLiteral("Zet er 1, 2 of 3, zonder spaties."));
    }

    // Exactly one gap is needed for the fill-in check; none and more than one each get their own
    // error.
    const qsizetype gaps = exercise.gappedWord.count(Gap);
    if (gaps == 0) {
        QString action = QStringLiteral("Zet twee puntjes op de plaats van de ontbrekende letters, bijvoorbeeld m..n.");
        // A gapped word that contains the single ellipsis character gets the extra hint about a
        // word processor turning the dots into one character.
        if (exercise.gappedWord.contains(Ellipsis))
            action += QStringLiteral(" Een tekstverwerker maakt van drie puntjes soms één teken (%1): typ dan twee losse punten.")
                          .arg(Ellipsis);
        add(number, Severity::Error,
            QStringLiteral("%1, is %2 en heeft geen \"..\" waar de letters ontbreken.")
                .arg(fieldName(Field::GappedWord), quoted(exercise.gappedWord)),
            action);
    } else if (gaps > 1) {
        add(number, Severity::Error,
            QStringLiteral("%1, is %2 en heeft %3 keer \"..\"; een oefening heeft één gat.")
                .arg(fieldName(Field::GappedWord), quoted(exercise.gappedWord))
                .arg(gaps),
            QStringLiteral("Laat één \"..\" staan en schrijf de rest van het woord voluit."));
    }
    // The comparison needs a valid right number, one gap and three filled groups; any other error
    // has already been reported.
    if (!right || gaps != 1 || !groupsComplete)
        return;

    const qsizetype at = exercise.gappedWord.indexOf(Gap);
    // Puts a group into the gap: with the gapped word "m..n" and the group "aa", this gives
    // "maan".
    const auto filledIn = [&](const QString &group) { return QString(exercise.gappedWord).replace(at, Gap.size(), group); };
    const QString &rightGroup = exercise.choices[*right - 1];
    QList<int> othersGivingWord;
    // Collects every wrong group that also makes the word, since a child who picks one of them is
    // told it is wrong.
    for (int i = 1; i <= 3; ++i) {
        if (i != *right && filledIn(exercise.choices[i - 1]) == exercise.word)
            othersGivingWord.append(i);
    }
    // If the right number is wrong and exactly one other group makes the word, that group was most
    // likely meant: with the groups a, aa and ee, the word "maan" and the right group 1, this
    // advises changing it to 2. That finding replaces the others.
    if (filledIn(rightGroup) != exercise.word && othersGivingWord.size() == 1) {
        const int meant = othersGivingWord.first();
        add(number, Severity::Error,
            QStringLiteral("het nummer van de juiste lettergroep is %1, maar %2 maakt van %3 het woord %4; lettergroep %5 (%6) "
                           "maakt %7.")
                .arg(*right)
                .arg(quoted(rightGroup), quoted(exercise.gappedWord), quoted(filledIn(rightGroup)))
                .arg(meant)
                .arg(quoted(exercise.choices[meant - 1]), quoted(exercise.word)),
            QStringLiteral("Verander %1, in %2.").arg(fieldName(Field::RightGroup)).arg(meant));
        return;
    }
    // If no single other group makes the word, the word, the gapped word or the right number must
    // be corrected.
    if (filledIn(rightGroup) != exercise.word) {
        add(number, Severity::Error,
            QStringLiteral("de juiste lettergroep %1 (%2) maakt van %3 het woord %4, maar het woord is %5.")
                .arg(*right)
                .arg(quoted(rightGroup), quoted(exercise.gappedWord), quoted(filledIn(rightGroup)), quoted(exercise.word)),
            QStringLiteral("Verbeter %1, %2 of %3.")
                .arg(fieldContent(Field::Word), fieldContent(Field::GappedWord), fieldContent(Field::RightGroup)));
    }
    // Also reached when the right group is correct; each wrong group that still gives the word is
    // reported on its own.
    for (const int other : othersGivingWord) {
        add(number, Severity::Error,
            QStringLiteral("ook lettergroep %1 (%2) maakt het woord %3, maar wie die kiest, krijgt het fout.")
                .arg(other)
                .arg(quoted(exercise.choices[other - 1]), quoted(exercise.word)),
            QStringLiteral("Kies een andere foute lettergroep."));
    }
}

// A word list plays from 1 to MostExercises exercises, every line shown.
void FileCheck::checkListLength()
{
    // Lines with tabs are told of on their own.
    const qsizetype count = m_exercises.size() + m_linesWithTabs.size();
    // Lines that failed to parse are not counted, so a list of broken lines only also reports that
    // it has no exercises.
    if (count == 0) {
        add(0, Severity::Error, QStringLiteral("de lijst heeft geen oefeningen."),
            QStringLiteral("Zet er minstens één oefening in, één per regel, bijvoorbeeld \\Beeld\\maan.gif|maan|m..n|a|aa|ee|2|aa/a"));
    } else if (count > exerciselist::MostExercises) {
        add(0, Severity::Error,
            QStringLiteral("de lijst heeft %1 oefeningen; Vindrel speelt lijsten tot %2 oefeningen.")
                .arg(count)
                .arg(exerciselist::MostExercises),
            QStringLiteral("Verdeel de oefeningen over twee of meer lijsten."));
    }
}

// The settings offer the lists of a few folders only.
void FileCheck::checkListFolder()
{
    // Without any folders given, this check is skipped.
    if (m_choosableFolders.isEmpty())
        return;
    // Compares folders by their canonical path, so links and ".." parts do not matter; a folder
    // that does not exist has an empty canonical path and is compared by its cleaned absolute path
    // instead.
    const auto sameFolder = [](const QString &folder) {
        const QFileInfo info(folder);
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    const QString folder = sameFolder(QFileInfo(m_path).absolutePath());
    if (std::any_of(m_choosableFolders.cbegin(), m_choosableFolders.cend(),
                    [&](const QString &choosable) { return sameFolder(choosable) == folder; }))
        return;
    // The message names the last of the choosable folders as the user's folder for word lists.
    add(0, Severity::Information,
        QStringLiteral("de lijst staat niet in uw map met woordenlijsten, %1, dus kunt u hem bij de instellingen niet kiezen.")
            .arg(quoted(shownPath(m_choosableFolders.last()))),
        QStringLiteral("Kopieer de lijst naar die map, met de eigen plaatjes die ernaast staan."));
}

// A list's exercise without its picture shows a plain card, so a missing
// picture is advice; the grown-up's own pictures go beside the list.
void FileCheck::checkListPicture(int number, const QString &picturePath)
{
    // The list's own folder is where its own pictures are looked for first.
    const QString listFolder = QFileInfo(m_path).absolutePath();
    const QString putBeside = QStringLiteral("Zet het plaatje naast de lijst, in de map %1, en schrijf als %2, alleen de naam van "
                                             "het bestand, bijvoorbeeld kat.png.")
                                  .arg(quoted(shownPath(listFolder)), fieldName(Field::Picture));
    // A blank picture field is only advice in a list, since the exercise still shows a card.
    if (picturePath.trimmed().isEmpty()) {
        add(number, Severity::Advice, QStringLiteral("deze oefening heeft geen plaatje; Vindrel toont dan een kaart."), putBeside);
        return;
    }
    // An empty result means the picture was found neither beside the list nor among the
    // application's pictures.
    const QString found = exerciselist::findPicture(picturePath, listFolder, m_applicationFolder);
    if (found.isEmpty()) {
        add(number, Severity::Advice,
            QStringLiteral("het plaatje %1 staat niet naast de lijst en is ook geen plaatje van Vindrel; Vindrel toont dan een kaart.")
                .arg(quoted(picturePath)),
            putBeside);
        return;
    }
    // A picture that was found must still be readable and shown correctly; the result of that
    // check is not needed here.
    checkPictureFile(number, found);
}

void FileCheck::checkPicture(int number, const QString &picturePath)
{
    // A blank picture field is an error in an exercise file.
    if (picturePath.trimmed().isEmpty()) {
        add(number, Severity::Error, QStringLiteral("%1, is leeg.").arg(fieldName(Field::Picture)),
            QStringLiteral("Schrijf de naam van het plaatje, bijvoorbeeld \\Beeld\\maan.gif."));
        return;
    }

    // The program finds a name that differs only in case; say so all the same.
    const QString found = platform::localPath(m_applicationFolder, picturePath);
    const QFileInfo info(found);
    const QString folder = info.absolutePath();
    if (!info.isFile()) {
        QString action = QStringLiteral("Zet het plaatje in die map, of verbeter %1.").arg(fieldName(Field::Picture));
        // Lists the files in that folder with the same base name and any extension, for example a
        // ".png" where ".gif" was written.
        const QStringList alike = QDir(folder).entryList({info.completeBaseName() + QStringLiteral(".*")}, QDir::Files);
        if (!alike.isEmpty())
            action += QStringLiteral(" In de map staat wel: %1.").arg(alike.join(QStringLiteral(", ")));
        // Tells apart a missing file in an existing folder from a folder that does not exist.
        add(number, Severity::Error,
            QFileInfo(folder).isDir()
                ? QStringLiteral("het plaatje %1 staat niet in de map %2.").arg(quoted(picturePath), quoted(shownPath(folder)))
                : QStringLiteral("het plaatje %1 is gezocht in de map %2, maar die map bestaat niet.")
                      .arg(quoted(picturePath), quoted(shownPath(folder))),
            action);
        return;
    }
    // A picture that cannot be read or shown gets no second note about its case.
    if (!checkPictureFile(number, found))
        return;

    // Builds the path exactly as written, with each backslash piece as a folder: "\Beeld\maan.gif"
    // becomes the application folder plus "/Beeld/maan.gif". Any difference from the path found
    // lies in the letter case.
    QString asWritten = m_applicationFolder;
    for (const QString &piece : picturePath.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        asWritten += QLatin1Char('/') + piece;
    if (found != asWritten) {
        add(number, Severity::Advice,
            QStringLiteral("het plaatje heet %1, met andere hoofdletters dan %2. Vindrel vindt het toch.")
                .arg(quoted(QLatin1Char('\\') + QDir(m_applicationFolder).relativeFilePath(found).replace(QLatin1Char('/'), QLatin1Char('\\'))),
                     quoted(picturePath)),
            QStringLiteral("Schrijf de naam precies zoals het bestand heet."));
    }
}

// Whether the program can show the picture found; a picture that is not
// square is shown stretched.
bool FileCheck::checkPictureFile(int number, const QString &found)
{
    // Opening the file first separates a file the user may not read from one that is not an image.
    if (!QFile(found).open(QIODevice::ReadOnly)) {
        add(number, Severity::Error, QStringLiteral("het plaatje %1 kan niet gelezen worden.").arg(quoted(shownPath(found))),
            QStringLiteral("Geef iedereen leesrecht op het bestand."));
        return false;
    }
    // A null pixmap means the file did load but could not be decoded as a picture.
    const QPixmap picture = platform::loadPicture(found);
    if (picture.isNull()) {
        add(number, Severity::Error,
            QStringLiteral("%1 is geen plaatje dat Vindrel kan tonen.").arg(quoted(shownPath(found))),
            QStringLiteral("Bewaar het plaatje opnieuw als GIF, PNG of JPEG."));
        return false;
    }
    // The program shows pictures in a square, so a picture that is not square is only advice.
    if (picture.width() != picture.height()) {
        add(number, Severity::Advice,
            QStringLiteral("het plaatje is %1 bij %2 beeldpunten; Vindrel toont het in een vierkant, dus uitgerekt.")
                .arg(picture.width())
                .arg(picture.height()),
            QStringLiteral("Snijd het plaatje vierkant bij."));
    }
    return true;
}

// A text wider than its place is cut off at the edges or runs over the big
// picture. The exercise still works, so it is advice.
void FileCheck::checkWidths(int number, const ExerciseLine &exercise)
{
    using namespace exerciselayout;

    // The gapped word may run right up to the big picture, so its room is the distance between the
    // two left edges.
    const int gappedRoom = BigPictureBox.left() - GappedWordBox.left();
    const int gappedWidth = designWidth(exercise.gappedWord, WordPoints);
    if (gappedWidth > gappedRoom) {
        add(number, Severity::Advice,
            QStringLiteral("%1, %2, is %3 beeldpunten breed en loopt over het grote plaatje: er is plaats voor %4.")
                .arg(fieldContent(Field::GappedWord), quoted(exercise.gappedWord))
                .arg(gappedWidth)
                .arg(gappedRoom),
            QStringLiteral("Kies een korter woord."));
    }
    const int wordWidth = designWidth(exercise.word, WordPoints);
    // The whole word, shown after the answer, is measured against its own box.
    if (wordWidth > WholeWordBox.width()) {
        add(number, Severity::Advice,
            QStringLiteral("%1 %2 is %3 beeldpunten breed; na het antwoord is er plaats voor %4, dus vallen de randen weg.")
                .arg(fieldContent(Field::Word), quoted(exercise.word))
                .arg(wordWidth)
                .arg(WholeWordBox.width()),
            QStringLiteral("Kies een korter woord."));
    }
    // Each group is measured at its normal size and at the larger size it has when chosen.
    for (int i = 0; i < 3; ++i) {
        const QString &group = exercise.choices[i];
        const int room = ChoiceBoxes[i].width();
        const int normalWidth = designWidth(group, ChoiceNormalPoints);
        const int chosenWidth = designWidth(group, ChoiceChosenPoints);
        // A group that still fits when chosen needs no note.
        if (chosenWidth <= room)
            continue;
        // If even the normal size does not fit, the edges are lost; otherwise it only overflows
        // once the child chooses it.
        add(number, Severity::Advice,
            normalWidth > room ? QStringLiteral("%1 (%2) is %3 beeldpunten breed; op de knop is plaats voor %4, "
                                                "dus vallen de randen weg.")
                                     .arg(fieldContent(groupField(i)), quoted(group))
                                     .arg(normalWidth)
                                     .arg(room)
                               : QStringLiteral("%1 (%2) past op de knop, maar niet meer als het kind hem kiest en "
                                                "hij groter wordt (%3 beeldpunten breed, plaats voor %4).")
                                     .arg(fieldContent(groupField(i)), quoted(group))
                                     .arg(chosenWidth)
                                     .arg(room),
            QStringLiteral("Kies een kortere lettergroep."));
    }
}

void FileCheck::checkRepeatedWord(int number, const QString &word)
{
    // Trimmed and lowercased, so "Maan" and "maan " count as the same word.
    const QString key = word.trimmed().toLower();
    const auto first = m_firstLineOfWord.constFind(key);
    if (first == m_firstLineOfWord.cend()) {
        // The first line stays the one named; each later repeat gets advice pointing back to it.
        m_firstLineOfWord.insert(key, number);
        return;
    }
    // *first is the line of the word's first appearance.
    add(number, Severity::Advice, QStringLiteral("het woord %1 staat ook al op regel %2.").arg(quoted(word)).arg(*first),
        QStringLiteral("Kies een ander woord, zodat een kind elk woord maar één keer tegenkomt."));
}

// The program logs a point by its known label, however a list writes it.
void FileCheck::checkSpellingPoint(int number, const QString &written)
{
    // Read trimmed, as the program reads it; an empty point is stored for the file-wide note.
    const QString label = written.trimmed();
    if (label.isEmpty()) {
        m_linesWithoutSpellingPoint.append(number);
        return;
    }
    // Nothing is recorded when the point is already written as its known label.
    if (canonicalSpellingPointLabel(label) == label)
        return;
    // A label is added to m_otherLabels only the first time it appears, so the advice follows the
    // order of first appearance.
    if (!m_linesOfOtherLabel.contains(label))
        m_otherLabels.append(label);
    m_linesOfOtherLabel[label].append(number);
}

void FileCheck::checkSeparators()
{
    // One error at the first line with tabs covers all of them, because one search-and-replace
    // mends the whole file.
    if (!m_linesWithTabs.isEmpty()) {
        add(m_linesWithTabs.first(), Severity::Error,
            QStringLiteral("op %1 staan tabs tussen de velden in plaats van \"|\", zoals een rekenblad ze bewaart; zo leest Vindrel "
                           "de velden niet.")
                .arg(theseLines(m_linesWithTabs)),
            QStringLiteral("Vervang in het hele bestand elke tab door \"|\", bijvoorbeeld met Zoeken en vervangen in een teksteditor."));
    }
    // Also said once for all the lines; the right-group number is named because a space makes "2 "
    // into something other than 1, 2 or 3.
    if (!m_linesWithSpacesBesideBars.isEmpty()) {
        add(m_linesWithSpacesBesideBars.first(), Severity::Error,
            QStringLiteral("op %1 staan spaties naast een \"|\". Vindrel neemt ze mee in het veld, zodat bijvoorbeeld %2 niet "
                           "meer klopt.")
                .arg(theseLines(m_linesWithSpacesBesideBars), fieldContent(Field::RightGroup)),
            QStringLiteral("Haal in het hele bestand de spaties naast elke \"|\" weg: schrijf maan|m..n|a, niet maan | m..n | a."));
    }
}

// Advice, not an error: the program counts the point all the same.
void FileCheck::checkSpellingPointLabels()
{
    // One piece of advice for each label written differently, at the first line that writes it
    // that way.
    for (const QString &label : std::as_const(m_otherLabels)) {
        const QList<int> &lines = m_linesOfOtherLabel[label];
        const QString known = canonicalSpellingPointLabel(label);
        add(lines.first(), Severity::Advice,
            QStringLiteral("Vindrel leest het spellingpunt %1 op %2 als %3, en telt het zo in de voortgang.")
                .arg(quoted(label), theseLines(lines), quoted(known)),
            QStringLiteral("Niets nodig; schrijf %1, dan staat er hetzelfde als in de voortgang en in Help.").arg(quoted(known)));
    }
}

void FileCheck::checkSpellingPointsPresent()
{
    // No note when every exercise has a spelling point.
    if (m_linesWithoutSpellingPoint.isEmpty())
        return;
    // The note compares with the exercises that parsed: 3 of 20 exercises without a point give "3
    // van de 20 oefeningen hebben geen spellingpunt".
    const qsizetype without = m_linesWithoutSpellingPoint.size();
    add(0, Severity::Information,
        QStringLiteral("%1 van de %2 oefeningen %3 geen spellingpunt, %4 (%5 regel %6). Vindrel werkt ook zonder, maar kan dan "
                       "niet bijhouden welke spellingpunten een kind al kent.")
            .arg(without)
            .arg(m_exercises.size())
            .arg(chosen(without, "heeft", "hebben"), fieldPlace(Field::SpellingPoint), chosen(without, "op", "de eerste op"))
            .arg(m_linesWithoutSpellingPoint.first()),
        QStringLiteral("Zet achter %1 nog een \"|\" en het spellingpunt, bijvoorbeeld |aa/a.").arg(fieldContent(Field::RightGroup)));
}

// Cues let a child answer without spelling; the list still works, so they
// are advice.
void FileCheck::checkCues()
{
    // The cue analysis sees only lines that parsed as exercises.
    const SpellingCues cues = analyseSpellingCues(m_exercises);
    // Each set of groups that appears together often and has the same right answer most of the
    // time gets its own advice.
    for (const SpellingCues::RepeatedSet &set : cues.lopsidedSets) {
        add(0, Severity::Advice,
            QStringLiteral("de lettergroepen %1 staan samen in %2 oefeningen, en %3 keer is %4 juist: een kind leert het "
                           "antwoord zonder het woord te lezen.")
                .arg(set.groups.join(QStringLiteral(" / ")))
                .arg(set.total)
                .arg(set.rightCount)
                .arg(quoted(set.rightGroup)),
            QStringLiteral("Kies bij die lettergroepen ook woorden waarin een andere groep juist is, of bied andere "
                           "lettergroepen aan."));
    }

    // Turns a share into a whole percentage: 0.8 gives 80.
    const auto percent = [](double share) { return qRound(share * 100); };
    const QString chance = QStringLiteral("gokken geeft 33 %");
    // If both shares pass the limit, the message is about avoiding the odd group.
    if (cues.oddLengthAvoided > LargestShareOfACue || cues.oddLengthPicked > LargestShareOfACue) {
        const bool avoided = cues.oddLengthAvoided > LargestShareOfACue;
        // When avoiding pays, the count is of exercises where the odd group is wrong: with 10 such
        // exercises and 2 right, the message says 8 and gives the avoided share as a percentage.
        add(0, Severity::Advice,
            QStringLiteral("in %1 van de %2 oefeningen waar één lettergroep korter of langer is dan de andere twee, is die ene "
                           "%3: wie %4, heeft zonder te spellen %5 % goed (%6).")
                .arg(avoided ? cues.oddLengthExercises - cues.oddLengthRight : cues.oddLengthRight)
                .arg(cues.oddLengthExercises)
                .arg(avoided ? QStringLiteral("fout") : QStringLiteral("juist"),
                     avoided ? QStringLiteral("die altijd overslaat") : QStringLiteral("die altijd kiest"))
                .arg(percent(avoided ? cues.oddLengthAvoided : cues.oddLengthPicked))
                .arg(chance),
            QStringLiteral("Laat de afwijkende lettergroep vaker het juiste antwoord zijn, of maak de lettergroepen even lang."));
    }
    // Each of the two length cues gets advice only when its share is above LargestShareOfACue.
    const auto lengthCue = [&](double share, const char *which) {
        if (share <= LargestShareOfACue)
            return;
        add(0, Severity::Advice,
            QStringLiteral("wie altijd de %1 lettergroep kiest, heeft zonder te spellen %2 % goed (%3).")
                .arg(QLatin1String(which))
                .arg(percent(share))
                .arg(chance),
            QStringLiteral("Laat de %1 lettergroep minder vaak het juiste antwoord zijn.").arg(QLatin1String(which)));
    };
    lengthCue(cues.longestPicked, "langste");
    lengthCue(cues.shortestPicked, "kortste");
}

} // namespace

// Measures on a 1×1 image set to 96 dots per inch, so the width in pixels does not depend on the
// screen the check runs on.
int designWidth(const QString &text, qreal points)
{
    // Built once, the first time it is needed, and reused for every measurement.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        constexpr int DotsPerMeterAt96Dpi = 3780;
        image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
        image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
        return image;
    }();
    // Rounds the width up, so 57.2 pixels counts as 58 and a text that just overflows its box is
    // caught.
    return qCeil(QFontMetricsF(platform::screenFont(points), &device).horizontalAdvance(text));
}

QString Finding::severityName() const
{
    // Information falls through to the final return, which also covers any value outside the enum.
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("fout");
    case Severity::Advice:
        return QStringLiteral("advies");
    case Severity::Information:
        break;
    }
    return QStringLiteral("ter informatie");
}

QStringList CheckedFile::reportLines() const
{
    QStringList lines;
    for (const Finding &finding : findings) {
        const QString place = finding.line > 0 ? QStringLiteral("%1, regel %2").arg(file).arg(finding.line) : file;
        lines.append(QStringLiteral("%1: %2: %3 \u2192 %4").arg(place, finding.severityName(), finding.problem, finding.action));
    }
    return lines;
}

QString CheckedFile::summary() const
{
    return file + QStringLiteral(": ") + verdict();
}

// An unreadable file gets no counts; otherwise advice and notes are counted, and errors come
// first.
QString CheckedFile::verdict() const
{
    if (!readable)
        return QStringLiteral("niet te lezen.");
    const auto count = [this](Severity severity) {
        return std::count_if(findings.cbegin(), findings.cend(), [severity](const Finding &f) { return f.severity == severity; });
    };
    QStringList parts;
    // Kinds with no findings are left out of the summary.
    if (const auto advice = count(Severity::Advice))
        parts.append(counted(advice, "advies", "adviezen"));
    if (const auto notes = count(Severity::Information))
        parts.append(counted(notes, "opmerking ter informatie", "opmerkingen ter informatie"));
    const auto errors = count(Severity::Error);
    // Any error makes the file not yet usable: 2 errors and 1 piece of advice give "nog niet
    // bruikbaar: 2 fouten, 1 advies.".
    if (errors > 0) {
        parts.prepend(counted(errors, "fout", "fouten"));
        return QStringLiteral("nog niet bruikbaar: %1.").arg(parts.join(QStringLiteral(", ")));
    }
    // Without errors the file is usable, and any advice or notes follow after a semicolon.
    return parts.isEmpty() ? QStringLiteral("bruikbaar.") : QStringLiteral("bruikbaar; %1.").arg(parts.join(QStringLiteral(", ")));
}

// One block per file, its findings first and its summary last, with an empty line between the
// blocks.
QString reportText(const QList<CheckedFile> &files)
{
    QStringList blocks;
    for (const CheckedFile &checked : files)
        blocks.append((checked.reportLines() << checked.summary()).join(QLatin1Char('\n')));
    return blocks.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

// 0 when no file has an error, 1 when one has, and 2 as soon as a file cannot be read, even if an
// earlier file had errors.
int exitStatus(const QList<CheckedFile> &files)
{
    int status = 0;
    for (const CheckedFile &checked : files) {
        if (!checked.readable)
            return 2;
        if (std::any_of(checked.findings.cbegin(), checked.findings.cend(),
                        [](const Finding &f) { return f.severity == Severity::Error; }))
            status = 1;
    }
    return status;
}

// The label of the convert button; it is also named in the findings that offer the rewrite.
const QString WordListChecker::ConvertButton = QStringLiteral("Omzetten naar Windows-1252");

WordListChecker::WordListChecker(const QString &applicationFolder, const QStringList &choosableFolders)
    : m_applicationFolder(applicationFolder)
    , m_choosableFolders(choosableFolders)
{
}

// Compares the file name, ignoring case, with the names of the easy and the hard exercise file;
// any other name is a word list.
WordListChecker::Kind WordListChecker::kindOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    for (const ExerciseFile::Difficulty difficulty : {ExerciseFile::Difficulty::Easy, ExerciseFile::Difficulty::Hard}) {
        if (name.compare(QFileInfo(ExerciseFile::pathFor(difficulty, QString())).fileName(), Qt::CaseInsensitive) == 0)
            return Kind::ExerciseFile;
    }
    return Kind::WordList;
}

CheckedFile WordListChecker::check(const QString &path) const
{
    // Each check gets a new FileCheck, so no findings or words carry over from one file to the
    // next.
    return FileCheck(path, m_applicationFolder, m_choosableFolders).run();
}

// Checks contents already in memory, without reading the file from disk.
CheckedFile WordListChecker::check(const QString &path, const QByteArray &contents) const
{
    return FileCheck(path, m_applicationFolder, m_choosableFolders).run(contents);
}

QList<CheckedFile> WordListChecker::check(const QStringList &paths) const
{
    QList<CheckedFile> checked;
    // The results keep the order of the paths given.
    for (const QString &path : paths)
        checked.append(check(path));
    return checked;
}
