// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "scores/bestresultsfile.h"

#include "scores/resultranking.h"

#include <QLockFile>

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
    return parseScoreFile(readWholeFile(m_path, LargestFileBytes).value_or(QByteArray()));
}

BestResultsFile::UpdateOutcome BestResultsFile::update(int currentScore, const BestResult &candidate, FileFailure *failure) const
{
    // The lock is held from the read to the replacement, so a result another copy saves meanwhile
    // is not overwritten.
    QLockFile lock(lockPath());
    if (!lockWithin(lock, m_lockWaitMilliseconds, failure))
        return UpdateOutcome::CannotSave;

    // A missing file reads as empty bytes, which parse as a table of empty rows.
    const std::optional<QByteArray> stored = readWholeFile(m_path, LargestFileBytes, failure);
    if (!stored)
        return UpdateOutcome::CannotSave;
    const ScoreFileContent content = parseScoreFile(*stored);

    BestResultTable table = content.table();
    BestResult row = candidate;
    // The candidate's name is made storable before it enters the table.
    row.name = storableName(candidate.name);
    // When the row does not enter, nothing is written and the lock is released.
    if (!enterBestResult(table, currentScore, row))
        return UpdateOutcome::Unchanged;

    // Content that did not parse cleanly is copied to the backup first. If that copy fails, the
    // file is left as it was.
    if (!stored->isEmpty() && !content.clean && !replaceFile(backupPath(), *stored, failure))
        return UpdateOutcome::CannotSave;
    if (!replaceFile(m_path, formatScoreFile(table), failure))
        return UpdateOutcome::CannotSave;
    return UpdateOutcome::Saved;
}
