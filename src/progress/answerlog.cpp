// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/answerlog.h"

#include "scores/lockedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QHash>

#include <array>
#include <charconv>

namespace {

constexpr char Separator = ',';
constexpr char Quote = '"';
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

void appendField(QByteArray &line, const QString &text)
{
    QByteArray field = text.toUtf8();
    field.replace('\r', ' ').replace('\n', ' ');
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
            qsizetype separator = line.indexOf(Separator, at);
            if (separator < 0)
                separator = end;
            const QByteArrayView field = line.sliced(at, separator - at);
            if (field.contains(Quote))
                return false;
            fields[index++] = field;
            at = separator;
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
    date = QDate(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
    time = QTime(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2));
    return date.isValid() && time.isValid();
}

// Cuts off what a writer that was killed mid-line left after the last whole
// line, so that the next answer starts a line of its own.
bool cutTornTail(QFile &file)
{
    const qint64 size = file.size();
    if (size == 0)
        return true;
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
            return keep == size || file.resize(keep);
        }
        chunkStart = from;
    }
    return file.resize(0);
}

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

std::optional<AnswerRecord> parseAnswerLine(QByteArrayView line, TextPool &texts)
{
    if (line.endsWith('\r'))
        line.chop(1);
    Fields fields;
    std::array<QByteArray, FieldCount> scratch;
    if (!splitLine(line, fields, scratch))
        return std::nullopt;
    AnswerRecord answer;
    if (!parseMoment(fields[0], answer.date, answer.time))
        return std::nullopt;
    const auto outcome = outcomeOf(fields[6]);
    if (!outcome)
        return std::nullopt;
    const QByteArrayView seconds = fields[7];
    const auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), answer.seconds);
    if (error != std::errc() || end != seconds.data() + seconds.size())
        return std::nullopt;
    answer.name = texts.text(fields[1]);
    answer.level = texts.text(fields[2]);
    answer.word = texts.text(fields[3]);
    answer.spellingPoint = texts.text(fields[4]);
    answer.chosen = texts.text(fields[5]);
    answer.outcome = *outcome;
    return answer;
}

} // namespace

std::optional<AnswerRecord> parseAnswerLine(QByteArrayView line)
{
    TextPool texts;
    return parseAnswerLine(line, texts);
}

QList<AnswerRecord> parseAnswerLog(QByteArrayView bytes)
{
    TextPool texts;
    QList<AnswerRecord> answers;
    answers.reserve(bytes.count('\n'));
    qsizetype at = 0;
    while (true) {
        const qsizetype lineEnd = bytes.indexOf('\n', at);
        if (lineEnd < 0)
            break;
        if (auto answer = parseAnswerLine(bytes.sliced(at, lineEnd - at), texts))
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
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    const SystemFileLock lock(lockPath());
    if (!lock.isLocked())
        return false;

    // Unbuffered: the line goes to the file in one write, not in pieces.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !cutTornTail(file))
        return false;
    const QByteArray line = file.size() == 0 ? answerLogHeader() + formatAnswerLine(answer) : formatAnswerLine(answer);
    return file.seek(file.size()) && file.write(line) == line.size();
}

QList<AnswerRecord> AnswerLog::read() const
{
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
        const QByteArrayView line = QByteArrayView(*stored).sliced(at, lineEnd + 1 - at);
        const auto answer = parseAnswerLine(line.chopped(1));
        if (!answer || answer->name != name)
            kept += line;
        at = lineEnd + 1;
    }
    return kept == *stored || replaceFile(m_path, kept);
}
