// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "scores/lockedfile.h"
#include "scores/scorefile.h"

#include <QString>

// The score file on disk. Updates replace the file in one step, so a crash
// or power cut leaves the old or the new table, never a torn one, and they
// hold a lock beside the file, so that two copies of the program sharing one
// installation lose none of each other's results.
class BestResultsFile
{
public:
    enum class UpdateOutcome { Unchanged, Saved, CannotSave };

    static constexpr int LockWaitMilliseconds = ::LockWaitMilliseconds;
    static constexpr int StaleLockMilliseconds = ::StaleLockMilliseconds;
    // Five rows take a hundred bytes or so; a file far larger is no score
    // file, and is not read into memory.
    static constexpr qint64 LargestFileBytes = 1024 * 1024;

    explicit BestResultsFile(const QString &path, int lockWaitMilliseconds = LockWaitMilliseconds);

    QString path() const { return m_path; }
    // A file that could not be read cleanly is copied here before it is
    // replaced, so that none of its content is lost.
    QString backupPath() const;
    QString lockPath() const;

    // What can be read of the file; no records when it is missing, cannot
    // be opened, is no regular file (a link is not followed) or is larger
    // than LargestFileBytes.
    ScoreFileContent read() const;

    // Takes candidate into the stored table when currentScore beats one of
    // its rows (see enterBestResult). A missing file counts as a table of
    // empty rows and is created when the result enters. CannotSave: the
    // file could not be read or replaced, its backup could not be made, or
    // the lock could not be taken; the file is then as it was, and failure,
    // when given, names the file that failed and why.
    UpdateOutcome update(int currentScore, const BestResult &candidate, FileFailure *failure = nullptr) const;

private:
    QString m_path;
    int m_lockWaitMilliseconds;
};
