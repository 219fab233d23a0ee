// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "fakeservices.h"
#include "platform/installation.h"
#include "exercise/player.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// An application folder and a separate start folder, as when the program is
// started from another folder: the exercise files lie in the start folder,
// with an easy and a hard file of 75 lines each; pictures, sounds and the
// score file lie in the application folder; the answer log in a user data
// folder of its own. Line n of either exercise file has the whole word
// "<prefix><n>" and the right group rightGroupOfLine(n). Sounds and music go
// to fakes; the windows are given services.services, installation and player.
class WindowFixture
{
public:
    static inline const QByteArray RightSound = "RIFF goed.wav";
    static inline const QByteArray WrongSound = "RIFF fout.wav";

    WindowFixture()
        : installation(m_application.path(), m_current.path(), m_userData.path())
    {
        for (const char *folder : {"Data", "Beeld", "Geluid"})
            QDir(m_application.path()).mkpath(QLatin1String(folder));
        QDir(m_current.path()).mkpath(QStringLiteral("Data"));
        writeExercises(exercisePath(QStringLiteral("vindrel.txt")), QStringLiteral("makkelijk"));
        writeExercises(exercisePath(QStringLiteral("vindrel2.txt")), QStringLiteral("moeilijk"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(applicationPath(QStringLiteral("Beeld/prent.gif")), "PNG");
        writeFile(applicationPath(QStringLiteral("Geluid/goed.wav")), RightSound);
        writeFile(applicationPath(QStringLiteral("Geluid/fout.wav")), WrongSound);
    }

    static int rightGroupOfLine(int line) { return line % 3 + 1; }

    QString applicationPath(const QString &relative) const { return m_application.filePath(relative); }
    // An exercise file of the start folder's Data folder.
    QString exercisePath(const QString &name) const { return m_current.filePath(QStringLiteral("Data/") + name); }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write fixture");
        file.write(bytes);
    }

private:
    QTemporaryDir m_application;
    QTemporaryDir m_current;
    QTemporaryDir m_userData;

public:
    platform::Installation installation;
    testsupport::FakeServices services;
    testsupport::FakeAudio &audio = services.audio;
    Player player;

private:
    static void writeExercises(const QString &path, const QString &prefix)
    {
        QByteArray bytes;
        for (int n = 1; n <= 75; ++n) {
            bytes += QStringLiteral("\\Beeld\\prent.gif|%1%2|%1..%2|a|b|c|%3\r\n").arg(prefix).arg(n).arg(rightGroupOfLine(n)).toLatin1();
        }
        writeFile(path, bytes);
    }
};
