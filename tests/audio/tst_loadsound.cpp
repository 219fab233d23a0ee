// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "audio/soundeffects.h"
#include "oddfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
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
        QTest::addColumn<QString>("what"); // what stands at the sound's place, as testsupport::ThingInTheWay makes it
        QTest::newRow("missing") << QString();
        QTest::newRow("a folder") << QStringLiteral("folder");
        // Neither holds the game up nor fills the memory.
        QTest::newRow("a pipe") << QStringLiteral("pipe");
        QTest::newRow("a link to /dev/zero") << QStringLiteral("zeros");
        QTest::newRow("larger than any answer sound") << QStringLiteral("large");
    }
    void unreadableGivesEmptyData()
    {
        QFETCH(QString, what);
        const QString path = m_applicationFolder.filePath(QStringLiteral("Geluid/%1fout.wav").arg(what));
        const testsupport::ThingInTheWay thing(what, path, SoundEffects::LargestSoundBytes + 1);
        QVERIFY(thing.isValid() || what.isEmpty());
        // The grown-up reads why on the terminal.
        if (!what.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("speelt zonder dit geluid")));

        QVERIFY(SoundEffects::loadSound(path).isEmpty());
        QVERIFY2(!thing.heldSomeoneUp(), "waited on the pipe");
    }
};

QTEST_GUILESS_MAIN(TestLoadSound)
#include "tst_loadsound.moc"
