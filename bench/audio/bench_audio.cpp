// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Measures, through SDL's disk audio driver:
//  - the delay from calling play to the first loud sample of the sound in
//    the output stream (aim: below 30 ms); goed.wav is loud from its first
//    millisecond on;
//  - what starting the audio costs: opening the device, readying MIDI with
//    the soundfont, and loading a tune (fluidsynth reads the soundfont then).
// Run it with no arguments; it writes its figures to stdout.

#include "audio/soundeffects.h"
#include "diskoutput.h"
#include "platform/sdlaudio/sdlaudiodevice.h"
#include "platform/sdlaudio/sdlmediaplayer.h"
#include "platform/sdlaudio/sdlsoundoutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

using platform::SdlAudioDevice;

namespace {

constexpr int StartRounds = 5;
constexpr int Sounds = 20;
constexpr int BufferFrames = 512; // as the device is opened
constexpr int BytesPerFrame = 4;  // 16-bit stereo

// The mixer's progress, written on the audio thread after every mix.
std::atomic<qint64> mixedFrames{0};
std::atomic<qint64> lastMixNanoseconds{0};
QElapsedTimer benchClock;

void countMixedFrames(void *, Uint8 *, int bytes)
{
    mixedFrames += bytes / BytesPerFrame;
    lastMixNanoseconds = benchClock.nsecsElapsed();
}

struct Figures
{
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    void print(const char *what) const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        std::printf("%-44s min %7.1f  median %7.1f  max %7.1f  (first %.1f, n=%zu)\n", what, sorted.front(),
                    sorted[sorted.size() / 2], sorted.back(), values.front(), values.size());
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    qputenv("SDL_AUDIODRIVER", "disk");
    const QString tune = QStringLiteral(VINDREL_DATA_DIR "/Geluid/cooleys.mid");
    benchClock.start();

    SdlAudioDevice device;
    Figures deviceOpen, musicReady, tuneLoad;
    for (int round = 0; round < StartRounds; ++round) {
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(folder.filePath(QStringLiteral("start.raw"))));
        QElapsedTimer timer;
        timer.start();
        if (!device.open())
            return 1;
        deviceOpen.add(timer.nsecsElapsed() / 1e6);
        timer.restart();
        if (!device.openForMusic())
            return 1;
        musicReady.add(timer.nsecsElapsed() / 1e6);
        {
            platform::SdlMediaPlayer player(device);
            timer.restart();
            player.setFileName(tune);
            tuneLoad.add(timer.nsecsElapsed() / 1e6);
        }
        device.close();
    }

    const QString output = folder.filePath(QStringLiteral("sounds.raw"));
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
    const QByteArray wave = SoundEffects::loadSound(QStringLiteral(VINDREL_DATA_DIR "/Geluid/goed.wav"));
    if (wave.isEmpty() || !device.open())
        return 1;
    platform::SdlSoundOutput sound(device);
    QEventLoop playing;
    QObject::connect(&sound, &platform::SoundOutput::finished, &playing, &QEventLoop::quit);
    // A sound that never said it was over would hold the benchmark up.
    QTimer longestSound;
    longestSound.setInterval(5000);
    QObject::connect(&longestSound, &QTimer::timeout, &playing, &QEventLoop::quit);
    Mix_SetPostMix(countMixedFrames, nullptr);
    QThread::msleep(100);
    std::vector<double> outputPositionAtCall;
    for (int round = 0; round < Sounds; ++round) {
        // Calls fall anywhere within a mixing period.
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        const qint64 now = benchClock.nsecsElapsed();
        const qint64 mixed = mixedFrames;
        const qint64 lastMix = lastMixNanoseconds;
        // The buffer mixed last began to sound when it was mixed.
        outputPositionAtCall.push_back(double(mixed - BufferFrames) + (now - lastMix) * 1e-9 * DiskOutput::SampleRate);
        sound.play(wave);
        longestSound.start();
        playing.exec();
    }
    Mix_SetPostMix(nullptr, nullptr);
    device.close();

    const DiskOutput recording(output);
    Figures delay;
    for (double position : outputPositionAtCall) {
        const qsizetype first = recording.firstLoudFrame(qsizetype(position));
        if (first < 0)
            return 1;
        delay.add((first - position) * 1000.0 / DiskOutput::SampleRate);
    }

    std::printf("Audio start (ms), %d rounds:\n", StartRounds);
    deviceOpen.print("  open the device (Mix_OpenAudio)");
    musicReady.print("  ready MIDI (Mix_Init, soundfont set)");
    tuneLoad.print("  load cooleys.mid (reads the soundfont)");
    std::printf("Sound effect, %d times goed.wav:\n", Sounds);
    delay.print("  play call to first loud sample (ms)");
    return 0;
}
