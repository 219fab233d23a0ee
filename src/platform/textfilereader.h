// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Reads a text file line by line: Windows-1252, or UTF-8 or UTF-16 where
// decodeText() finds it. Opening never creates a file; the whole file is read
// at open, so nothing stays open after close().
class TextFileReader
{
public:
    // false when the file does not exist, is no regular file, is larger than
    // largestSize or cannot be read; problem() then says which, in Dutch.
    bool open(const QString &path, qint64 largestSize);
    // Why the last open() failed, to follow "het bestand ...": "bestaat niet",
    // "is geen gewoon bestand maar een pijp (FIFO)", "is groter dan 1 MB".
    QString problem() const { return m_problem; }
    // false when there was no line left to skip.
    bool skipLine();
    // The next line without its line end, or nothing at the end of the file.
    std::optional<QString> readLine();
    bool atEnd() const;
    void close();

private:
    QStringList m_lines;
    qsizetype m_next = 0;
    QString m_problem;
};

} // namespace platform
