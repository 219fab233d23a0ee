// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/textfilereader.h"

#include "platform/codepage.h"

#include <QFile>

namespace platform {

bool TextFileReader::open(const QString &path)
{
    close();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    m_lines = splitLines(decodeText(bytes));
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
