// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "scores/scorefile.h"

#include "platform/codepage.h"

namespace {

// A blank is only a space or a tab. Other whitespace is not skipped at the start of a field.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Walks the fields of a decoded score file.
class FieldReader
{
public:
    // Keeps a reference to text, not a copy, so text must outlive the reader. parseScoreFile keeps
    // both in one scope.
    explicit FieldReader(const QString &text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_position >= m_text.size(); }

    // The next field without its leading blanks; the comma or line end that
    // closes it is consumed. Nothing at the end of the text.
    std::optional<QString> nextField()
    {
        if (atEnd())
            return std::nullopt;
        while (!atEnd() && isBlank(m_text.at(m_position)))
            ++m_position;
        const qsizetype start = m_position;
        while (!atEnd() && m_text.at(m_position) != QLatin1Char(',') && !isLineEnd(m_text.at(m_position)))
            ++m_position;
        // Trailing blanks stay in the field: parseCount drops them from numbers, while a name
        // keeps them. Example: " 12 \r\n" gives "12 " and leaves the position after the LF.
        const QString field = m_text.mid(start, m_position - start);
        if (!atEnd()) {
            const QChar end = m_text.at(m_position++);
            // Only a CR followed by an LF counts as one end. A lone LF, or LF then CR, ends a
            // field each, so "\n\r" also yields an empty field.
            if (end == QLatin1Char('\r') && !atEnd() && m_text.at(m_position) == QLatin1Char('\n'))
                ++m_position;
        }
        return field;
    }

    // Whether only blanks and line ends are left.
    bool onlyBlankLeft() const
    {
        for (qsizetype i = m_position; i < m_text.size(); ++i) {
            if (!isBlank(m_text.at(i)) && !isLineEnd(m_text.at(i)))
                return false;
        }
        return true;
    }

private:
    const QString &m_text;
    qsizetype m_position = 0;
};

// Leading blanks are already gone through nextField. A sign or any other character refuses the
// field. Digits beyond the int range, such as "2147483648", pass the digit check but fail toInt,
// giving nothing.
std::optional<int> parseCount(QString field)
{
    while (!field.isEmpty() && isBlank(field.back()))
        field.chop(1);
    if (field.isEmpty())
        return std::nullopt;
    for (const QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QByteArray formatCount(int value)
{
    return ' ' + QByteArray::number(value) + " \r\n";
}

} // namespace

BestResultTable ScoreFileContent::table() const
{
    BestResultTable rows;
    for (int i = 0; i < BestResultCount; ++i)
        rows[i] = records[i].value_or(BestResult{});
    return rows;
}

ScoreFileContent parseScoreFile(const QByteArray &bytes)
{
    const QString text = platform::fromWindows1252(bytes);
    FieldReader reader(text);
    ScoreFileContent content;
    bool allRead = true;
    // Each record takes four fields whatever they hold. A stray comma in a name therefore shifts
    // every later field and spoils the records after it, which is why writableName keeps commas
    // out.
    for (auto &record : content.records) {
        const std::optional<QString> name = reader.nextField();
        std::array<std::optional<int>, 3> counts;
        for (auto &count : counts) {
            if (const std::optional<QString> field = reader.nextField())
                count = parseCount(*field);
        }
        if (name && counts[0] && counts[1] && counts[2])
            record = BestResult{*name, *counts[0], *counts[1], *counts[2]};
        else
            allRead = false;
    }
    // clean needs all five records and only blanks or line ends after them. Any further text after
    // the fifth record leaves it false.
    content.clean = allRead && reader.onlyBlankLeft();
    return content;
}

QByteArray formatScoreFile(const BestResultTable &table)
{
    QByteArray bytes;
    for (const BestResult &row : table) {
        // Each row becomes four lines: the name, then right, wrong and points through formatCount.
        // Example: name "Anna", right 10, wrong 2, points 9 gives "Anna\r\n 10 \r\n 2 \r\n 9
        // \r\n".
        bytes += platform::toWindows1252(writableName(row.name)) + "\r\n";
        bytes += formatCount(row.right);
        bytes += formatCount(row.wrong);
        bytes += formatCount(row.points);
    }
    return bytes;
}

QString writableName(const QString &name)
{
    // Mapped to the code page first, so the comma and control check below sees the characters that
    // will actually be written.
    QString writable = platform::nearestInWindows1252(name);
    for (QChar &c : writable) {
        // Tab, CR and LF are all control characters, so each becomes a space here. Example:
        // ",\tJan" becomes "  Jan" and then "Jan" below.
        if (c == QLatin1Char(',') || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    // Only leading blanks are dropped, matching nextField, which skips them on reading. Trailing
    // spaces are kept on both sides.
    qsizetype firstKept = 0;
    while (firstKept < writable.size() && isBlank(writable.at(firstKept)))
        ++firstKept;
    return writable.mid(firstKept);
}

QString storableName(const QString &name)
{
    const QString storable = writableName(name);
    // An empty result, for example from a name of only commas and spaces, is stored as
    // NamelessPlayerName.
    return storable.isEmpty() ? NamelessPlayerName : storable;
}
