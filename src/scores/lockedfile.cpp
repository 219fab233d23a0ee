// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "scores/lockedfile.h"

#include "platform/regularfile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int LockPause = 15;
constexpr qint64 OrphanAgeMilliseconds = 1000;

bool olderThanAnOrphan(const QFileInfo &info)
{
    return info.lastModified().msecsTo(QDateTime::currentDateTime()) > OrphanAgeMilliseconds;
}

// A copy of the program writes its process number into a lock file the moment
// it has created it. One killed in between leaves an empty lock file that no
// one owns, which QLockFile takes for stale only after the stale time, long
// after the wait for the lock has given up. Such a file, and the one that
// guards the removal of a stale lock, is left behind once it has stood a
// second without its owner's name: it is removed the way QLockFile removes a
// stale lock, which fails while any copy of the program still holds it.
void removeIfOrphaned(const QString &path)
{
    QLockFile lock(path);
    const QFileInfo info(path);
    if (info.exists() && !lock.getLockInfo(nullptr, nullptr, nullptr) && olderThanAnOrphan(info))
        lock.removeStaleLockFile();
}

// A copy killed while it removed a stale lock leaves the guard of that
// removal (lock.rmlock), and one killed while it removed such a guard its
// guard in turn (lock.rmlock.rmlock, ...). Whoever holds the lock itself can
// clear them: a guard lives for microseconds, so one a second old is left over.
void removeLeftoverGuards(const QString &lockPath)
{
    const QFileInfo lock(lockPath);
    const QDir folder = lock.absoluteDir();
    const QStringList guards =
        folder.entryList({lock.fileName() + QStringLiteral(".rmlock*")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &guard : guards) {
        const QFileInfo info(folder.filePath(guard));
        if (info.isFile() && !info.isSymLink() && olderThanAnOrphan(info))
            QFile::remove(info.filePath());
    }
}

int lastErrorOr(int fallback)
{
    return errno != 0 ? errno : fallback;
}

QString kindAt(const QString &path)
{
    const QString kind = platform::specialFileKind(path);
    return kind.isEmpty() ? QStringLiteral("iets anders dan een bestand") : kind;
}

void fill(FileFailure *failure, const FileFailure &value)
{
    if (failure)
        *failure = value;
}

} // namespace

FileFailure FileFailure::busy(const QString &path)
{
    return {Cause::Busy, path,
            QStringLiteral("Een ander programma, waarschijnlijk een tweede Vindrel, was het bestand aan het bewaren en bleef "
                           "ermee bezig."),
            QStringLiteral("Sluit de andere Vindrel-vensters; lukt het daarna nog niet, start de computer dan opnieuw.")};
}

FileFailure FileFailure::notAFile(const QString &path, const QString &kind)
{
    return {Cause::NotAFile, path, QStringLiteral("Daar staat geen gewoon bestand maar %1.").arg(kind),
            QStringLiteral("Vraag aan wie de computer beheert om dat weg te halen; Vindrel maakt dan zelf een nieuw bestand.")};
}

FileFailure FileFailure::writeError(const QString &path, int error)
{
    QString advice;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        advice = QStringLiteral("Maak ruimte vrij op de schijf.");
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        advice = QStringLiteral("Vraag aan wie de computer beheert om het bestand en zijn map schrijfbaar te maken.");
        break;
    case ENOENT:
    case ENOTDIR:
        advice = QStringLiteral("Vraag aan wie de computer beheert om die map te maken of Vindrel opnieuw te installeren.");
        break;
    default:
        advice = QStringLiteral("Vraag aan wie de computer beheert om naar het bestand en de schijf te kijken.");
        break;
    }
    return {Cause::SystemError, path,
            QStringLiteral("Het bestand kan niet geschreven worden: %1.").arg(platform::systemErrorText(error)), advice};
}

FileFailure FileFailure::readError(const QString &path, const platform::FileContent &content)
{
    using Status = platform::FileContent::Status;
    switch (content.status) {
    case Status::NotAFile:
        return notAFile(path, content.kind);
    case Status::TooLarge:
        return {Cause::TooLarge, path,
                QStringLiteral("Het bestand %1; zo groot wordt het bij Vindrel nooit.").arg(content.reason()),
                QStringLiteral("Vraag aan wie de computer beheert om het weg te halen of te vervangen.")};
    case Status::Read:
    case Status::Missing:
    case Status::Unreadable:
        break;
    }
    return {Cause::SystemError, path,
            QStringLiteral("Het bestand kan niet gelezen worden: %1.").arg(platform::systemErrorText(content.systemError)),
            content.systemError == EACCES || content.systemError == EPERM
                ? QStringLiteral("Vraag aan wie de computer beheert om het bestand leesbaar en schrijfbaar te maken.")
                : QStringLiteral("Vraag aan wie de computer beheert om naar het bestand en de schijf te kijken.")};
}

// QLockFile's own wait doubles its pause after every try, so in a few seconds
// it looks only a handful of times; a copy of the program that saves again
// and again could then keep the lock from us all that time. A short steady
// pause gives both copies their turn.
bool lockWithin(QLockFile &lock, int milliseconds, FileFailure *failure)
{
    // QLockFile makes its file without following a link, but it would read a
    // link's target as the name of a holder and wait all the time for it.
    if (const QString kind = platform::specialFileKind(lock.fileName()); !kind.isEmpty()) {
        fill(failure, FileFailure::notAFile(lock.fileName(), kind));
        return false;
    }
    lock.setStaleLockTime(StaleLockMilliseconds);
    const QDeadlineTimer deadline(milliseconds);
    while (true) {
        errno = 0;
        if (lock.tryLock(0))
            break;
        if (lock.error() != QLockFile::LockFailedError) {
            fill(failure, FileFailure::writeError(lock.fileName(), lastErrorOr(lock.error() == QLockFile::PermissionError ? EACCES : EIO)));
            return false;
        }
        if (deadline.hasExpired()) {
            fill(failure, FileFailure::busy(lock.fileName()));
            return false;
        }
        removeIfOrphaned(lock.fileName() + QStringLiteral(".rmlock"));
        removeIfOrphaned(lock.fileName());
        QThread::msleep(LockPause);
    }
    removeLeftoverGuards(lock.fileName());
    return true;
}

SystemFileLock::SystemFileLock(const QString &path, int milliseconds)
{
    // Not blocking: a pipe at the lock's place would wait for a reader.
    m_descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (m_descriptor < 0) {
        const int error = errno;
        m_failure = error == ELOOP || error == EISDIR ? FileFailure::notAFile(path, kindAt(path)) : FileFailure::writeError(path, error);
        return;
    }
    struct stat status = {};
    if (::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        m_failure = FileFailure::notAFile(path, kindAt(path));
        return;
    }
    const QDeadlineTimer deadline(milliseconds);
    while (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_failure = FileFailure::writeError(path, errno);
            return;
        }
        if (deadline.hasExpired()) {
            m_failure = FileFailure::busy(path);
            return;
        }
        QThread::msleep(LockPause);
    }
    m_locked = true;
}

SystemFileLock::~SystemFileLock()
{
    // Closing lets go of the lock.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool replaceFile(const QString &path, const QByteArray &bytes, FileFailure *failure)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before = {};
    const bool existed = ::lstat(name.constData(), &before) == 0;
    if (existed && !S_ISREG(before.st_mode)) {
        fill(failure, FileFailure::notAFile(path, kindAt(path)));
        return false;
    }

    // QSaveFile writes to a link's target, which it looks up as it opens: a
    // link that took the file's place in the meantime is caught after.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        fill(failure, FileFailure::writeError(path, lastErrorOr(EIO)));
        return false;
    }
    struct stat opened = {};
    const bool there = ::lstat(name.constData(), &opened) == 0;
    if (there != existed || (there && (!S_ISREG(opened.st_mode) || opened.st_ino != before.st_ino || opened.st_dev != before.st_dev))) {
        file.cancelWriting();
        fill(failure, there && !S_ISREG(opened.st_mode) ? FileFailure::notAFile(path, kindAt(path)) : FileFailure::busy(path));
        return false;
    }

    // commit() puts the new file in the old one's place even when emptying
    // its buffer failed (a full disk), and so does a sync that failed: each
    // step is checked here first.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        const int error = lastErrorOr(EIO);
        file.cancelWriting();
        fill(failure, FileFailure::writeError(path, error));
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        fill(failure, FileFailure::writeError(path, lastErrorOr(EIO)));
        return false;
    }
    return true;
}

std::optional<QByteArray> readWholeFile(const QString &path, qint64 largestSize, FileFailure *failure)
{
    platform::FileContent content = platform::readRegularFile(path, largestSize, platform::Links::Refuse);
    if (content.status == platform::FileContent::Status::Missing)
        return QByteArray();
    if (!content.isRead()) {
        fill(failure, FileFailure::readError(path, content));
        return std::nullopt;
    }
    return std::move(content.bytes);
}
