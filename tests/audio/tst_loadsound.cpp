// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "audio/soundeffects.h"
#include "specialfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
        // Neither holds the game up nor fills the memory.
        QTest::newRow("a pipe") << QStringLiteral("pijp.wav");
        QTest::newRow("a link to /dev/zero") << QStringLiteral("nullen.wav");
        QTest::newRow("larger than any answer sound") << QStringLiteral("groot.wav");
    }
    void unreadableGivesEmptyData()
    {
        QFETCH(QString, name);
        const QString path = m_applicationFolder.filePath(QStringLiteral("Geluid/") + name);
        QFile::remove(path);
        std::unique_ptr<testsupport::FifoInTheWay> pipe;
        if (name == QLatin1String("map.wav"))
            QVERIFY(QDir().mkpath(path));
        else if (name == QLatin1String("pijp.wav"))
            QVERIFY((pipe = std::make_unique<testsupport::FifoInTheWay>(path))->isValid());
        else if (name == QLatin1String("nullen.wav"))
            QVERIFY(testsupport::linkToEndlessZeros(path));
        else if (name == QLatin1String("groot.wav"))
            QVERIFY(testsupport::makeSparseFile(path, SoundEffects::LargestSoundBytes + 1));
        if (name != QLatin1String("fout.wav"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("speelt zonder dit geluid")));

        QVERIFY(SoundEffects::loadSound(path).isEmpty());
        if (pipe)
            QVERIFY2(!pipe->heldSomeoneUp(), "waited on the pipe");
    }
};

QTEST_GUILESS_MAIN(TestLoadSound)
#include "tst_loadsound.moc"
