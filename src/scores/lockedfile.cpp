// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "scores/lockedfile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr int LockPause = 15;

// A copy of the program writes its process number into a lock file the moment
// it has created it. One killed in between leaves an empty lock file that no
// one owns, which QLockFile takes for stale only after the stale time, long
// after the wait for the lock has given up. Such a file, and the one that
// guards the removal of a stale lock, is left behind once it has stood a
// second without its owner's name: it is removed the way QLockFile removes a
// stale lock, which fails while any copy of the program still holds it.
void removeIfOrphaned(const QString &path)
{
    constexpr qint64 OrphanAgeMilliseconds = 1000;
    QLockFile lock(path);
    const QFileInfo info(path);
    if (info.exists() && !lock.getLockInfo(nullptr, nullptr, nullptr)
        && info.lastModified().msecsTo(QDateTime::currentDateTime()) > OrphanAgeMilliseconds)
        lock.removeStaleLockFile();
}

} // namespace

// QLockFile's own wait doubles its pause after every try, so in a few seconds
// it looks only a handful of times; a copy of the program that saves again
// and again could then keep the lock from us all that time. A short steady
// pause gives both copies their turn.
bool lockWithin(QLockFile &lock, int milliseconds)
{
    lock.setStaleLockTime(StaleLockMilliseconds);
    const QDeadlineTimer deadline(milliseconds);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        removeIfOrphaned(lock.fileName() + QStringLiteral(".rmlock"));
        removeIfOrphaned(lock.fileName());
        QThread::msleep(LockPause);
    }
    return true;
}

SystemFileLock::SystemFileLock(const QString &path, int milliseconds)
{
    m_descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_descriptor < 0)
        return;
    const QDeadlineTimer deadline(milliseconds);
    while (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return;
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

bool replaceFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

std::optional<QByteArray> readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
