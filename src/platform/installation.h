// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>

namespace platform {

// Where everything the program reads and writes lies. It is found once, where
// the program starts, and handed to whoever needs a file beside the services;
// tests make their own, pointing at temporary folders. No folder has a
// trailing separator.
class Installation
{
public:
    // The folders as given. The score file is the application folder's
    // Data/vindrel.sco until chooseScoreFile() says otherwise.
    Installation(const QString &applicationFolder, const QString &exerciseFolder, const QString &userDataFolder);

    // The running program's: the application folder is where the executable
    // lies, exerciseFolder the folder it was started in, and the user's data
    // folder ~/.local/share/Vindrel (it follows XDG_DATA_HOME).
    static Installation ofThisProgram(const QString &exerciseFolder);

    // The score file, the one file of the application folder the program
    // writes: Data/vindrel.sco there while that Data folder can be written to.
    // A system-wide installation's cannot: each user then keeps their own
    // table in the user's data folder, which starts as a copy of the
    // installation's table. Asked once, by the game, when it starts.
    void chooseScoreFile();

    // Where the executable lies, with Data, Beeld and Geluid beside it.
    QString applicationFolder() const { return m_applicationFolder; }
    // The exercises and the tunes are read from here: the folder the program
    // was started in.
    QString exerciseFolder() const { return m_exerciseFolder; }
    // The program's files that belong to the user.
    QString userDataFolder() const { return m_userDataFolder; }

    QString scoreFile() const { return m_scoreFile; }
    // The log of every answer, for the grown-ups' progress window.
    QString answerLog() const;
    // The grown-ups' own word lists.
    QString wordListFolder() const;
    // The choices this user keeps from one start to the next (QSettings,
    // INI format).
    QString settingsFile() const;

    // The grown-ups' program, beside the game: Voortgang and the word-list
    // check in a window.
    QString grownUpsProgram() const { return applicationFile(QStringLiteral("vindrel-volwassenen")); }
    // The plugin the game plays its sounds and tunes through, in a folder of
    // its own: a library straight under lib/vindrel would have the Debian
    // package run ldconfig for nothing.
    QString audioPlugin() const { return applicationFile(QStringLiteral("plugins/vindrel-sdlaudio.so")); }

    // One of the program's own files in the application folder, named as the
    // installation lays them out ("Beeld/vindrel.gif").
    QString applicationFile(const QString &name) const;

private:
    QString m_applicationFolder;
    QString m_exerciseFolder;
    QString m_userDataFolder;
    QString m_scoreFile;
};

// The program's big picture, on the main window and the goodbye screen.
inline const QString BigPictureFile = QStringLiteral("Beeld/vindrel.gif");

// Appends path pieces written the Windows way ("\Beeld\maan.gif"), as an
// exercise file names its pictures, to a base folder. Each backslash becomes
// the platform's separator, and where the exact name is missing on a
// case-sensitive file system a file or folder that differs only in case is
// taken instead: exercise files are written by hand.
QString localPath(const QString &base, const QString &windowsPieces);

// The rule of Installation::chooseScoreFile() with the writability of the
// installation's Data folder given: the installed file when it is writable,
// else the per-user file, copied from the installed one when it does not
// exist yet.
QString chooseScoreFile(const QString &installedFile, bool installedFolderWritable, const QString &userFile);

} // namespace platform
