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
