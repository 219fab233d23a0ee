#pragma once

#include <QString>

namespace platform {

// The two base folders of the program. Exercises and tunes are looked for in
// the current folder; everything else in the application folder, where the
// executable lies. Neither has a trailing separator.
QString applicationFolder();
QString currentFolder();

// Tests and installations that keep their data elsewhere point the
// application folder somewhere else; an empty text restores the default.
void setApplicationFolder(const QString &folder);

// Appends path pieces written the Windows way ("\Data\vindrel.txt") to a base
// folder. Each backslash becomes the platform's separator, and where the exact
// name is missing on a case-sensitive file system a file or folder that
// differs only in case is taken instead.
QString localPath(const QString &base, const QString &windowsPieces);

} // namespace platform
