// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/textfilereader.h"

#include "platform/codepage.h"
#include "platform/regularfile.h"

namespace platform {

bool TextFileReader::open(const QString &path, qint64 largestSize)
{
    // Clearing first means a failed open leaves no lines from an earlier file, so readLine()
    // returns nothing at once.
    close();
    const FileContent content = readRegularFile(path, largestSize);
    // Taken before the check, so a successful open also clears the previous problem, as reason()
    // is empty when read.
    m_problem = content.reason();
    if (!content.isRead())
        return false;
    m_lines = splitLines(decodeText(content.bytes));
    return true;
}

bool TextFileReader::skipLine()
{
    if (atEnd())
        return false;
    ++m_next;
    return true;
}

std::optional<QString> TextFileReader::readLine()
{
    if (atEnd())
        return std::nullopt;
    return m_lines.at(m_next++);
}

bool TextFileReader::atEnd() const
{
    return m_next >= m_lines.size();
}

void TextFileReader::close()
{
    m_lines.clear();
    m_next = 0;
}

} // namespace platform
