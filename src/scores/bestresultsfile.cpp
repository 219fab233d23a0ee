#include "scores/bestresultsfile.h"

#include "scores/resultranking.h"

#include <QDeadlineTimer>
#include <QFile>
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

BestResultsFile::BestResultsFile(const QString &path)
    : m_path(path)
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

BestResultsFile::UpdateOutcome BestResultsFile::update(int currentScore, const BestResult &candidate) const
{
    QLockFile lock(lockPath());
    lock.setStaleLockTime(StaleLockMilliseconds);
    if (!lockWithin(lock, LockWaitMilliseconds))
        return UpdateOutcome::CannotSave;

    const std::optional<QByteArray> stored = readWholeFile(m_path);
    if (!stored)
        return UpdateOutcome::CannotSave;
    const ScoreFileContent content = parseScoreFile(*stored);

    BestResultTable table = content.table();
    BestResult row = candidate;
    row.name = storableName(candidate.name);
    if (!enterBestResult(table, currentScore, row))
        return UpdateOutcome::Unchanged;

    if (!stored->isEmpty() && !content.clean && !replaceFile(backupPath(), *stored))
        return UpdateOutcome::CannotSave;
    if (!replaceFile(m_path, formatScoreFile(table)))
        return UpdateOutcome::CannotSave;
    return UpdateOutcome::Saved;
}
