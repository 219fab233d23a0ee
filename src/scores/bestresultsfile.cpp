#include "scores/bestresultsfile.h"

#include "scores/resultranking.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

namespace {

// The bytes of the file at path: empty when there is no such file, nothing
// when it is there but cannot be read.
std::optional<QByteArray> readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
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
    constexpr qint64 OrphanAgeMilliseconds = 1000;
    QLockFile lock(path);
    const QFileInfo info(path);
    if (info.exists() && !lock.getLockInfo(nullptr, nullptr, nullptr)
        && info.lastModified().msecsTo(QDateTime::currentDateTime()) > OrphanAgeMilliseconds)
        lock.removeStaleLockFile();
}

// QLockFile's own wait doubles its pause after every try, so in a few seconds
// it looks only a handful of times; a copy of the program that saves again
// and again could then keep the lock from us all that time. A short steady
// pause gives both copies their turn.
bool lockWithin(QLockFile &lock, int milliseconds)
{
    constexpr int Pause = 15;
    const QDeadlineTimer deadline(milliseconds);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        removeIfOrphaned(lock.fileName() + QStringLiteral(".rmlock"));
        removeIfOrphaned(lock.fileName());
        QThread::msleep(Pause);
    }
    return true;
}

bool replaceFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

BestResultsFile::BestResultsFile(const QString &path, int lockWaitMilliseconds)
    : m_path(path)
    , m_lockWaitMilliseconds(lockWaitMilliseconds)
{
}

QString BestResultsFile::backupPath() const
{
    return m_path + QStringLiteral(".bak");
}

QString BestResultsFile::lockPath() const
{
    return m_path + QStringLiteral(".lock");
}

ScoreFileContent BestResultsFile::read() const
{
    return parseScoreFile(readWholeFile(m_path).value_or(QByteArray()));
}

BestResultsFile::UpdateOutcome BestResultsFile::update(int currentScore, const BestResult &candidate, QString *failedFile) const
{
    auto cannotSave = [failedFile](const QString &path) {
        if (failedFile)
            *failedFile = path;
        return UpdateOutcome::CannotSave;
    };

    QLockFile lock(lockPath());
    lock.setStaleLockTime(StaleLockMilliseconds);
    if (!lockWithin(lock, m_lockWaitMilliseconds))
        return cannotSave(lockPath());

    const std::optional<QByteArray> stored = readWholeFile(m_path);
    if (!stored)
        return cannotSave(m_path);
    const ScoreFileContent content = parseScoreFile(*stored);

    BestResultTable table = content.table();
    BestResult row = candidate;
    row.name = storableName(candidate.name);
    if (!enterBestResult(table, currentScore, row))
        return UpdateOutcome::Unchanged;

    if (!stored->isEmpty() && !content.clean && !replaceFile(backupPath(), *stored))
        return cannotSave(backupPath());
    if (!replaceFile(m_path, formatScoreFile(table)))
        return cannotSave(m_path);
    return UpdateOutcome::Saved;
}
