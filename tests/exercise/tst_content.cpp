// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The content an installation ships: both exercise files and the word lists
// per spelling point with their pictures, the help text and the fresh
// best-results table.

#include "exercise/exercisefile.h"
#include "exercise/exerciselayout.h"
#include "exercise/exerciseline.h"
#include "wordlist/spellingcues.h"
#include "wordlist/wordlistchecker.h"
#include "exercise/spellingpoint.h"
#include "platform/installation.h"
#include "platform/codepage.h"
#include "platform/screenfont.h"
#include "platform/picture.h"
#include "platform/textfilereader.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSet>
#include <QTest>

namespace {

const QString DataFolder = QStringLiteral(VINDREL_DATA_DIR "/Data");
const QStringList ExerciseFiles = {QStringLiteral("vindrel.txt"), QStringLiteral("vindrel2.txt")};
const QString ListFolder = QStringLiteral(VINDREL_DATA_DIR "/Woordenlijsten");
// Enough for a series of ten and a few besides, and enough lists for the
// points of groep 3 to 6.
constexpr int LeastListWords = 12;
constexpr int LeastLists = 20;
const QString TitleLine = QStringLiteral("# titel: ");
const QString GroepLine = QStringLiteral("# groep: ");
const QString Gap = QStringLiteral("..");
constexpr int LinesRead = ExerciseFile::LastLine;
constexpr int MinimumPictureSide = 274; // twice the picture frame on the main window
constexpr int HelpAreaWidth = 561;      // the help window's scroll area, in pixels
constexpr int MinimumHelpLines = 40;
// A help window only offers "Sluiten" once the whole text has risen past,
// about two seconds a line: the parents' and teachers' sections fit, no more.
constexpr int MaximumHelpLines = 155;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Every LF must follow a CR, and every CR be followed by an LF.
bool hasOnlyCrLf(const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n' && (i == 0 || bytes.at(i - 1) != '\r'))
            return false;
        if (bytes.at(i) == '\r' && (i + 1 == bytes.size() || bytes.at(i + 1) != '\n'))
            return false;
    }
    return true;
}

QStringList readLines(const QString &path)
{
    platform::TextFileReader reader;
    QStringList lines;
    if (!reader.open(path, ExerciseFile::LargestFileBytes))
        return lines;
    while (const auto line = reader.readLine())
        lines.append(*line);
    reader.close();
    return lines;
}

QString filledIn(const QString &gappedWord, const QString &group)
{
    QString word = gappedWord;
    return word.replace(word.indexOf(Gap), Gap.size(), group);
}

QList<ExerciseLine> readExercises(const QString &fileName)
{
    QList<ExerciseLine> exercises;
    for (const QString &line : readLines(DataFolder + QLatin1Char('/') + fileName).mid(0, LinesRead)) {
        if (const auto exercise = parseExerciseLine(line))
            exercises.append(*exercise);
    }
    return exercises;
}

QStringList wordLists()
{
    return QDir(ListFolder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

// A list's title and groep stand in comment lines at its top; the exercise
// lines follow.
QStringList listHeader(const QStringList &lines)
{
    QStringList header;
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1Char('#')))
            break;
        header.append(line);
    }
    return header;
}

QStringList listExerciseLines(const QString &name)
{
    const QStringList lines = readLines(ListFolder + QLatin1Char('/') + name);
    return lines.mid(listHeader(lines).size());
}

QList<ExerciseLine> readList(const QString &name)
{
    QList<ExerciseLine> exercises;
    for (const QString &line : listExerciseLines(name)) {
        if (const auto exercise = parseExerciseLine(line))
            exercises.append(*exercise);
    }
    return exercises;
}

// The start rule steps by three from a start of 1 to 75 and wraps to line 1,
// so lines 2 and 3 never come up.
bool isEverShown(int lineNumber)
{
    return lineNumber == 1 || lineNumber > ExerciseFile::LineStep;
}

// A child who spots the cue, but not the spelling, must do no better than one
// in three by more than this, nor worse (avoiding a cue is a cue too).
constexpr double LeastCueShare = 0.25;
constexpr double MostCueShare = 0.40;
// Where exactly one group's length differs, the odd one is right this often.
constexpr double LeastOddRight = 0.20;
constexpr double MostOddRight = 0.50;

constexpr int LeastWordsPerPoint = 4;
const QMap<QString, int> LeastPoints = {{QStringLiteral("vindrel.txt"), 8}, {QStringLiteral("vindrel2.txt"), 12}};

// Sounds with one spelling: the group that spells them is the label itself.
const QStringList OneSpelling = {QStringLiteral("oe"), QStringLiteral("eu"), QStringLiteral("ui"), QStringLiteral("sch")};
// Both teach one consonant or two (kikker, hamer); their groups differ by a
// doubled last letter.
const QStringList ConsonantPoints = {QStringLiteral("dubbele medeklinker"), QStringLiteral("open lettergreep")};
const QString ConsonantContrast = QStringLiteral("enkel/dubbel");

// What an exercise offers of the contrast its spelling point names.
struct Contrast
{
    QString name;        // the spellings, "aa/a" or "enkel/dubbel"; empty when the groups miss one
    int rightSpelling;   // which of them the right group spells
};

// "aa/a", "d/t aan het eind", "g/ch/k": every spelling named before the first space
// stands in a group, in the same place around the same letters (krab offers
// "ab", "ap" and "aab").
Contrast slashContrast(const ExerciseLine &exercise, const QString &name)
{
    const QStringList spellings = name.split(QLatin1Char('/'));
    const QString &right = exercise.choices.at(*exercise.rightChoiceNumber() - 1);
    for (int s = 0; s < spellings.size(); ++s) {
        for (qsizetype at = right.indexOf(spellings.at(s)); at >= 0; at = right.indexOf(spellings.at(s), at + 1)) {
            const QString before = right.left(at), after = right.mid(at + spellings.at(s).size());
            const bool all = std::all_of(spellings.begin(), spellings.end(), [&](const QString &spelling) {
                return std::find(exercise.choices.begin(), exercise.choices.end(), before + spelling + after) != exercise.choices.end();
            });
            if (all)
                return {name, s};
        }
    }
    return {QString(), -1};
}

Contrast contrastOf(const ExerciseLine &exercise)
{
    const QString &point = exercise.spellingPoint;
    const QString &right = exercise.choices.at(*exercise.rightChoiceNumber() - 1);
    if (point.contains(QLatin1Char('/')))
        return slashContrast(exercise, point.section(QLatin1Char(' '), 0, 0));
    if (OneSpelling.contains(point))
        return {right == point ? point : QString(), 0};
    if (ConsonantPoints.contains(point)) {
        for (const QString &group : exercise.choices) {
            const QString doubled = group + group.back();
            if (group.back().isLetter() && std::find(exercise.choices.begin(), exercise.choices.end(), doubled) != exercise.choices.end()
                && (right == group || right == doubled))
                return {ConsonantContrast, right == doubled ? 1 : 0};
        }
    }
    return {QString(), -1};
}

} // namespace

class TstContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exerciseFile_data();
    void exerciseFile();
    void wordList_data();
    void wordList();
    void exerciseLine_data();
    void exerciseLine();
    void noCueBeatsSpelling_data();
    void noCueBeatsSpelling();
    void spellingPoints_data();
    void spellingPoints();
    void wordsDifferBetweenFiles();
    void helpNamesEverySpellingPoint();
    void helpText();
    void helpLineFits_data();
    void helpLineFits();
    void freshScoreTable();
};

void TstContent::exerciseFile_data()
{
    QTest::addColumn<QString>("fileName");
    for (const QString &name : ExerciseFiles)
        QTest::newRow(qPrintable(name)) << name;
}

void TstContent::exerciseFile()
{
    QFETCH(QString, fileName);
    const QString path = DataFolder + QLatin1Char('/') + fileName;
    const QByteArray bytes = fileBytes(path);

    QVERIFY2(!bytes.isEmpty(), qPrintable(path));
    QVERIFY2(hasOnlyCrLf(bytes), "every line ends in CR LF");
    QVERIFY(bytes.endsWith("\r\n"));

    const QStringList lines = readLines(path);
    QVERIFY2(lines.size() >= LinesRead, qPrintable(QString::number(lines.size())));

    QSet<QString> words;
    QMap<QString, int> places;
    for (const QString &line : lines) {
        const auto exercise = parseExerciseLine(line);
        QVERIFY2(exercise, qPrintable(line));
        QVERIFY2(!words.contains(exercise->word), qPrintable(exercise->word + QStringLiteral(" twice")));
        words.insert(exercise->word);
        ++places[exercise->rightChoice];
    }

    // The right group stands in each place often, so guessing one place
    // never pays.
    for (const QString &place : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
        QVERIFY2(places.value(place) >= lines.size() / 4, qPrintable(place));
}

void TstContent::wordList_data()
{
    QTest::addColumn<QString>("fileName");
    const QStringList names = wordLists();
    QVERIFY2(names.size() >= LeastLists, qPrintable(names.join(QStringLiteral(", "))));
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TstContent::wordList()
{
    QFETCH(QString, fileName);
    const QString path = ListFolder + QLatin1Char('/') + fileName;
    const QByteArray bytes = fileBytes(path);
    QVERIFY2(hasOnlyCrLf(bytes) && bytes.endsWith("\r\n"), "every line ends in CR LF");
    QVERIFY(platform::toWindows1252(platform::fromWindows1252(bytes)) == bytes);

    const QStringList lines = readLines(path);
    const QStringList header = listHeader(lines);
    QCOMPARE(header.size(), 2);
    QVERIFY2(header.at(0).startsWith(TitleLine) && header.at(0).size() > TitleLine.size(), qPrintable(header.at(0)));
    QVERIFY2(header.at(1).startsWith(GroepLine), qPrintable(header.at(1)));
    const int groep = header.at(1).mid(GroepLine.size()).toInt();
    QVERIFY2(groep >= 3 && groep <= 6, qPrintable(header.at(1)));

    QSet<QString> words;
    for (const QString &line : listExerciseLines(fileName)) {
        const auto exercise = parseExerciseLine(line);
        QVERIFY2(exercise, qPrintable(line));
        QVERIFY2(!words.contains(exercise->word), qPrintable(exercise->word + QStringLiteral(" twice")));
        words.insert(exercise->word);
    }
    QVERIFY2(words.size() >= LeastListWords, qPrintable(QString::number(words.size())));
}

void TstContent::exerciseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("shown"); // lines 2 and 3 of an exercise file never are
    for (const QString &name : ExerciseFiles) {
        const QStringList lines = readLines(DataFolder + QLatin1Char('/') + name);
        for (qsizetype i = 0; i < lines.size(); ++i)
            QTest::addRow("%s:%lld", qPrintable(name), static_cast<long long>(i + 1)) << lines.at(i) << (i + 1 == 1 || i + 1 > ExerciseFile::LineStep);
    }
    for (const QString &name : wordLists()) {
        const QStringList lines = listExerciseLines(name);
        for (qsizetype i = 0; i < lines.size(); ++i)
            QTest::addRow("%s:%lld", qPrintable(name), static_cast<long long>(i + 1)) << lines.at(i) << true;
    }
}

void TstContent::exerciseLine()
{
    QFETCH(QString, line);
    QFETCH(bool, shown);
    QCOMPARE(line.count(QLatin1Char('|')), 7);
    const auto exercise = parseExerciseLine(line);
    QVERIFY(exercise);

    const auto right = exercise->rightChoiceNumber();
    QVERIFY2(right, qPrintable(exercise->rightChoice));
    QCOMPARE(exercise->gappedWord.count(Gap), 1);

    for (int i = 0; i < 3; ++i) {
        const QString &group = exercise->choices.at(i);
        QVERIFY(!group.isEmpty());
        if (i + 1 == *right)
            QCOMPARE(filledIn(exercise->gappedWord, group), exercise->word);
        else
            QVERIFY2(filledIn(exercise->gappedWord, group) != exercise->word, qPrintable(group));
    }

    QVERIFY2(exercise->picturePath.startsWith(QLatin1Char('\\')), qPrintable(exercise->picturePath));
    const QPixmap picture = platform::loadPicture(platform::localPath(QStringLiteral(VINDREL_DATA_DIR), exercise->picturePath));
    QVERIFY2(!picture.isNull(), qPrintable(exercise->picturePath));
    QCOMPARE(picture.width(), picture.height());
    QVERIFY(picture.width() >= MinimumPictureSide);

    // Voortgang and practice "op maat" count a point by its known label.
    QVERIFY2(spellingPointFromLabel(exercise->spellingPoint), qPrintable(exercise->spellingPoint));

    // Nothing a child reads runs over its place: a group still fits its oval
    // when it grows on being chosen.
    if (!shown)
        return;
    using namespace exerciselayout;
    QVERIFY2(designWidth(exercise->gappedWord, WordPoints) <= BigPictureBox.left() - GappedWordBox.left(), qPrintable(exercise->gappedWord));
    QVERIFY2(designWidth(exercise->word, WordPoints) <= WholeWordBox.width(), qPrintable(exercise->word));
    for (int i = 0; i < 3; ++i)
        QVERIFY2(fitsChoiceOval(exercise->choices.at(i), i), qPrintable(exercise->choices.at(i)));
}

void TstContent::noCueBeatsSpelling_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("isWordList");
    for (const QString &name : ExerciseFiles)
        QTest::newRow(qPrintable(name)) << name << false;
    for (const QString &name : wordLists())
        QTest::newRow(qPrintable(name)) << name << true;
}

void TstContent::noCueBeatsSpelling()
{
    QFETCH(QString, fileName);
    QFETCH(bool, isWordList);
    const QList<ExerciseLine> exercises = isWordList ? readList(fileName) : readExercises(fileName);
    const SpellingCues cues = analyseSpellingCues(exercises);
    QCOMPARE(cues.exercises, isWordList ? int(exercises.size()) : LinesRead);
    // A list of a dozen words cannot hold every cue near one in three; it
    // must only never reward one.
    const double leastCueShare = isWordList ? 0.0 : LeastCueShare;

    const QList<std::pair<const char *, double>> strategies = {{"always the odd length", cues.oddLengthPicked},
                                                               {"never the odd length", cues.oddLengthAvoided},
                                                               {"always the longest", cues.longestPicked},
                                                               {"always the shortest", cues.shortestPicked}};
    for (const auto &[strategy, share] : strategies)
        QVERIFY2(share >= leastCueShare && share <= MostCueShare, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(strategy)).arg(share)));

    const double oddRight = cues.oddLengthExercises > 0 ? double(cues.oddLengthRight) / cues.oddLengthExercises : LeastOddRight;
    QVERIFY2(oddRight >= LeastOddRight && oddRight <= MostOddRight,
             qPrintable(QStringLiteral("odd length right in %1 of %2").arg(cues.oddLengthRight).arg(cues.oddLengthExercises)));

    QStringList lopsided;
    for (const SpellingCues::RepeatedSet &set : cues.lopsidedSets)
        lopsided.append(QStringLiteral("%1: %2 in %3 of %4").arg(set.groups.join(QLatin1Char('/')), set.rightGroup).arg(set.rightCount).arg(set.total));
    QVERIFY2(lopsided.isEmpty(), qPrintable(lopsided.join(QStringLiteral("; "))));
}

void TstContent::spellingPoints_data()
{
    exerciseFile_data();
}

void TstContent::spellingPoints()
{
    QFETCH(QString, fileName);
    const QList<ExerciseLine> exercises = readExercises(fileName);
    QCOMPARE(exercises.size(), LinesRead);

    QMap<QString, int> wordsShown;
    QMap<QString, QSet<int>> spellingsRight;
    for (qsizetype i = 0; i < exercises.size(); ++i) {
        const ExerciseLine &exercise = exercises.at(i);
        const QString where = QStringLiteral("line %1 (%2, \"%3\")").arg(i + 1).arg(exercise.word, exercise.spellingPoint);
        QVERIFY2(exercise.rightChoiceNumber(), qPrintable(where));
        const Contrast contrast = contrastOf(exercise);
        QVERIFY2(!contrast.name.isEmpty(), qPrintable(where + QStringLiteral(": the groups do not offer this choice")));
        spellingsRight[contrast.name].insert(contrast.rightSpelling);
        if (isEverShown(int(i) + 1))
            ++wordsShown[exercise.spellingPoint];
    }

    // Each spelling of a contrast is right somewhere, so that none of them
    // can be ruled out without reading the word: hond and kaart, krab and kip.
    for (auto contrast = spellingsRight.cbegin(); contrast != spellingsRight.cend(); ++contrast) {
        if (!OneSpelling.contains(contrast.key()))
            QVERIFY2(contrast->size() == contrast.key().count(QLatin1Char('/')) + 1, qPrintable(contrast.key()));
    }

    QVERIFY2(wordsShown.size() >= LeastPoints.value(fileName), qPrintable(QStringList(wordsShown.keys()).join(QStringLiteral(", "))));
    for (auto point = wordsShown.cbegin(); point != wordsShown.cend(); ++point)
        QVERIFY2(point.value() >= LeastWordsPerPoint, qPrintable(QStringLiteral("%1: %2 words shown").arg(point.key()).arg(point.value())));
}

void TstContent::wordsDifferBetweenFiles()
{
    QSet<QString> easy;
    for (const ExerciseLine &exercise : readExercises(ExerciseFiles.at(0)))
        easy.insert(exercise.word);
    for (const ExerciseLine &exercise : readExercises(ExerciseFiles.at(1)))
        QVERIFY2(!easy.contains(exercise.word), qPrintable(exercise.word));
}

void TstContent::helpNamesEverySpellingPoint()
{
    const QString help = readLines(DataFolder + QStringLiteral("/Help.txt")).join(QLatin1Char('\n'));
    for (const QString &fileName : ExerciseFiles) {
        for (const ExerciseLine &exercise : readExercises(fileName))
            QVERIFY2(help.contains(exercise.spellingPoint + QLatin1Char(':')), qPrintable(exercise.spellingPoint));
    }
}

void TstContent::helpText()
{
    const QString path = DataFolder + QStringLiteral("/Help.txt");
    const QByteArray bytes = fileBytes(path);
    QVERIFY2(hasOnlyCrLf(bytes), "every line ends in CR LF");
    QVERIFY(platform::toWindows1252(platform::fromWindows1252(bytes)) == bytes);

    const qsizetype lineCount = readLines(path).size();
    QVERIFY2(lineCount >= MinimumHelpLines && lineCount <= MaximumHelpLines, qPrintable(QString::number(lineCount)));
}

void TstContent::helpLineFits_data()
{
    QTest::addColumn<QString>("line");
    const QStringList lines = readLines(DataFolder + QStringLiteral("/Help.txt"));
    for (qsizetype i = 0; i < lines.size(); ++i)
        QTest::addRow("line %lld", static_cast<long long>(i + 1)) << lines.at(i);
}

void TstContent::helpLineFits()
{
    QFETCH(QString, line);
    const QFont font = platform::screenFont(12);
    // Liberation Sans stands in for Arial with the same widths; any other
    // fallback would measure something else.
    const QString family = QFontInfo(font).family();
    QVERIFY2(family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans"), qPrintable(family));
    const int width = QFontMetrics(font).horizontalAdvance(line);
    QVERIFY2(width <= HelpAreaWidth, qPrintable(QStringLiteral("%1 px").arg(width)));
}

void TstContent::freshScoreTable()
{
    QByteArray expected;
    for (int record = 0; record < 5; ++record)
        expected += "nog niemand\r\n 0 \r\n 0 \r\n 0 \r\n";
    QCOMPARE(fileBytes(DataFolder + QStringLiteral("/vindrel.sco")), expected);
}

QTEST_MAIN(TstContent)
#include "tst_content.moc"
