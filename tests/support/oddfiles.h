// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QFile>
#include <QDir>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

// A pipe (FIFO) at path, as one may stand where the program expects a file.
// Code that opens it the ordinary way waits for a writer for ever: while the
// object lives, a watchdog plays that writer every hangMilliseconds, so that
// such code goes on (and reads an empty file) and its test fails instead of
// hanging. The program must never wait that long anyway.
class FifoInTheWay
{
public:
    explicit FifoInTheWay(const QString &path, int hangMilliseconds = 10000)
        : m_path(QFile::encodeName(path))
    {
        m_valid = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_valid)
            m_watchdog = std::thread([this, hangMilliseconds] { watch(hangMilliseconds); });
    }

    ~FifoInTheWay()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        if (m_watchdog.joinable())
            m_watchdog.join();
    }

    FifoInTheWay(const FifoInTheWay &) = delete;
    FifoInTheWay &operator=(const FifoInTheWay &) = delete;

    bool isValid() const { return m_valid; }
    // Whether something had the pipe open for reading when the watchdog
    // looked: code that waited on it.
    bool heldSomeoneUp() const { return m_heldSomeoneUp; }

private:
    void watch(int hangMilliseconds)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(hangMilliseconds), [this] { return m_stopped; })) {
            // Opening without waiting succeeds only while a reader has it open.
            const int writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                m_heldSomeoneUp = true;
                ::close(writer);
            }
        }
    }

    QByteArray m_path;
    bool m_valid = false;
    std::atomic<bool> m_heldSomeoneUp{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    std::thread m_watchdog;
};

// A file of size bytes that takes no room on the disk: a hole, read as zeros.
inline bool makeSparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// A link at path to /dev/zero, which reads as an endless row of zeros.
inline bool linkToEndlessZeros(const QString &path)
{
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

// What may stand where the program expects a file to read: "pipe", "folder",
// "zeros" (a link to /dev/zero) or "large" (a file of tooLargeSize bytes that
// takes no room), made at path while the object lives.
class ThingInTheWay
{
public:
    ThingInTheWay(const QString &what, const QString &path, qint64 tooLargeSize)
    {
        if (what == QLatin1String("pipe")) {
            m_pipe = std::make_unique<FifoInTheWay>(path);
            m_valid = m_pipe->isValid();
        } else if (what == QLatin1String("folder")) {
            m_valid = QDir().mkdir(path);
        } else if (what == QLatin1String("zeros")) {
            m_valid = linkToEndlessZeros(path);
        } else if (what == QLatin1String("large")) {
            m_valid = makeSparseFile(path, tooLargeSize);
        }
    }

    bool isValid() const { return m_valid; }
    // Whether code waited on it, when it is a pipe.
    bool heldSomeoneUp() const { return m_pipe && m_pipe->heldSomeoneUp(); }

private:
    std::unique_ptr<FifoInTheWay> m_pipe;
    bool m_valid = false;
};

} // namespace testsupport
