// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/exerciselist.h"
#include "exercise/exercisefile.h"

#include "platform/installation.h"
#include "platform/textfilereader.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace exerciselist {

namespace {

const QLatin1Char CommentMark('#');
const QString TitleKey = QStringLiteral("titel");
const QString GroepKey = QStringLiteral("groep");

// The value of a "# key: value" comment, or nothing when the comment says
// something else.
std::optional<QString> commentValue(const QString &line, const QString &key)
{
    // mid(1) drops the first character, which readHeader makes the "#" by passing trimmed text.
    // For "  # titel: Boerderij" the key read is "titel".
    const QString text = line.mid(1).trimmed();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // Only the text before the first colon is the key, compared without case. "# Titel : x"
    // matches, "# titelx: y" does not, and a value may hold further colons.
    if (colon < 0 || text.left(colon).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return text.mid(colon + 1).trimmed();
}

QString existing(const QString &path)
{
    // Only an existing regular file counts. A folder of that name or a missing file gives the
    // empty string.
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

bool isComment(const QString &line)
{
    // Leading blanks are ignored, so "   # note" is a comment too.
    return line.trimmed().startsWith(CommentMark);
}

bool isRemark(const QString &line)
{
    return line.trimmed().isEmpty() || isComment(line);
}

Header readHeader(const QStringList &lines)
{
    Header header;
    for (const QString &line : lines) {
        // Only the lines above the first exercise make the header. A later "titel" or "groep"
        // comment overwrites an earlier one, and other comments are passed over.
        if (!isRemark(line))
            break;
        if (!isComment(line))
            continue;
        const QString text = line.trimmed();
        if (const std::optional<QString> title = commentValue(text, TitleKey))
            header.title = *title;
        else if (const std::optional<QString> groep = commentValue(text, GroepKey))
            header.groepText = *groep;
    }
    bool isNumber = false;
    const int groep = header.groepText.toInt(&isNumber);
    // The number is accepted only when it is whole and from 3 to 6. "4" gives 4, while "7" or
    // "vier" leave groep at 0 and groepText keeps the text.
    if (isNumber && groep >= Header::LowestGroep && groep <= Header::HighestGroep)
        header.groep = groep;
    return header;
}

QStringList headerLines(const QString &title, int groep)
{
    QStringList lines;
    // A part is written only when set, so headerLines("", 0) is empty. readHeader reads these
    // lines back.
    if (!title.isEmpty())
        lines.append(QStringLiteral("# %1: %2").arg(TitleKey, title));
    if (groep > 0)
        lines.append(QStringLiteral("# %1: %2").arg(GroepKey).arg(groep));
    return lines;
}

QString nameOf(const QString &path, const QString &title)
{
    if (!title.isEmpty())
        return title;
    const QString fileName = QFileInfo(path).fileName();
    // The suffix is dropped without regard to case, so "Dieren.TXT" shows as "Dieren". A file with
    // another suffix keeps its whole name.
    return fileName.endsWith(FileSuffix, Qt::CaseInsensitive) ? fileName.chopped(FileSuffix.size()) : fileName;
}

QString findPicture(const QString &field, const QString &listFolder, const QString &applicationFolder)
{
    QString pieces = field.trimmed();
    if (pieces.isEmpty())
        return QString();
    // Written either way: "plaatjes/kat.png" or "\Beeld\maan.gif".
    pieces.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // The list's own folder is tried first. A picture beside the list wins over the program's
    // picture with the same pieces.
    if (const QString beside = existing(platform::localPath(listFolder, pieces)); !beside.isEmpty())
        return beside;
    return existing(platform::localPath(applicationFolder, pieces));
}

} // namespace exerciselist

ExerciseList::Read ExerciseList::read(const QString &path)
{
    // Bounded and for regular files only, as the exercise files are read.
    platform::TextFileReader reader;
    if (!reader.open(path, ExerciseFile::LargestFileBytes))
        return {std::nullopt, exerciselist::nameOf(path, QString()), QStringLiteral("het bestand %1.").arg(reader.problem())};
    QStringList lines;
    while (const std::optional<QString> line = reader.readLine())
        lines.append(*line);
    return fromLines(path, lines);
}

ExerciseList::Read ExerciseList::fromLines(const QString &path, const QStringList &lines)
{
    ExerciseList list;
    list.m_path = path;
    list.m_header = exerciselist::readHeader(lines);
    const QString name = list.name();
    // Lines are numbered from 1, so problem texts and Entry::line give the line as counted in the
    // file.
    for (int number = 1; number <= lines.size(); ++number) {
        const QString &line = lines.at(number - 1);
        // Blank lines and comments are passed over anywhere, not only above the first exercise.
        if (exerciselist::isRemark(line))
            continue;
        const std::optional<ExerciseLine> exercise = parseExerciseLine(line);
        // The first bad line rejects the whole list. A line of seven fields whose right choice is
        // "4" fails here too.
        if (!exercise || !exercise->rightChoiceNumber())
            return {std::nullopt, name, QStringLiteral("regel %1 is geen oefening; \"Woordenlijst controleren\" zegt wat er mis is.").arg(number)};
        // The count is checked before appending, so exactly MostExercises (1000) pass and the
        // 1001st exercise line gives the problem.
        if (list.m_exercises.size() == exerciselist::MostExercises)
            return {std::nullopt, name, QStringLiteral("de lijst heeft meer dan %1 oefeningen.").arg(exerciselist::MostExercises)};
        list.m_exercises.append({number, *exercise});
    }
    // A file of only comments and blank lines ends here.
    if (list.m_exercises.isEmpty())
        return {std::nullopt, name, QStringLiteral("de lijst heeft geen oefeningen.")};
    return {list, name, QString()};
}

QString ExerciseList::folder() const
{
    return QFileInfo(m_path).absolutePath();
}

void ListOrder::start(int count, double uniformValue)
{
    // A count of at least 1 keeps the modulo in next() from dividing by zero. A count of 0 still
    // gives index 0.
    m_count = std::max(count, 1);
    // With count 10 and value 0.37, floor(3.7) gives start 3. The clamp keeps a value of 1.0 from
    // giving 10 and a negative value from giving -1.
    m_start = std::clamp(static_cast<int>(std::floor(uniformValue * m_count)), 0, m_count - 1);
    m_next = m_start;
}

int ListOrder::next()
{
    const int index = m_next;
    // Wraps round: with count 10 and start 8 the indexes run 8, 9, 0, 1, and so on.
    m_next = (m_next + 1) % m_count;
    return index;
}
