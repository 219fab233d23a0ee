// The content an installation ships: both exercise files with their pictures,
// the help text and the fresh best-results table.

#include "exercise/exerciseline.h"
#include "platform/apppaths.h"
#include "platform/codepage.h"
#include "platform/picture.h"
#include "platform/textfilereader.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSet>
#include <QTest>

namespace {

const QString DataFolder = QStringLiteral(VINDREL_DATA_DIR "/Data");
const QStringList ExerciseFiles = {QStringLiteral("vindrel.txt"), QStringLiteral("vindrel2.txt")};
const QString Gap = QStringLiteral("..");
constexpr int LinesRead = 75;
constexpr int MinimumPictureSide = 274; // twice the picture frame on the main window
constexpr int HelpAreaWidth = 561;      // the help window's scroll area, in pixels
constexpr int MinimumHelpLines = 40;
constexpr int MaximumHelpLines = 120;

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
    if (!reader.open(path))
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

} // namespace

class TstContent : public QObject
{
    Q_OBJECT

private slots:
    void exerciseFile_data();
    void exerciseFile();
    void exerciseLine_data();
    void exerciseLine();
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

void TstContent::exerciseLine_data()
{
    QTest::addColumn<QString>("line");
    for (const QString &name : ExerciseFiles) {
        const QStringList lines = readLines(DataFolder + QLatin1Char('/') + name);
        for (qsizetype i = 0; i < lines.size(); ++i)
            QTest::addRow("%s:%lld", qPrintable(name), static_cast<long long>(i + 1)) << lines.at(i);
    }
}

void TstContent::exerciseLine()
{
    QFETCH(QString, line);
    QCOMPARE(line.count(QLatin1Char('|')), 6);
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
    const QFont font(QStringLiteral("Arial"), 12, QFont::Bold);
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
