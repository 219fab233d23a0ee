// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "audio/musicplayer.h"
#include "audio/soundeffects.h"
#include "audio/tunetable.h"
#include "diskoutput.h"
#include "platform/sdlaudio/sdlaudiodevice.h"
#include "platform/sdlaudio/sdlmediaplayer.h"
#include "platform/sdlaudio/sdlsoundoutput.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <SDL2/SDL.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

using platform::MediaPlayer;
using platform::SdlAudioDevice;
using platform::SdlMediaPlayer;

namespace {

// What a child hears of a 16-bit RIFF WAVE image: its playing time, and the
// time from its first to its last loud sample.
struct WaveTiming
{
    double duration = 0;
    double loudSpan = 0;
};

WaveTiming waveTiming(const QByteArray &wave)
{
    int channels = 0;
    quint32 frameRate = 0;
    for (qsizetype chunk = 12; chunk + 8 <= wave.size();) {
        const QByteArray id = wave.mid(chunk, 4);
        const quint32 size = qFromLittleEndian<quint32>(wave.constData() + chunk + 4);
        if (id == "fmt ") {
            channels = qFromLittleEndian<quint16>(wave.constData() + chunk + 10);
            frameRate = qFromLittleEndian<quint32>(wave.constData() + chunk + 12);
        } else if (id == "data" && channels > 0 && frameRate > 0) {
            const qsizetype samples = qMin<qsizetype>(size, wave.size() - chunk - 8) / 2;
            qsizetype first = -1;
            qsizetype last = -1;
            for (qsizetype i = 0; i < samples; ++i) {
                if (std::abs(int(qFromLittleEndian<qint16>(wave.constData() + chunk + 8 + 2 * i))) > DiskOutput::LoudThreshold) {
                    if (first < 0)
                        first = i;
                    last = i;
                }
            }
            return {double(samples / channels) / frameRate, double((last - first) / channels) / frameRate};
        }
        chunk += 8 + size + (size & 1);
    }
    return {};
}

// A RIFF WAVE image of a tone: 16-bit mono at 44100 Hz.
QByteArray toneWave(double seconds)
{
    constexpr quint32 Rate = 44100;
    const quint32 samples = quint32(seconds * Rate);
    QByteArray wave("RIFF");
    const auto append32 = [&wave](quint32 value) { wave.append(reinterpret_cast<const char *>(&value), 4); };
    const auto append16 = [&wave](quint16 value) { wave.append(reinterpret_cast<const char *>(&value), 2); };
    append32(36 + samples * 2);
    wave += "WAVEfmt ";
    append32(16);
    append16(1); // PCM
    append16(1); // mono
    append32(Rate);
    append32(Rate * 2);
    append16(2);
    append16(16);
    wave += "data";
    append32(samples * 2);
    for (quint32 i = 0; i < samples; ++i)
        append16(quint16(qint16(8000 * std::sin(2 * M_PI * 440 * i / Rate))));
    return wave;
}

QByteArray shippedSound(const QString &name)
{
    return SoundEffects::loadSound(QStringLiteral(VINDREL_DATA_DIR "/Geluid/") + name);
}

// Collects what the process writes to stderr while it lives.
class StderrCapture
{
public:
    StderrCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }

    QStringList lines()
    {
        restore();
        QFile written(m_file.fileName());
        written.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

// The sound effects and the music through the real SDL mixer, rendered by
// SDL's disk driver into a file per test. The device is closed after each
// test so the file is complete and the next test starts afresh.
class TestSdlAudio : public QObject
{
    Q_OBJECT

private:
    // Closes the device, which completes the file, and reads it.
    DiskOutput recorded()
    {
        m_device->close();
        return DiskOutput(m_outputFile);
    }

    std::optional<SdlAudioDevice> m_device;
    QTemporaryDir m_folder;
    QString m_outputFile;
    int m_testNumber = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("SDL_AUDIODRIVER", "disk");
    }
    void init()
    {
        m_outputFile = m_folder.filePath(QStringLiteral("output-%1.raw").arg(++m_testNumber));
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_outputFile));
        m_device.emplace();
    }
    void cleanup() { m_device.reset(); }

    void soundSaysWhenItHasBeenHeard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("goed.wav") << QStringLiteral("goed.wav");
        QTest::newRow("fout.wav") << QStringLiteral("fout.wav");
    }
    // play() returns at once; finished() comes once the whole sound has
    // left the device.
    void soundSaysWhenItHasBeenHeard()
    {
        QFETCH(QString, name);
        const QByteArray wave = shippedSound(name);
        const WaveTiming timing = waveTiming(wave);
        const double duration = timing.duration;
        QVERIFY2(duration > 0.2 && duration < 0.8, "a short sound that does not hold the child up");

        platform::SdlSoundOutput sound(*m_device);
        QSignalSpy finished(&sound, &platform::SoundOutput::finished);
        QElapsedTimer elapsed;
        elapsed.start();
        sound.play(wave);
        const double returnedAfter = elapsed.elapsed() / 1000.0;
        QVERIFY2(returnedAfter < duration / 2, qPrintable(QStringLiteral("returned after %1 s").arg(returnedAfter)));
        QVERIFY(finished.wait(5000));
        const double heardAfter = elapsed.elapsed() / 1000.0;

        QCOMPARE(finished.size(), 1);
        QVERIFY2(heardAfter >= duration, qPrintable(QStringLiteral("finished after %1 s").arg(heardAfter)));
        QVERIFY2(heardAfter < duration + 0.5, qPrintable(QStringLiteral("finished after %1 s").arg(heardAfter)));
        const DiskOutput output = recorded();
        const qsizetype first = output.firstLoudFrame();
        QVERIFY2(first >= 0, "nothing was heard");
        const double heard = DiskOutput::seconds(output.lastLoudFrame() - first);
        QVERIFY2(std::abs(heard - timing.loudSpan) < 0.005, qPrintable(QStringLiteral("heard %1 s of %2 s").arg(heard).arg(timing.loudSpan)));
    }

    // A sound cut short stops at once, and says it is over.
    void stopCutsASoundShort()
    {
        platform::SdlSoundOutput sound(*m_device);
        QSignalSpy finished(&sound, &platform::SoundOutput::finished);
        sound.play(toneWave(3.0));
        QVERIFY(!finished.wait(300));
        sound.stop();
        QCOMPARE(finished.size(), 1);
        sound.stop();
        QCOMPARE(finished.size(), 1);

        const DiskOutput output = recorded();
        const qsizetype first = output.firstLoudFrame();
        QVERIFY2(first >= 0, "nothing was heard");
        const double heard = DiskOutput::seconds(output.lastLoudFrame() - first);
        QVERIFY2(heard > 0.1 && heard < 1.5, qPrintable(QStringLiteral("heard %1 s of 3 s").arg(heard)));
    }

    void sessionCanStillEndTheProgram()
    {
        // SDL takes over SIGTERM and SIGINT only where they have no handler
        // yet, as in the program; the test library has its own, so they are
        // put back to the default around the check.
        m_device->close();
        SDL_Quit();
        const int endingSignals[] = {SIGTERM, SIGINT};
        struct sigaction testLibrary[2] = {};
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        for (int i = 0; i < 2; ++i)
            QCOMPARE(sigaction(endingSignals[i], &byDefault, &testLibrary[i]), 0);
        const bool opened = m_device->open();
        struct sigaction after[2] = {};
        for (int i = 0; i < 2; ++i)
            sigaction(endingSignals[i], &testLibrary[i], &after[i]);
        QVERIFY(opened);
        for (int i = 0; i < 2; ++i)
            QVERIFY2(after[i].sa_handler == SIG_DFL, qPrintable(QString::number(endingSignals[i])));
    }

    void nothingPlayableIsOverAtOnce_data()
    {
        QTest::addColumn<QByteArray>("wave");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("Dit is geen geluid.\r\n");
        QTest::newRow("broken header") << QByteArray("RIFF\x10\x00\x00\x00WAVEfmt \xff\xff\xff\x7f", 20);
    }
    // finished() follows at once, but only after play() has returned.
    void nothingPlayableIsOverAtOnce()
    {
        QFETCH(QByteArray, wave);
        platform::SdlSoundOutput sound(*m_device);
        QSignalSpy finished(&sound, &platform::SoundOutput::finished);
        sound.play(wave); // the device opens on the first sound, not measured
        QVERIFY(finished.wait(1000));

        QElapsedTimer elapsed;
        elapsed.start();
        sound.play(wave);
        QCOMPARE(finished.size(), 1);
        QVERIFY(finished.wait(1000));

        QVERIFY2(elapsed.elapsed() < 100, qPrintable(QStringLiteral("took %1 ms").arg(elapsed.elapsed())));
        QCOMPARE(recorded().firstLoudFrame(), qsizetype(-1));
    }

    void tuneSoundsSixDecibelsDown()
    {
        const QString cooleys = QStringLiteral(VINDREL_DATA_DIR "/Geluid/cooleys.mid");
        const auto loudness = [&](int volume) {
            SdlMediaPlayer player(*m_device);
            player.setVolume(volume);
            player.setRepeatCount(20);
            player.setFileName(cooleys);
            player.play();
            const MediaPlayer::PlayState state = player.playState();
            QThread::msleep(900);
            player.stop();
            if (state != MediaPlayer::PlayState::Playing || player.playState() != MediaPlayer::PlayState::Stopped)
                return -1.0;
            const DiskOutput output = recorded();
            const qsizetype first = output.firstLoudFrame();
            if (first < 0)
                return 0.0;
            return output.rms(first, first + DiskOutput::frames(0.6));
        };

        const double full = loudness(0);
        init(); // a fresh output file
        const double sixDecibelsDown = loudness(-600);

        QVERIFY2(full > 0.01, qPrintable(QStringLiteral("loudness %1").arg(full)));
        const double ratio = sixDecibelsDown / full;
        QVERIFY2(ratio > 0.4 && ratio < 0.63, qPrintable(QStringLiteral("%1 against %2").arg(sixDecibelsDown).arg(full)));
    }

    void repeatCountPlaysTheTuneThatOften()
    {
        // A tune of one short closed hi-hat and a rest: a standard MIDI file
        // of one track at 480 ticks a beat and 120 beats a minute.
        constexpr double TuneSeconds = 1.0;
        constexpr double Rest = 0.75;
        const QByteArray track = QByteArray::fromHex("00992a64"     // note on, drums, closed hi-hat
                                                     "8170892a40"   // 240 ticks on: note off
                                                     "8550ff2f00"); // 720 ticks of rest: end of the track
        const QByteArray tune = QByteArray::fromHex("4d546864000000060000000101e0") + "MTrk"
            + QByteArray::fromHex(QByteArray::number(track.size(), 16).rightJustified(8, '0')) + track;
        const QString path = m_folder.filePath(QStringLiteral("kort.mid"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(tune);
        file.close();

        SdlMediaPlayer player(*m_device);
        player.setRepeatCount(2);
        player.setFileName(path);
        player.play();
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(int(player.playState()), int(MediaPlayer::PlayState::Playing));
        // The player reads as playing a little after the last note, while
        // the synthesiser lets the tune ring out.
        while (player.playState() == MediaPlayer::PlayState::Playing && elapsed.elapsed() < 10000)
            QThread::msleep(10);
        const double playedFor = elapsed.elapsed() / 1000.0;

        QCOMPARE(int(player.playState()), int(MediaPlayer::PlayState::Stopped));
        QVERIFY2(playedFor > 2 * TuneSeconds - 0.2, qPrintable(QString::number(playedFor)));
        const QList<qsizetype> notes = recorded().onsets(Rest / 2);
        QCOMPARE(notes.size(), 2);
        const double between = DiskOutput::seconds(notes[1] - notes[0]);
        QVERIFY2(std::abs(between - TuneSeconds) < 0.05, qPrintable(QString::number(between)));
    }

    void unplayableTunesAreSilent_data()
    {
        QTest::addColumn<bool>("tunesAreText");
        QTest::newRow("no Geluid folder") << false;
        QTest::newRow("tunes that are no MIDI") << true;
    }
    void unplayableTunesAreSilent()
    {
        QFETCH(bool, tunesAreText);
        QTemporaryDir currentFolder;
        if (tunesAreText) {
            QVERIFY(QDir(currentFolder.path()).mkdir(QStringLiteral("Geluid")));
            for (int number = TuneTable::FirstTune; number <= TuneTable::LastTune; ++number) {
                QFile tune(currentFolder.filePath(QStringLiteral("Geluid/") + TuneTable::fileName(number)));
                QVERIFY(tune.open(QIODevice::WriteOnly));
                tune.write("MThd, maar geen muziek\r\n");
            }
        }
        {
            MusicPlayer music(std::make_unique<platform::SdlMediaPlayer>(*m_device), currentFolder.path());
            music.setTuneNumber(3);
            music.playChosenTune();
            music.toggleMusic();
            music.toggleMusic();
            QThread::msleep(200);
        }

        QCOMPARE(recorded().firstLoudFrame(), qsizetype(-1));
    }

    void failedOpenLeavesNoAudioThreadBehind_data()
    {
        QTest::addColumn<QByteArray>("driver");
        QTest::addColumn<QByteArray>("device"); // the variable that names where the sound goes
        QTest::addColumn<bool>("intoFolder");
        // ALSA without a sound card: its driver starts a thread that looks
        // for new devices every second.
        QTest::newRow("ALSA, no such device") << QByteArray("alsa") << QByteArray("AUDIODEV") << false;
        QTest::newRow("disk, output into a folder") << QByteArray("disk") << QByteArray("SDL_DISKAUDIOFILE") << true;
    }
    void failedOpenLeavesNoAudioThreadBehind()
    {
        QFETCH(QByteArray, driver);
        QFETCH(QByteArray, device);
        QFETCH(bool, intoFolder);
        const auto threadCount = [] { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
        qputenv("SDL_AUDIODRIVER", driver);
        qputenv(device.constData(), intoFolder ? QFile::encodeName(m_folder.path()) : QByteArray("vindrel-geen-apparaat"));
        const int threadsBefore = threadCount();

        const bool opened = m_device->open();

        qputenv("SDL_AUDIODRIVER", "disk");
        qunsetenv("AUDIODEV");
        QVERIFY(!opened);
        QCOMPARE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        QCOMPARE(threadCount(), threadsBefore);
    }

    void withoutAudioDeviceRunsSilentlyAndSaysSoOnce()
    {
        qputenv("SDL_AUDIODRIVER", "geen-geluidskaart");
        const QByteArray wave = shippedSound(QStringLiteral("goed.wav"));
        // Said once in the program's warnings; a second time fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^no audio device \\(.*\\); the program plays no sound$")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("audio device")));
        StderrCapture stderrCapture;

        QElapsedTimer elapsed;
        elapsed.start();
        platform::SdlSoundOutput sound(*m_device);
        QSignalSpy finished(&sound, &platform::SoundOutput::finished);
        sound.play(wave);
        {
            MusicPlayer music(std::make_unique<platform::SdlMediaPlayer>(*m_device), m_folder.path());
            music.playChosenTune();
        }
        sound.play(wave);
        const qint64 took = elapsed.elapsed();
        // Nothing to hear: each sound is over at once.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 1000);

        qputenv("SDL_AUDIODRIVER", "disk");
        // The libraries underneath add nothing of their own.
        QCOMPARE(stderrCapture.lines(), QStringList());
        QVERIFY2(took < 200, qPrintable(QStringLiteral("took %1 ms").arg(took)));
    }
};

QTEST_GUILESS_MAIN(TestSdlAudio)
#include "tst_sdlaudio.moc"
