// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// The program's text files are single-byte Windows-1252 text.
QString fromWindows1252(const QByteArray &bytes);
// The text as the code page can hold it: a character it lacks becomes its
// nearest letters, the letter without its marks (Ş becomes S, Ł L), and goes
// when it has none (an emoji). Text the code page holds stays as it is.
QString nearestInWindows1252(const QString &text);

// The text in the code page, after nearestInWindows1252.
QByteArray toWindows1252(const QString &text);
// Whether the code page holds the character (as one byte).
bool fitsWindows1252(QChar character);
// The characters of text that the code page lacks, each once, in the order
// they first appear.
QStringList charactersOutsideWindows1252(const QString &text);

// How a text file's bytes are read. Teachers write their own exercise files
// with whatever editor they have, and today's editors save UTF-8: text that
// starts with UTF-8's byte-order mark, or whose bytes above 127 all form valid
// UTF-8 sequences, is almost surely not Windows-1252.
enum class TextEncoding { Ascii, Windows1252, Utf8, Utf8WithByteOrderMark };
TextEncoding detectEncoding(const QByteArray &bytes);
// The text in the encoding detectEncoding() finds, without a byte-order mark.
QString decodeText(const QByteArray &bytes);

// Splits text into lines at CR LF, a lone CR or a lone LF. The line ends are
// not part of the lines, and text ending in a line end has no empty last line.
QStringList splitLines(const QString &text);

} // namespace platform
