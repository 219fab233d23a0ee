// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "diskoutput.h"

#include "audio/soundeffects.h"
#include "platform/audioplugin.h"
#include "platform/mediaplayer.h"

#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

using platform::AudioPlugin;
using platform::MediaPlayer;
using platform::SoundOutput;

namespace {

const QString TuneFile = QStringLiteral(VINDREL_DATA_DIR "/Geluid/cooleys.mid");

QByteArray answerSound()
{
    return SoundEffects::loadSound(QStringLiteral(VINDREL_DATA_DIR "/Geluid/goed.wav"));
}

// Whether SDL2_mixer is in the process: this test does not link it, so only
// the plugin brings it.
bool soundLibraryLoaded()
{
    void *library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

} // namespace

// The sound as the game has it: the real audio plugin, loaded from its file
// when the first sound or tune is due, or silence when it cannot be loaded.
// SDL's disk driver writes what is heard to a file.
class TestAudioPlugin : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_folder.filePath(QStringLiteral("heard.raw"))));
    }

    // First, while no plugin has been loaded in this process: the sound
    // libraries come with the first sound, not with the program.
    void soundsAndTunesPlayThroughThePlugin()
    {
        QVERIFY2(!soundLibraryLoaded(), "SDL2_mixer was in the process before any sound");
        {
            AudioPlugin audio(QStringLiteral(VINDREL_AUDIO_PLUGIN));
            QVERIFY(!soundLibraryLoaded());
            QSignalSpy finished(&audio, &SoundOutput::finished);
            audio.play(answerSound());
            QVERIFY(soundLibraryLoaded());
            QCOMPARE(finished.size(), 0);
            QVERIFY(finished.wait(5000));
            QCOMPARE(finished.size(), 1);

            // A sound cut short says so at once.
            audio.play(answerSound());
            audio.stop();
            QCOMPARE(finished.size(), 2);

            const std::unique_ptr<MediaPlayer> player = audio.createMediaPlayer();
            player->setFileName(TuneFile);
            player->play();
            QCOMPARE(player->playState(), MediaPlayer::PlayState::Playing);
        }
        // The device closed with the plugin's owner, which completes the file.
        QVERIFY2(DiskOutput(m_folder.filePath(QStringLiteral("heard.raw"))).firstLoudFrame() >= 0, "nothing was heard");
    }

    void withoutThePluginThereIsNoSound_data()
    {
        const QString notALibrary = m_folder.filePath(QStringLiteral("not-a-library.so"));
        QFile text(notALibrary);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("geen geluid\n");
        text.close();

        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << m_folder.filePath(QStringLiteral("vindrel-sdlaudio.so")) << "No such file or directory";
        QTest::newRow("not a library") << notALibrary << "file too short";
        const QString notThePlugin = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
        QTest::newRow("a library without the entry point") << notThePlugin << "undefined symbol: vindrel_create_audio_backend";
    }

    // The program plays on in silence, and says why once.
    void withoutThePluginThereIsNoSound()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, reason);
        const QRegularExpression warning(
            QStringLiteral("^the audio plugin cannot be loaded \\(.*%1.*\\); the program plays no sound$")
                .arg(QRegularExpression::escape(reason)));
        QTest::ignoreMessage(QtWarningMsg, warning);
        QTest::failOnWarning(warning);

        AudioPlugin audio(plugin);
        QSignalSpy finished(&audio, &SoundOutput::finished);
        for (int sound = 1; sound <= 2; ++sound) {
            audio.play(answerSound());
            QCOMPARE(finished.size(), sound - 1);
            QVERIFY(finished.wait(5000));
            QCOMPARE(finished.size(), sound);
        }
        const std::unique_ptr<MediaPlayer> player = audio.createMediaPlayer();
        player->setFileName(TuneFile);
        player->play();
        QCOMPARE(player->playState(), MediaPlayer::PlayState::Closed);
    }
};

QTEST_GUILESS_MAIN(TestAudioPlugin)
#include "tst_audioplugin.moc"
