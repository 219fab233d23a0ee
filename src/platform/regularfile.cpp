// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/regularfile.h"

#include "platform/prefault.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The Dutch name of a file's kind, which reason() puts into its NotAFile message. Anything that is
// not a directory, link, FIFO, device or socket gets the general text.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("een map");
    if (S_ISLNK(mode))
        return QStringLiteral("een koppeling (symbolische link)");
    if (S_ISFIFO(mode))
        return QStringLiteral("een pijp (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("een apparaat");
    if (S_ISSOCK(mode))
        return QStringLiteral("een socket");
    return QStringLiteral("iets anders dan een bestand");
}

// Owns one file descriptor and closes it when it goes out of scope, unless it is negative, as
// after a failed open. It cannot be copied, so the descriptor is closed only once.
class Descriptor
{
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// Reads up to count bytes at offset, all of them unless the file ends first.
qint64 readAt(int descriptor, char *into, qint64 count, qint64 offset)
{
    // pread() may return fewer bytes than asked, so this loops. It retries after an interruption
    // and stops early at the end of the file. On failure it returns -1 and leaves errno as pread()
    // set it, which readTheEnd() reads.
    qint64 filled = 0;
    while (filled < count) {
        const ssize_t got = ::pread(descriptor, into + filled, size_t(count - filled), offset + filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}

FileContent &readTheEnd(int descriptor, qint64 size, qint64 largestSize, FileContent &content)
{
    // Reads the last largestSize bytes. Example: a 10 MB file with a 1 MB limit is read from
    // offset 9 MB. If the file has shrunk since fstat(), the read ends early and the buffer is cut
    // to what came.
    QByteArray bytes(qsizetype(largestSize), Qt::Uninitialized);
    prefault(bytes.data(), bytes.size());
    const qint64 got = readAt(descriptor, bytes.data(), largestSize, size - largestSize);
    if (got < 0) {
        content.status = FileContent::Status::Unreadable;
        content.systemError = errno;
        return content;
    }
    bytes.truncate(qsizetype(got));
    content.status = FileContent::Status::Read;
    content.bytes = std::move(bytes);
    content.onlyTheEnd = true;
    return content;
}

} // namespace

QString FileContent::reason() const
{
    // Read has no reason. Unreadable falls out of the switch and is told by its system error.
    switch (status) {
    case Status::Read:
        return QString();
    case Status::Missing:
        return QStringLiteral("bestaat niet");
    case Status::NotAFile:
        return QStringLiteral("is geen gewoon bestand maar %1").arg(kind);
    case Status::TooLarge:
        return QStringLiteral("is groter dan %1").arg(shownSize(largestSize));
    case Status::Unreadable:
        break;
    }
    return QStringLiteral("kan niet gelezen worden: %1").arg(systemErrorText(systemError));
}

FileContent readRegularFile(const QString &path, qint64 largestSize, Links links, Oversize oversize)
{
    FileContent content;
    content.largestSize = largestSize;
    // Without O_NONBLOCK, opening a pipe waits for a writer.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    // With O_NOFOLLOW, opening a symbolic link as the last part of the path fails with ELOOP. That
    // case is told as a link that is not a file, not as a read error.
    const Descriptor file(::open(QFile::encodeName(path).constData(), flags));
    if (file.get() < 0) {
        const int error = errno;
        if (error == ELOOP && links == Links::Refuse) {
            content.status = FileContent::Status::NotAFile;
            content.kind = kindOf(S_IFLNK);
        } else {
            content.status = error == ENOENT || error == ENOTDIR ? FileContent::Status::Missing : FileContent::Status::Unreadable;
            content.systemError = error;
        }
        return content;
    }
    struct stat status = {};
    // Checks the descriptor already opened rather than the path, so what is checked is the file
    // that is read.
    if (::fstat(file.get(), &status) != 0) {
        content.status = FileContent::Status::Unreadable;
        content.systemError = errno;
        return content;
    }
    if (!S_ISREG(status.st_mode)) {
        content.status = FileContent::Status::NotAFile;
        content.kind = kindOf(status.st_mode);
        return content;
    }
    // A file over the limit is either refused or, with Oversize allowing it, only its end is read.
    if (status.st_size > largestSize) {
        if (oversize == Oversize::Refuse) {
            content.status = FileContent::Status::TooLarge;
            return content;
        }
        return readTheEnd(file.get(), status.st_size, largestSize, content);
    }

    // The file may grow while it is read: one byte more than allowed tells.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    prefault(bytes.data(), bytes.size());
    qint64 filled = 0;
    while (true) {
        // The buffer is full. If it already holds more than largestSize, the file grew past the
        // limit. Otherwise it doubles, but to no more than largestSize + 1. Example: size 100 and
        // limit 1000 give a buffer of 101; a file that has grown fills it, and the buffer then
        // becomes 202, then 404, 808 and finally 1001.
        if (filled == bytes.size()) {
            if (filled > largestSize) {
                content.status = FileContent::Status::TooLarge;
                return content;
            }
            bytes.resize(qsizetype(std::min<qint64>(largestSize + 1, 2 * filled)));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            content.status = FileContent::Status::Unreadable;
            content.systemError = errno;
            return content;
        }
        if (got == 0)
            break;
        filled += got;
    }
    // The end of the file can come in a buffer of largestSize + 1 that is filled exactly, so the
    // limit is checked once more here.
    if (filled > largestSize) {
        content.status = FileContent::Status::TooLarge;
        return content;
    }
    bytes.truncate(qsizetype(filled));
    content.status = FileContent::Status::Read;
    content.bytes = std::move(bytes);
    return content;
}

QString specialFileKind(const QString &path)
{
    struct stat status = {};
    // lstat() reports a link as itself, not its target. The empty text covers both a regular file
    // and a path lstat() cannot reach, such as a missing one.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return QString();
    return kindOf(status.st_mode);
}

QString shownSize(qint64 bytes)
{
    constexpr qint64 KiloByte = 1024;
    constexpr qint64 MegaByte = 1024 * KiloByte;
    // A unit is used only for exact multiples: 1048576 gives "1 MB", 2048 gives "2 kB", and 1536
    // gives "1536 bytes".
    if (bytes >= MegaByte && bytes % MegaByte == 0)
        return QStringLiteral("%1 MB").arg(bytes / MegaByte);
    if (bytes >= KiloByte && bytes % KiloByte == 0)
        return QStringLiteral("%1 kB").arg(bytes / KiloByte);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString systemErrorText(int error)
{
    // Dutch texts for the errors a file commonly meets, some shared by several codes. Any other
    // code falls back to the system's own message, decoded from the local 8-bit encoding.
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("de rechten van het bestand of van zijn map staan het niet toe");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("de schijf is vol");
    case EROFS:
        return QStringLiteral("de schijf mag alleen gelezen worden");
    case EIO:
        return QStringLiteral("de schijf geeft een fout bij lezen of schrijven");
    case ELOOP:
        return QStringLiteral("het is een koppeling (symbolische link)");
    case EISDIR:
        return QStringLiteral("het is een map");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("de map waar het hoort, bestaat niet");
    default:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace platform
