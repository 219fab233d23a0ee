// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/answerlog.h"

#include "platform/prefault.h"
#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Separator = ',';
constexpr char Quote = '"';
constexpr char FormulaMark = '\'';
constexpr int FieldCount = 8;

const QByteArray Right = QByteArrayLiteral("goed");
const QByteArray Wrong = QByteArrayLiteral("fout");
const QByteArray TimeUp = QByteArrayLiteral("tijd om");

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

// A spreadsheet takes a field that starts with one of these for a formula,
// which a child's name or a word of a teacher's list must never become.
bool startsLikeAFormula(QByteArrayView field)
{
    return !field.isEmpty() && QByteArrayView("=+-@\t").contains(field.front());
}

// A field that would read as a formula starts with an apostrophe, as
// spreadsheets write text that only looks like one. So does a field that
// starts with an apostrophe followed by what would have to be marked, so
// that reading takes off exactly the marks that writing added.
bool needsMark(QByteArrayView field)
{
    while (!field.isEmpty() && field.front() == FormulaMark)
        field = field.sliced(1);
    return startsLikeAFormula(field);
}

QByteArrayView withoutMark(QByteArrayView field)
{
    return !field.isEmpty() && field.front() == FormulaMark && needsMark(field.sliced(1)) ? field.sliced(1) : field;
}

void appendField(QByteArray &line, const QString &text)
{
    QByteArray field = text.toUtf8();
    field.replace('\r', ' ').replace('\n', ' ');
    if (needsMark(field))
        field.prepend(FormulaMark);
    if (!field.contains(Separator) && !field.contains(Quote)) {
        line += field;
        return;
    }
    line += Quote;
    line += field.replace(QByteArrayLiteral("\""), QByteArrayLiteral("\"\""));
    line += Quote;
}

using Fields = std::array<QByteArrayView, FieldCount>;

// Splits a line into its fields. A quoted field is unquoted into its place in
// scratch, which the views then point into. False when the line does not
// hold exactly FieldCount fields or its quoting is broken.
bool splitLine(QByteArrayView line, Fields &fields, std::array<QByteArray, FieldCount> &scratch)
{
    int index = 0;
    qsizetype at = 0;
    const qsizetype end = line.size();
    while (true) {
        if (index == FieldCount)
            return false;
        if (at < end && line[at] == Quote) {
            QByteArray &field = scratch[index];
            field.clear();
            ++at;
            while (true) {
                const qsizetype quote = line.indexOf(Quote, at);
                if (quote < 0)
                    return false;
                field += line.sliced(at, quote - at);
                at = quote + 1;
                if (at < end && line[at] == Quote) {
                    field += Quote;
                    ++at;
                    continue;
                }
                break;
            }
            if (at < end && line[at] != Separator)
                return false;
            fields[index++] = field;
        } else {
            // One pass to the separator over the few bytes of a field, rather
            // than a search for the separator and another for a stray quote.
            const qsizetype start = at;
            for (; at < end && line[at] != Separator; ++at) {
                if (line[at] == Quote)
                    return false;
            }
            fields[index++] = line.sliced(start, at - start);
        }
        if (at == end)
            break;
        ++at; // the separator
    }
    return index == FieldCount;
}

// Hands out one shared text for each distinct field: a log holds a few names,
// words and spelling points a hundred thousand times over.
class TextPool
{
public:
    QString text(QByteArrayView utf8)
    {
        // A key that borrows the bytes, so that finding a known text copies nothing.
        const auto found = m_texts.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
        if (found != m_texts.cend())
            return *found;
        const QString text = QString::fromUtf8(utf8);
        m_texts.insert(utf8.toByteArray(), text);
        return text;
    }

private:
    QHash<QByteArray, QString> m_texts;
};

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
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    const int year = digits(text, 0, 4);
    // Not a number: -1, which QDate would take for the year 1 BC.
    if (year < 0)
        return false;
    date = QDate(year, digits(text, 5, 2), digits(text, 8, 2));
    time = QTime(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2));
    return date.isValid() && time.isValid();
}

// The lines of a file's bytes, each with the line end it has: LF, CR LF, a
// lone CR, or none for a last line that lacks one.
class LineWalker
{
public:
    explicit LineWalker(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    // false at the end of the bytes.
    bool next(QByteArrayView &line, QByteArrayView &ending)
    {
        if (m_at >= m_bytes.size())
            return false;
        // Each kind of line end is looked for again only once the walk has
        // passed the last one found, so that in a file of LF lines the search
        // for a CR runs once, not once a line.
        if (m_lineFeed < m_at)
            m_lineFeed = nextOf('\n');
        if (m_carriageReturn < m_at)
            m_carriageReturn = nextOf('\r');
        const qsizetype end = std::min(m_lineFeed, m_carriageReturn);
        line = m_bytes.sliced(m_at, end - m_at);
        qsizetype after = end;
        if (after < m_bytes.size())
            after += m_bytes[after] == '\r' && after + 1 < m_bytes.size() && m_bytes[after + 1] == '\n' ? 2 : 1;
        ending = m_bytes.sliced(end, after - end);
        m_at = after;
        return true;
    }

private:
    // Where the next c from the walk's place on is; the end of the bytes when there is none.
    qsizetype nextOf(char c) const
    {
        const qsizetype found = m_bytes.indexOf(c, m_at);
        return found < 0 ? m_bytes.size() : found;
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    qsizetype m_lineFeed = -1;
    qsizetype m_carriageReturn = -1;
};

const QByteArray LineFeed = QByteArrayLiteral("\n");

// The line end that closes the last whole line of bytes; LF when there is none.
QByteArray lastLineEnd(QByteArrayView bytes)
{
    const qsizetype end = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
    if (end < 0)
        return LineFeed;
    if (bytes[end] == '\r')
        return QByteArrayLiteral("\r");
    return end > 0 && bytes[end - 1] == '\r' ? QByteArrayLiteral("\r\n") : LineFeed;
}

// A last line longer than this is no answer, whatever it holds.
constexpr qint64 LongestLine = 64 * 1024;

// Makes the file end with a whole line, so that the next answer starts a
// line of its own: a last line that a writer killed mid-line left is cut off,
// and a last line that holds a whole answer (an editor saved the file
// without a final line end) gets the line end it lacks. Gives the line end
// the file uses, for the lines to come; nothing when the file could not be
// read or changed.
std::optional<QByteArray> endWithAWholeLine(QFile &file)
{
    const qint64 size = file.size();
    if (size == 0)
        return LineFeed;
    constexpr qint64 Chunk = 4096;
    qint64 chunkStart = size;
    qint64 tailStart = 0;
    QByteArray end;
    while (chunkStart > 0) {
        const qint64 from = std::max<qint64>(0, chunkStart - Chunk);
        if (!file.seek(from))
            return std::nullopt;
        const QByteArray chunk = file.read(chunkStart - from);
        if (chunk.size() != chunkStart - from)
            return std::nullopt;
        const qsizetype lineEnd = std::max(chunk.lastIndexOf('\n'), chunk.lastIndexOf('\r'));
        if (lineEnd >= 0) {
            tailStart = from + lineEnd + 1;
            // Enough before the line end to tell CR LF from a lone CR or LF.
            end = lastLineEnd(chunk.first(lineEnd + 1));
            if (lineEnd == 0 && chunk[0] == '\n' && from > 0) {
                if (!file.seek(from - 1))
                    return std::nullopt;
                if (file.read(1) == "\r")
                    end = QByteArrayLiteral("\r\n");
            }
            break;
        }
        chunkStart = from;
    }
    if (end.isEmpty())
        end = LineFeed;
    if (tailStart == size)
        return end;

    if (size - tailStart <= LongestLine) {
        if (!file.seek(tailStart))
            return std::nullopt;
        const QByteArray tail = file.read(size - tailStart);
        if (tail.size() != size - tailStart)
            return std::nullopt;
        if (parseAnswerLine(tail)) {
            if (!file.seek(size) || file.write(end) != end.size()) {
                file.resize(size);
                return std::nullopt;
            }
            return end;
        }
    }
    if (!file.resize(tailStart))
        return std::nullopt;
    return end;
}

// Answers are private: the log and its folder are for their owner's eyes
// only, also when an earlier version of the program made them for all.
void keepPrivate(const QByteArray &path, mode_t privateMode)
{
    struct stat status = {};
    if (::stat(path.constData(), &status) == 0 && status.st_uid == ::geteuid() && (status.st_mode & 077) != 0)
        ::chmod(path.constData(), status.st_mode & privateMode);
}

constexpr mode_t OwnerOnly = 0700;
constexpr mode_t OwnerReadWrite = 0600;

} // namespace

QByteArray answerLogHeader()
{
    return QByteArrayLiteral("tijdstip,naam,niveau,woord,spellingpunt,gekozen,uitkomst,seconden\n");
}

QByteArray formatAnswerLine(const AnswerRecord &answer)
{
    QByteArray line;
    line.reserve(96);
    line += answer.date.toString(Qt::ISODate).toLatin1();
    line += 'T';
    line += answer.time.toString(Qt::ISODate).toLatin1();
    line += Separator;
    appendField(line, answer.name);
    line += Separator;
    appendField(line, answer.level);
    line += Separator;
    appendField(line, answer.word);
    line += Separator;
    appendField(line, answer.spellingPoint);
    line += Separator;
    appendField(line, answer.chosen);
    line += Separator;
    line += outcomeText(answer.outcome);
    line += Separator;
    line += QByteArray::number(std::max(0.0, answer.seconds), 'f', 1);
    line += '\n';
    return line;
}

namespace {

// Reads the line into answer, which a large log's reading makes in its place
// in the list; false, with answer partly filled, when the line is no answer.
bool parseAnswerLine(QByteArrayView line, TextPool &texts, AnswerRecord &answer)
{
    if (line.endsWith('\r'))
        line.chop(1);
    Fields fields;
    std::array<QByteArray, FieldCount> scratch;
    if (!splitLine(line, fields, scratch))
        return false;
    if (!parseMoment(fields[0], answer.date, answer.time))
        return false;
    const auto outcome = outcomeOf(fields[6]);
    if (!outcome)
        return false;
    const QByteArrayView seconds = fields[7];
    const auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), answer.seconds);
    if (error != std::errc() || end != seconds.data() + seconds.size())
        return false;
    answer.name = texts.text(withoutMark(fields[1]));
    answer.level = texts.text(withoutMark(fields[2]));
    answer.word = texts.text(withoutMark(fields[3]));
    answer.spellingPoint = texts.text(withoutMark(fields[4]));
    answer.chosen = texts.text(withoutMark(fields[5]));
    answer.outcome = *outcome;
    return true;
}

} // namespace

std::optional<AnswerRecord> parseAnswerLine(QByteArrayView line)
{
    TextPool texts;
    AnswerRecord answer;
    if (!parseAnswerLine(line, texts, answer))
        return std::nullopt;
    return answer;
}

QList<AnswerRecord> parseAnswerLog(QByteArrayView bytes)
{
    TextPool texts;
    QList<AnswerRecord> answers;
    // Room for a line per line end: line feeds, or in a file of lone carriage
    // returns those. One pass over a large log rather than two, each of them
    // twice as fast as QByteArrayView::count's.
    qsizetype lineEnds = std::count(bytes.begin(), bytes.end(), '\n');
    if (lineEnds == 0)
        lineEnds = std::count(bytes.begin(), bytes.end(), '\r');
    answers.reserve(lineEnds);
    platform::prefault(answers.data(), answers.capacity() * qsizetype(sizeof(AnswerRecord)));
    LineWalker lines(bytes);
    QByteArrayView line;
    QByteArrayView ending;
    while (lines.next(line, ending)) {
        if (!parseAnswerLine(line, texts, answers.emplaceBack()))
            answers.removeLast();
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

bool AnswerLog::append(const AnswerRecord &answer, FileFailure *failure, int lockWait) const
{
    const auto failed = [failure](const FileFailure &why) {
        if (failure)
            *failure = why;
        return false;
    };
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return failed(FileFailure::writeError(folder, errno != 0 ? errno : ENOTDIR));
    keepPrivate(QFile::encodeName(folder), OwnerOnly);
    const SystemFileLock lock(lockPath(), lockWait);
    if (!lock.isLocked())
        return failed(lock.failure());

    // Not through a link, and not blocking on a pipe at the log's place.
    const QByteArray name = QFile::encodeName(m_path);
    const int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, OwnerReadWrite);
    if (descriptor < 0) {
        const int error = errno;
        return failed(error == ELOOP || error == EISDIR ? FileFailure::notAFile(m_path, platform::specialFileKind(m_path))
                                                        : FileFailure::writeError(m_path, error));
    }
    // Unbuffered: the line goes to the file in one write, not in pieces.
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return failed(FileFailure::writeError(m_path, EIO));
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return failed(FileFailure::notAFile(m_path, platform::specialFileKind(m_path)));
    keepPrivate(name, OwnerReadWrite);

    errno = 0;
    const std::optional<QByteArray> lineEnd = endWithAWholeLine(file);
    if (!lineEnd)
        return failed(FileFailure::writeError(m_path, errno != 0 ? errno : EIO));
    const qint64 size = file.size();
    QByteArray line = formatAnswerLine(answer);
    line.replace(line.size() - LineFeed.size(), LineFeed.size(), *lineEnd);
    if (size == 0)
        line.prepend(answerLogHeader());
    errno = 0;
    if (!file.seek(size) || file.write(line) != line.size()) {
        const int error = errno != 0 ? errno : EIO;
        // What was written of the line goes again: the file stays as it was.
        file.resize(size);
        return failed(FileFailure::writeError(m_path, error));
    }
    return true;
}

AnswerLog::Contents AnswerLog::readContents() const
{
    Contents contents;
    const platform::FileContent content =
        platform::readRegularFile(m_path, LargestReadBytes, platform::Links::Refuse, platform::Oversize::ReadTheEnd);
    if (content.status == platform::FileContent::Status::Missing)
        return contents;
    if (!content.isRead()) {
        contents.failure = FileFailure::readError(m_path, content);
        return contents;
    }
    QByteArrayView bytes = content.bytes;
    if (content.onlyTheEnd) {
        // The first line read is most likely the end of a line.
        const qsizetype lineFeed = bytes.indexOf('\n');
        const qsizetype carriageReturn = bytes.indexOf('\r');
        const qsizetype firstEnd = lineFeed < 0 ? carriageReturn : carriageReturn < 0 ? lineFeed : std::min(lineFeed, carriageReturn);
        bytes = firstEnd < 0 ? QByteArrayView() : bytes.sliced(firstEnd + 1);
        contents.onlyTheNewest = true;
    }
    contents.answers = parseAnswerLog(bytes);
    return contents;
}

bool AnswerLog::removeName(const QString &name, FileFailure *failure) const
{
    const SystemFileLock lock(lockPath());
    if (!lock.isLocked()) {
        if (failure)
            *failure = lock.failure();
        return false;
    }
    const std::optional<QByteArray> stored = readWholeFile(m_path, LargestRewriteBytes, failure);
    if (!stored)
        return false;
    keepPrivate(QFile::encodeName(m_path), OwnerReadWrite);

    QByteArray kept;
    kept.reserve(stored->size());
    LineWalker lines(*stored);
    QByteArrayView line;
    QByteArrayView ending;
    while (lines.next(line, ending)) {
        const auto answer = parseAnswerLine(line);
        if (answer && answer->name == name)
            continue;
        // A last line without its line end is kept when it holds a whole
        // answer, and gets the line end the next answer would have added; a
        // half line that a killed writer left goes, as the next answer would
        // have cut it off.
        if (ending.isEmpty() && !answer)
            continue;
        kept += line;
        kept += ending.isEmpty() ? lastLineEnd(*stored) : ending.toByteArray();
    }
    return kept == *stored || replaceFile(m_path, kept, failure);
}
