/*
 * Finds the program's base folders and maps backslash-separated names onto the local file system.
 * The application folder is the executable's folder unless setApplicationFolder stored a non-empty
 * override in the one static that both functions share. localPath resolves one piece at a time, so
 * each piece is matched inside the folder built so far.
 */
#include "platform/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QString &applicationFolderOverride()
{
    static QString folder;
    return folder;
}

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

} // namespace

QString applicationFolder()
{
    const QString &folder = applicationFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

QString currentFolder()
{
    return QDir::currentPath();
}

void setApplicationFolder(const QString &folder)
{
    applicationFolderOverride() = folder;
}

QString localPath(const QString &base, const QString &windowsPieces)
{
    QString path = base;
    // Empty pieces are skipped, so "\Beeld\maan.gif" and "Beeld\\maan.gif" give the same path, and
    // a text of only backslashes returns base unchanged.
    const QStringList pieces = windowsPieces.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces)
        path += QLatin1Char('/') + matchingEntry(path, piece);
    return path;
}

} // namespace platform
