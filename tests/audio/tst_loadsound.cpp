// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "audio/soundeffects.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// loadSound reads a sound in blocks of 1024 bytes; sizes around the block
// size show a lost or doubled block.
class TestLoadSound : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_applicationFolder;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_applicationFolder.isValid());
        QVERIFY(QDir(m_applicationFolder.path()).mkdir(QStringLiteral("Geluid")));
    }

    void loadsExactlyTheFile_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {0, 1, 1023, 1024, 1025, 2048, 5000})
            QTest::addRow("%d bytes", size) << size;
    }
    void loadsExactlyTheFile()
    {
        QFETCH(int, size);
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        QFile file(m_applicationFolder.filePath(QStringLiteral("Geluid/goed.wav")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(size));
        file.close();

        QCOMPARE(SoundEffects::loadSound(file.fileName()), bytes);
    }

    void unreadableGivesEmptyData_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << QStringLiteral("fout.wav");
        QTest::newRow("a folder") << QStringLiteral("map.wav");
    }
    void unreadableGivesEmptyData()
    {
        QFETCH(QString, name);
        QVERIFY(QDir(m_applicationFolder.path()).mkpath(QStringLiteral("Geluid/map.wav")));

        QVERIFY(SoundEffects::loadSound(m_applicationFolder.filePath(QStringLiteral("Geluid/") + name)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLoadSound)
#include "tst_loadsound.moc"
