// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/installation.h"

#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {
namespace {

// The entry of folder whose name equals name but for case, or name itself.
QString matchingEntry(const QString &folder, const QString &name)
{
    if (QFileInfo::exists(folder + QLatin1Char('/') + name))
        return name;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

// Whether a file can be made in folder. The file's own permissions say too
// little: root may write anywhere but on a read-only file system, and the
// score file is replaced through a new file beside it anyway.
bool canCreateFilesIn(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.vindrel-XXXXXX"));
    return probe.open();
}

// The folder of the running executable, known before any application object.
QString executableFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

} // namespace

Installation::Installation(const QString &applicationFolder, const QString &exerciseFolder, const QString &userDataFolder)
    : m_applicationFolder(applicationFolder)
    , m_exerciseFolder(exerciseFolder)
    , m_userDataFolder(userDataFolder)
    , m_scoreFile(applicationFile(QStringLiteral("Data/vindrel.sco")))
{
}

Installation Installation::ofThisProgram(const QString &exerciseFolder)
{
    return Installation(executableFolder(), exerciseFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void Installation::chooseScoreFile()
{
    const QString installedFile = applicationFile(QStringLiteral("Data/vindrel.sco"));
    m_scoreFile = platform::chooseScoreFile(installedFile, canCreateFilesIn(QFileInfo(installedFile).absolutePath()),
                                            m_userDataFolder + QStringLiteral("/vindrel.sco"));
}

QString Installation::answerLog() const
{
    return m_userDataFolder + QStringLiteral("/antwoorden.csv");
}

QString Installation::wordListFolder() const
{
    return m_userDataFolder + QStringLiteral("/woordenlijsten");
}

QString Installation::settingsFile() const
{
    return m_userDataFolder + QStringLiteral("/instellingen.ini");
}

QString Installation::applicationFile(const QString &name) const
{
    return QDir(m_applicationFolder).filePath(name);
}

QString localPath(const QString &base, const QString &windowsPieces)
{
    QString path = base;
    const QStringList pieces = windowsPieces.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces)
        path += QLatin1Char('/') + matchingEntry(path, piece);
    return path;
}

QString chooseScoreFile(const QString &installedFile, bool installedFolderWritable, const QString &userFile)
{
    if (installedFolderWritable)
        return installedFile;
    // A failed copy leaves no per-user table; the score file's own handling
    // of a missing or unwritable file takes over and tells the child's
    // grown-up where it is. Here only the cause is noted.
    if (QFileInfo::exists(userFile))
        return userFile;
    const QString userFolder = QFileInfo(userFile).absolutePath();
    if (!QDir().mkpath(userFolder)) {
        qCWarning(lcVindrel, "cannot create the folder %s for the best results", qUtf8Printable(QDir::toNativeSeparators(userFolder)));
        return userFile;
    }
    if (!QFileInfo::exists(installedFile))
        return userFile;
    if (!QFile::copy(installedFile, userFile)) {
        qCWarning(lcVindrel, "cannot copy the best results %s to %s", qUtf8Printable(QDir::toNativeSeparators(installedFile)),
                  qUtf8Printable(QDir::toNativeSeparators(userFile)));
        return userFile;
    }
    // The copy takes the installed file's permissions, often read-only.
    if (!QFile::setPermissions(userFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther))
        qCWarning(lcVindrel, "cannot make the best results %s writable", qUtf8Printable(QDir::toNativeSeparators(userFile)));
    return userFile;
}

} // namespace platform
