// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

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

// One of the program's own files in the application folder, named as the
// installation lays them out ("Beeld/vindrel.gif").
QString applicationFile(const QString &name);

// The program's big picture, on the main window and the goodbye screen.
inline const QString BigPictureFile = QStringLiteral("Beeld/vindrel.gif");

// Appends path pieces written the Windows way ("\Beeld\maan.gif"), as an
// exercise file names its pictures, to a base folder. Each backslash becomes
// the platform's separator, and where the exact name is missing on a
// case-sensitive file system a file or folder that differs only in case is
// taken instead: exercise files are written by hand.
QString localPath(const QString &base, const QString &windowsPieces);

// The score file, the one file the program writes. It is Data\vindrel.sco in
// the application folder while that Data folder can be written to. A
// system-wide installation's cannot: each user then keeps their own table in
// their data folder (QStandardPaths::AppDataLocation), which starts as a copy
// of the installation's table.
QString scoreFilePath();

// The log of every answer, for the grown-ups' progress window: antwoorden.csv
// in the user's data folder, beside the per-user score file.
QString answerLogPath();

// The rule of scoreFilePath() with the writability of the installation's
// Data folder given: the installed file when it is writable, else the
// per-user file, copied from the installed one when it does not exist yet.
QString chooseScoreFile(const QString &installedFile, bool installedFolderWritable, const QString &userFile);

} // namespace platform
