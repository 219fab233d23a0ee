// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>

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
// UTF-8 sequences, is almost surely not Windows-1252. Some editors save
// UTF-16, with a byte-order mark or without one, where every other byte of
// plain letters is 0. A file whose lines are partly UTF-8 and partly not
// (a line pasted from an older list) is read line by line.
enum class TextEncoding {
    Ascii,
    Windows1252,
    Utf8,
    Utf8WithByteOrderMark,
    Utf8WithOtherLines, // some lines hold bytes that are not UTF-8: those are read as Windows-1252
    Utf16LittleEndian,
    Utf16BigEndian,
};
TextEncoding detectEncoding(const QByteArray &bytes);
// The text in the encoding detectEncoding() finds, without a byte-order mark.
QString decodeText(const QByteArray &bytes);
// For Utf8WithOtherLines: the lines (from 1, as splitLines() counts them)
// that are read as Windows-1252, each with its first byte that is not UTF-8.
QList<std::pair<int, char>> linesNotInUtf8(const QByteArray &bytes);
// Whether the encoding is one of UTF-16's.
bool isUtf16(TextEncoding encoding);

// A character as a message names it: in quotes when it can be seen, by its
// code otherwise ("U+0001"), as a control character or a space other than
// the plain one would show nothing.
QString shownCharacter(const QString &character);

// Splits text into lines at CR LF, a lone CR or a lone LF. The line ends are
// not part of the lines, and text ending in a line end has no empty last line.
QStringList splitLines(const QString &text);

} // namespace platform
