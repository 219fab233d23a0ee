// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// A broken promise of the code under test: libFuzzer keeps the input that
// led here.
#define FUZZ_CHECK(condition)                                                     \
    do {                                                                          \
        if (!(condition)) {                                                       \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, \
                         #condition);                                             \
            std::abort();                                                         \
        }                                                                         \
    } while (false)

// The readers under test take files, so every input is written to one.
class FuzzFolder
{
public:
    FuzzFolder() { QDir(m_folder.path()).mkpath(QStringLiteral("Data")); }

    QString path() const { return m_folder.path(); }

    // Replaces the file at relativePath (below the folder) with bytes and
    // returns its full path.
    QString write(const QString &relativePath, const char *bytes, size_t size) const
    {
        QFile file(m_folder.filePath(relativePath));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(bytes, qint64(size)) == qint64(size));
        return file.fileName();
    }

private:
    QTemporaryDir m_folder;
};
