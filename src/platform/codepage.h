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

// Splits text into lines at CR LF, a lone CR or a lone LF. The line ends are
// not part of the lines, and text ending in a line end has no empty last line.
QStringList splitLines(const QString &text);

} // namespace platform
