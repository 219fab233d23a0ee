#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// The program's text files are single-byte Windows-1252 text.
QString fromWindows1252(const QByteArray &bytes);
// Characters the code page lacks are written as "?".
QByteArray toWindows1252(const QString &text);

// Splits text into lines at CR LF, a lone CR or a lone LF. The line ends are
// not part of the lines, and text ending in a line end has no empty last line.
QStringList splitLines(const QString &text);

} // namespace platform
