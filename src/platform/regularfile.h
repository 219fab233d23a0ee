// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The whole of a file the program reads, taken only from a regular file and
// only up to a size chosen for its kind: a pipe (FIFO) at its place would
// hold the program up until someone writes into it, and a link to /dev/zero
// would fill the memory.
struct FileContent
{
    enum class Status {
        Read,
        Missing,
        NotAFile,    // a folder, a pipe, a device: kind says which
        TooLarge,    // larger than the size allowed for its kind
        Unreadable,  // the system refused: systemError says why
    };

    Status status = Status::Missing;
    QByteArray bytes; // only when Read
    bool onlyTheEnd = false; // Read, but only the last largestSize bytes (Oversize::ReadTheEnd)
    QString kind;     // for NotAFile: "een map", "een pijp (FIFO)", ...
    qint64 largestSize = 0;
    int systemError = 0; // errno, for Unreadable

    bool isRead() const { return status == Status::Read; }
    // Why the file could not be read, in Dutch, to follow "het bestand ...":
    // "bestaat niet", "is geen gewoon bestand maar een map", "is groter dan
    // 1 MB", "kan niet gelezen worden: er is geen leesrecht". Empty when read.
    QString reason() const;
};

// Whether a link at the file's own place is followed. The files the program
// keeps are never links: one there is taken for something that does not
// belong, as a folder would be.
enum class Links { Follow, Refuse };
// What to do with a file larger than the size allowed: refuse it (TooLarge),
// or read its last largestSize bytes, for a log whose newest part counts.
enum class Oversize { Refuse, ReadTheEnd };

FileContent readRegularFile(const QString &path, qint64 largestSize, Links links = Links::Follow,
                            Oversize oversize = Oversize::Refuse);

// What lies at path without following a link: "een map", "een koppeling
// (symbolische link)", "een pijp (FIFO)", ...; empty for a regular file and
// when nothing is there.
QString specialFileKind(const QString &path);

// A size in Dutch for the messages: "64 kB", "1 MB".
QString shownSize(qint64 bytes);

// The system's error in Dutch words where the program has its own for it
// ("er is geen leesrecht", "de schijf is vol"), else the system's own text.
QString systemErrorText(int error);

} // namespace platform
