/*
 * Reads and writes a comma-separated log with one line per answer and eight fields: moment, name,
 * level, word, spelling point, choice, outcome and seconds. formatAnswerLine builds a line,
 * quoting any field that holds a comma or quote, and parseAnswerLine undoes this through splitLine
 * and parseMoment. parseAnswerLine refuses any line that does not parse, so parseAnswerLog and
 * removeName pass over the header and broken lines. append and removeName both hold a
 * SystemFileLock on the path plus ".lock", so they never interleave. append first cuts off a torn
 * last line and writes the header when the file is empty.
 */
#include "scores/answerlog.h"

#include "scores/lockedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

constexpr char Separator = ',';
constexpr char Quote = '"';
constexpr int FieldCount = 8;

const QByteArray Easy = QByteArrayLiteral("gemakkelijk");
const QByteArray Hard = QByteArrayLiteral("moeilijk");
const QByteArray Right = QByteArrayLiteral("goed");
const QByteArray Wrong = QByteArrayLiteral("fout");
const QByteArray TimeUp = QByteArrayLiteral("tijd om");

// Wrong leaves the switch and reaches the final return, so only Right and TimeUp get texts of
// their own.
QByteArray outcomeText(AnswerRecord::Outcome outcome)
{
    switch (outcome) {
    case AnswerRecord::Outcome::Right:
        return Right;
    case AnswerRecord::Outcome::TimeUp:
        return TimeUp;
    case AnswerRecord::Outcome::Wrong:
        break;
    }
    return Wrong;
}

// Only an exact byte match counts; any other text gives nothing and parseAnswerLine drops the
// line.
std::optional<AnswerRecord::Outcome> outcomeOf(QByteArrayView text)
{
    if (text == Right)
        return AnswerRecord::Outcome::Right;
    if (text == Wrong)
        return AnswerRecord::Outcome::Wrong;
    if (text == TimeUp)
        return AnswerRecord::Outcome::TimeUp;
    return std::nullopt;
}

void appendField(QByteArray &line, const QString &text)
{
    QByteArray field = text.toUtf8();
    // A record must stay on one line because the log is split at '\n', and a trailing '\r' is cut
    // off when read, so both become spaces.
    field.replace('\r', ' ').replace('\n', ' ');
    // Only a field with a comma or quote is quoted, and its quotes are doubled: a"b is written as
    // "a""b".
    if (!field.contains(Separator) && !field.contains(Quote)) {
        line += field;
        return;
    }
    line += Quote;
    line += field.replace(QByteArrayLiteral("\""), QByteArrayLiteral("\"\""));
    line += Quote;
}

// The fields of one line, unquoted. Nothing when the quoting is broken.
std::optional<std::array<QByteArray, FieldCount>> splitLine(QByteArrayView line)
{
    // Example: a,"b,""c",d gives a, then b,"c, then d. A ninth field returns nothing at the check
    // below, and a trailing comma gives an empty last field.
    std::array<QByteArray, FieldCount> fields;
    int index = 0;
    qsizetype at = 0;
    const qsizetype end = line.size();
    while (true) {
        if (index == FieldCount)
            return std::nullopt;
        QByteArray &field = fields[index++];
        // A quoted field is gathered up to each quote, and a doubled quote adds one quote and goes
        // on.
        if (at < end && line[at] == Quote) {
            ++at;
            while (true) {
                const qsizetype quote = line.indexOf(Quote, at);
                if (quote < 0)
                    return std::nullopt;
                field += line.sliced(at, quote - at);
                at = quote + 1;
                if (at < end && line[at] == Quote) {
                    field += Quote;
                    ++at;
                    continue;
                }
                break;
            }
            // Once a quote closes a field, only a comma or the end of the line may follow.
            if (at < end && line[at] != Separator)
                return std::nullopt;
        } else {
            qsizetype separator = line.indexOf(Separator, at);
            if (separator < 0)
                separator = end;
            field = line.sliced(at, separator - at).toByteArray();
            // A bare quote inside an unquoted field makes the line count as broken.
            if (field.contains(Quote))
                return std::nullopt;
            at = separator;
        }
        if (at == end)
            break;
        ++at; // the separator
    }
    // A line with fewer than eight fields is refused as well.
    if (index != FieldCount)
        return std::nullopt;
    return fields;
}

// Returns -1 at the first non-digit. A month, day, hour, minute or second of -1 makes QDate or
// QTime invalid.
int digits(QByteArrayView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "2026-12-17T09:05:30", read by hand: the progress window reads a hundred
// thousand of them while the grown-up waits.
bool parseMoment(QByteArrayView text, QDate &date, QTime &time)
{
    // The length and the five separators at fixed places are checked before any digit is read.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    date = QDate(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    time = QTime(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2));
    return date.isValid() && time.isValid();
}

// Cuts off what a writer that was killed mid-line left after the last whole
// line, so that the next answer starts a line of its own.
bool cutTornTail(QFile &file)
{
    // An empty file has no torn tail to cut.
    const qint64 size = file.size();
    if (size == 0)
        return true;
    // Scans back in 4096-byte chunks for the last '\n' and keeps everything through it. For a size
    // of 10000, it reads 5904 to 10000, then 1808 to 5904, then 0 to 1808.
    constexpr qint64 Chunk = 4096;
    qint64 chunkStart = size;
    while (chunkStart > 0) {
        const qint64 from = std::max<qint64>(0, chunkStart - Chunk);
        if (!file.seek(from))
            return false;
        const QByteArray chunk = file.read(chunkStart - from);
        if (chunk.size() != chunkStart - from)
            return false;
        const qsizetype lineEnd = chunk.lastIndexOf('\n');
        if (lineEnd >= 0) {
            const qint64 keep = from + lineEnd + 1;
            // When the file already ends in '\n', keep equals size and nothing is resized.
            return keep == size || file.resize(keep);
        }
        chunkStart = from;
    }
    // A file with no '\n' at all is emptied, so append then writes the header.
    return file.resize(0);
}

} // namespace

QByteArray answerLogHeader()
{
    // The first field is not a 19-character moment, so this line never parses as an answer.
    return QByteArrayLiteral("tijdstip,naam,niveau,woord,spellingpunt,gekozen,uitkomst,seconden\n");
}

QByteArray formatAnswerLine(const AnswerRecord &answer)
{
    QByteArray line;
    line.reserve(96);
    // The ISO date, 'T' and the ISO time give the 19-character form that parseMoment reads back.
    line += answer.date.toString(Qt::ISODate).toLatin1();
    line += 'T';
    line += answer.time.toString(Qt::ISODate).toLatin1();
    line += Separator;
    appendField(line, answer.name);
    line += Separator;
    line += answer.hard ? Hard : Easy;
    line += Separator;
    appendField(line, answer.word);
    line += Separator;
    appendField(line, answer.spellingPoint);
    line += Separator;
    appendField(line, answer.chosen);
    line += Separator;
    line += outcomeText(answer.outcome);
    line += Separator;
    // A negative time is written as 0.0, and 2.46 becomes 2.5.
    line += QByteArray::number(std::max(0.0, answer.seconds), 'f', 1);
    line += '\n';
    return line;
}

std::optional<AnswerRecord> parseAnswerLine(QByteArrayView line)
{
    // Lines ending in CR LF read the same as lines ending in LF.
    if (line.endsWith('\r'))
        line.chop(1);
    const auto fields = splitLine(line);
    if (!fields)
        return std::nullopt;
    AnswerRecord answer;
    // Every field is checked before any text is stored, so a refused line fills nothing.
    if (!parseMoment((*fields)[0], answer.date, answer.time))
        return std::nullopt;
    const QByteArray &level = (*fields)[2];
    if (level != Easy && level != Hard)
        return std::nullopt;
    const auto outcome = outcomeOf((*fields)[6]);
    if (!outcome)
        return std::nullopt;
    bool secondsOk = false;
    answer.seconds = (*fields)[7].toDouble(&secondsOk);
    if (!secondsOk)
        return std::nullopt;
    answer.name = QString::fromUtf8((*fields)[1]);
    answer.hard = level == Hard;
    answer.word = QString::fromUtf8((*fields)[3]);
    answer.spellingPoint = QString::fromUtf8((*fields)[4]);
    answer.chosen = QString::fromUtf8((*fields)[5]);
    answer.outcome = *outcome;
    return answer;
}

QList<AnswerRecord> parseAnswerLog(QByteArrayView bytes)
{
    QList<AnswerRecord> answers;
    // The newline count is an upper bound on the number of records.
    answers.reserve(bytes.count('\n'));
    qsizetype at = 0;
    while (true) {
        // A last line without '\n' is never read, the same tail that cutTornTail cuts off.
        const qsizetype lineEnd = bytes.indexOf('\n', at);
        if (lineEnd < 0)
            break;
        if (auto answer = parseAnswerLine(bytes.sliced(at, lineEnd - at)))
            answers.append(std::move(*answer));
        at = lineEnd + 1;
    }
    return answers;
}

AnswerLog::AnswerLog(const QString &path)
    : m_path(path)
{
}

QString AnswerLog::lockPath() const
{
    return m_path + QStringLiteral(".lock");
}

bool AnswerLog::append(const AnswerRecord &answer) const
{
    // The folder is made before the lock, because the lock file lives beside the log.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    const SystemFileLock lock(lockPath());
    if (!lock.isLocked())
        return false;

    // Unbuffered: the line goes to the file in one write, not in pieces.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !cutTornTail(file))
        return false;
    // The header goes in only when the file is empty after its torn tail is cut.
    const QByteArray line = file.size() == 0 ? answerLogHeader() + formatAnswerLine(answer) : formatAnswerLine(answer);
    // The file is opened ReadWrite rather than Append, so the line is placed at the end by seeking
    // there.
    return file.seek(file.size()) && file.write(line) == line.size();
}

QList<AnswerRecord> AnswerLog::read() const
{
    // A missing or unreadable file gives an empty list.
    return parseAnswerLog(readWholeFile(m_path).value_or(QByteArray()));
}

bool AnswerLog::removeName(const QString &name) const
{
    const SystemFileLock lock(lockPath());
    if (!lock.isLocked())
        return false;
    const std::optional<QByteArray> stored = readWholeFile(m_path);
    if (!stored)
        return false;

    QByteArray kept;
    kept.reserve(stored->size());
    qsizetype at = 0;
    while (true) {
        const qsizetype lineEnd = stored->indexOf('\n', at);
        if (lineEnd < 0)
            break;
        // The slice keeps its '\n', so a kept line is copied byte for byte, while it is parsed
        // without it. The header and broken lines are always kept.
        const QByteArrayView line = QByteArrayView(*stored).sliced(at, lineEnd + 1 - at);
        const auto answer = parseAnswerLine(line.chopped(1));
        if (!answer || answer->name != name)
            kept += line;
        at = lineEnd + 1;
    }
    // Nothing is rewritten when no line was removed.
    return kept == *stored || replaceFile(m_path, kept);
}
