#include "scores/lockedfile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr int LockPause = 15;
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
