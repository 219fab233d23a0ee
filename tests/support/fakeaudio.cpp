// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "fakeaudio.h"

namespace testsupport {

RecordingMediaPlayer::RecordingMediaPlayer(MediaPlayerLog *log)
    : m_log(log)
{
}

// Every new file resets the state, even from Playing: Stopped when the log's filesOpen is true,
// Closed otherwise, so a later play only starts when the file could open.
void RecordingMediaPlayer::setFileName(const QString &path)
{
    m_log->calls.append(QStringLiteral("setFileName ") + path);
    m_log->fileName = path;
    m_log->state = m_log->filesOpen ? PlayState::Stopped : PlayState::Closed;
}

void RecordingMediaPlayer::setRepeatCount(int count)
{
    m_log->calls.append(QStringLiteral("setRepeatCount %1").arg(count));
}

// Every call is logged, but only Stopped becomes Playing; from Closed, or any state a test put in
// the log, the state stays as it is.
void RecordingMediaPlayer::play()
{
    m_log->calls.append(QStringLiteral("play"));
    if (m_log->state == PlayState::Stopped)
        m_log->state = PlayState::Playing;
}

// Only Playing falls back to Stopped, so stop on a closed player is logged and changes nothing.
void RecordingMediaPlayer::stop()
{
    m_log->calls.append(QStringLiteral("stop"));
    if (m_log->state == PlayState::Playing)
        m_log->state = PlayState::Stopped;
}

void RecordingMediaPlayer::setVolume(int hundredthsOfDecibel)
{
    m_log->calls.append(QStringLiteral("setVolume %1").arg(hundredthsOfDecibel));
}

} // namespace testsupport
