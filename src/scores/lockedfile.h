// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QLockFile;

// What the files the program writes have in common: a lock beside each, so
// that two copies of the program do not lose each other's changes, and
// rewrites in one step, so that a crash leaves the old or the new content.

// How long a change waits for another copy of the program to finish its own,
// and after how long a lock that was never released counts as left behind.
// A change takes milliseconds, and a child's click must not hang behind a
// lock for long.
inline constexpr int LockWaitMilliseconds = 3000;
inline constexpr int StaleLockMilliseconds = 10000;

// Takes the lock, trying again and again until the time is up.
bool lockWithin(QLockFile &lock, int milliseconds = LockWaitMilliseconds);

// A lock that the system holds for this process on the file at path (made
// when missing) while the object lives, for files written often: unlike
// QLockFile, which puts each lock on the disk, it costs microseconds, and the
// system lets go of it when the process ends, killed or not, so it is never
// left behind.
class SystemFileLock
{
public:
    explicit SystemFileLock(const QString &path, int milliseconds = LockWaitMilliseconds);
    ~SystemFileLock();
    SystemFileLock(const SystemFileLock &) = delete;
    SystemFileLock &operator=(const SystemFileLock &) = delete;

    bool isLocked() const { return m_locked; }

private:
    int m_descriptor = -1;
    bool m_locked = false;
};

// Replaces the file at path by bytes in one step.
bool replaceFile(const QString &path, const QByteArray &bytes);

// The bytes of the file at path: empty when there is no such file, nothing
// when it is there but cannot be read.
std::optional<QByteArray> readWholeFile(const QString &path);
