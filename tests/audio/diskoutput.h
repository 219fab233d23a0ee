// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstdlib>

// What SDL's disk audio driver wrote (SDL_AUDIODRIVER=disk): 16-bit stereo
// frames at 44100 Hz, the format the program opens its audio device with. A
// file that was never written reads as no frames at all.
class DiskOutput
{
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    // About 54 dB below full scale: quieter than any sound the program makes,
    // louder than rounding noise.
    static constexpr int LoudThreshold = 64;

    explicit DiskOutput(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        m_samples.resize(bytes.size() / 2);
        for (qsizetype i = 0; i < m_samples.size(); ++i)
            m_samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    }

    qsizetype frameCount() const { return m_samples.size() / Channels; }

    // The first frame from the given one on with a loud sample, or -1.
    qsizetype firstLoudFrame(qsizetype from = 0) const
    {
        for (qsizetype frame = from; frame < frameCount(); ++frame) {
            if (isLoud(frame))
                return frame;
        }
        return -1;
    }

    qsizetype lastLoudFrame() const
    {
        for (qsizetype frame = frameCount() - 1; frame >= 0; --frame) {
            if (isLoud(frame))
                return frame;
        }
        return -1;
    }

    // The frames where sound begins after at least the given silence: one
    // for each note of a tune whose notes are parted by rests that long.
    QList<qsizetype> onsets(double silenceSeconds) const
    {
        QList<qsizetype> found;
        qsizetype lastLoud = -frames(silenceSeconds) - 1;
        for (qsizetype frame = 0; frame < frameCount(); ++frame) {
            if (!isLoud(frame))
                continue;
            if (frame - lastLoud > frames(silenceSeconds))
                found.append(frame);
            lastLoud = frame;
        }
        return found;
    }

    // Root mean square of the samples of the frames [from, to), 1.0 = full scale.
    double rms(qsizetype from, qsizetype to) const
    {
        double sum = 0;
        qsizetype count = 0;
        for (qsizetype i = from * Channels; i < to * Channels && i < m_samples.size(); ++i, ++count)
            sum += double(m_samples[i]) * m_samples[i];
        return count == 0 ? 0.0 : std::sqrt(sum / count) / 32768.0;
    }

    static double seconds(qsizetype frames) { return double(frames) / SampleRate; }
    static qsizetype frames(double seconds) { return qsizetype(seconds * SampleRate); }

private:
    bool isLoud(qsizetype frame) const
    {
        for (int channel = 0; channel < Channels; ++channel) {
            if (std::abs(int(m_samples[frame * Channels + channel])) > LoudThreshold)
                return true;
        }
        return false;
    }

    QList<qint16> m_samples;
};
