// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "fakeservices.h"
#include "platform/installation.h"
#include "scores/scorefile.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

// A table of rows given as {name, points}, with right answers equal to the
// points and no wrong ones; rows not given are empty.
inline BestResultTable tableOf(std::initializer_list<std::pair<const char *, int>> rows)
{
    BestResultTable table;
    int i = 0;
    for (const auto &[name, points] : rows)
        table[i++] = BestResult{QString::fromUtf8(name), points, 0, points};
    return table;
}

// Each record as "name right wrong points", or "-" where none was read.
inline QStringList describe(const ScoreFileContent &content)
{
    QStringList rows;
    for (const auto &record : content.records) {
        rows << (record ? QStringLiteral("%1 %2 %3 %4").arg(record->name).arg(record->right).arg(record->wrong).arg(record->points)
                        : QStringLiteral("-"));
    }
    return rows;
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fresh application folder with an empty Data folder, its installation
// (the folder serves as start and user data folder too), and fake services.
class TestApplicationFolder
{
public:
    TestApplicationFolder()
        : installation(m_folder.path(), m_folder.path(), m_folder.path())
    {
        m_valid = m_folder.isValid() && QDir(m_folder.path()).mkdir(QStringLiteral("Data"));
    }

    bool isValid() const { return m_valid; }
    QString path() const { return m_folder.path(); }
    QString dataFolder() const { return path() + QStringLiteral("/Data"); }
    QString scoreFile() const { return dataFolder() + QStringLiteral("/vindrel.sco"); }

private:
    QTemporaryDir m_folder;
    bool m_valid = false;

public:
    platform::Installation installation;
    testsupport::FakeServices services;
};
