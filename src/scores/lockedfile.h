// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QLockFile;

namespace platform {
struct FileContent;
}

// What the files the program writes have in common: a lock beside each, so
// that two copies of the program do not lose each other's changes, and
// rewrites in one step, so that a crash or a full disk leaves the old or the
// new content. The application folder may be writable for every player, so
// nothing is written through a link there: a link, folder or pipe where a
// file or its lock belongs is reported, not followed.

// How long a change waits for another copy of the program to finish its own,
// and after how long a lock that was never released counts as left behind.
// A change takes milliseconds, and a child's click must not hang behind a
// lock for long.
inline constexpr int LockWaitMilliseconds = 3000;
inline constexpr int StaleLockMilliseconds = 10000;
// Once a lock could not be had in the full time, the next changes of the same
// run wait only this long: the copy that held it was either stuck or busy
// for far longer than a change takes, and the child should not wait seconds
// after every answer.
inline constexpr int LockRetryMilliseconds = 200;

// Why a file the program keeps could not be read or changed, in Dutch for
// the grown-up who can do something about it.
struct FileFailure
{
    enum class Cause {
        None,
        Busy,        // another copy of the program (or another program) held the lock all the time
        NotAFile,    // a folder, link, pipe or device stands where the file or its lock belongs
        TooLarge,    // far larger than a file of its kind ever is
        SystemError, // the system refused: no rights, a full disk, ...
    };

    Cause cause = Cause::None;
    QString path;    // the file that failed: the file itself, its lock or its backup
    QString problem; // a sentence: "De schijf is vol."
    QString advice;  // a sentence: "Maak ruimte vrij op de schijf."

    bool failed() const { return cause != Cause::None; }
    // The problem and the advice.
    QString sentences() const { return problem + QLatin1Char(' ') + advice; }

    static FileFailure busy(const QString &path);
    static FileFailure notAFile(const QString &path, const QString &kind);
    // error: errno of a write (or of making the file).
    static FileFailure writeError(const QString &path, int error);
    // A read that did not come to Read.
    static FileFailure readError(const QString &path, const platform::FileContent &content);
};

// Takes the lock, trying again and again until the time is up. Nothing is
// waited for when something else than a file stands at the lock's place.
// After taking it, the guards that copies killed while removing a stale lock
// left behind are cleaned up.
bool lockWithin(QLockFile &lock, int milliseconds = LockWaitMilliseconds, FileFailure *failure = nullptr);

// A lock that the system holds for this process on the file at path (made
// when missing, readable and writable by its owner only) while the object
// lives, for files written often: unlike QLockFile, which puts each lock on
// the disk, it costs microseconds, and the system lets go of it when the
// process ends, killed or not, so it is never left behind. A link or a folder
// at path is not followed.
class SystemFileLock
{
public:
    explicit SystemFileLock(const QString &path, int milliseconds = LockWaitMilliseconds);
    ~SystemFileLock();
    SystemFileLock(const SystemFileLock &) = delete;
    SystemFileLock &operator=(const SystemFileLock &) = delete;

    bool isLocked() const { return m_locked; }
    // Why the lock could not be had.
    const FileFailure &failure() const { return m_failure; }

private:
    int m_descriptor = -1;
    bool m_locked = false;
    FileFailure m_failure;
};

// Replaces the file at path by bytes in one step, or makes it. Only a regular
// file is replaced: a link, folder or pipe there is left alone. Every write
// and the flush to the disk are checked before the new file takes the old
// one's place, so a full disk leaves the old file whole. false, and the
// failure filled in when given, when the file is as it was.
bool replaceFile(const QString &path, const QByteArray &bytes, FileFailure *failure = nullptr);

// The bytes of the file at path: empty when there is no such file, nothing
// when it is there but cannot be read, is no regular file (a link is not
// followed) or is larger than largestSize; failure then says why.
std::optional<QByteArray> readWholeFile(const QString &path, qint64 largestSize, FileFailure *failure = nullptr);
