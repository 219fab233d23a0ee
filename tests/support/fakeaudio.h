// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "platform/mediaplayer.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <memory>

namespace testsupport {

// What the recording media players did. The test keeps it, so it outlives the
// players and shows what they did on their way out too.
struct MediaPlayerLog
{
    // "setFileName <path>", "setRepeatCount <n>", "setVolume <n>", "play", "stop"
    QStringList calls;
    // What playState answers. Setting a file opens it (Stopped), play and stop
    // move between Stopped and Playing; a test may put any other state here.
    platform::MediaPlayer::PlayState state = platform::MediaPlayer::PlayState::Closed;
    QString fileName;
    // False: every file is missing or unplayable and the player stays Closed.
    bool filesOpen = true;
};

class RecordingMediaPlayer : public platform::MediaPlayer
{
public:
    explicit RecordingMediaPlayer(MediaPlayerLog *log);

    void setFileName(const QString &path) override;
    void setRepeatCount(int count) override;
    PlayState playState() const override { return m_log->state; }
    void play() override;
    void stop() override;
    void setVolume(int hundredthsOfDecibel) override;

private:
    MediaPlayerLog *m_log;
};

// Recording media players that all write into one log.
class FakeAudio
{
public:
    std::unique_ptr<platform::MediaPlayer> createMediaPlayer() { return std::make_unique<RecordingMediaPlayer>(&player); }

    MediaPlayerLog player;
};

} // namespace testsupport
