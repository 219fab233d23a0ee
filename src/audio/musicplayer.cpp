// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "audio/musicplayer.h"

#include "audio/tunetable.h"
#include "platform/mediaplayer.h"

namespace {

// Given to the player at construction and again for each chosen tune.
constexpr int RepeatCount = 20;
constexpr int Volume = -600; // 6 dB below full, under the children's voices

} // namespace

// The tune number starts at FirstChoice (7), so "O.K." with no click plays tune 7.
MusicPlayer::MusicPlayer(std::unique_ptr<platform::MediaPlayer> player, const QString &tuneFolder, QObject *parent)
    : QObject(parent)
    , m_player(std::move(player))
    , m_tuneFolder(tuneFolder)
    , m_tuneNumber(TuneTable::FirstChoice)
{
    m_player->setRepeatCount(RepeatCount);
    m_player->setVolume(Volume);

    // As in toggleMusic, the two toggles first stop the player and then play it again, unless its
    // state is neither playing nor stopped.
    startDefaultTune();
    toggleMusic();
    toggleMusic();
}

MusicPlayer::~MusicPlayer()
{
    if (m_player->playState() == platform::MediaPlayer::PlayState::Playing)
        m_player->stop();
}

void MusicPlayer::startDefaultTune()
{
    // With tuneFolder "/opt/v", this plays tune 8, "/opt/v/Geluid/cooleys.mid".
    m_player->setFileName(TuneTable::path(m_tuneFolder, TuneTable::fileName(TuneTable::StartUpTune)));
    m_player->play();
}

void MusicPlayer::toggleMusic()
{
    if (m_player->playState() == platform::MediaPlayer::PlayState::Playing) {
        m_player->stop();
        return;
    }
    // Any other state, such as paused, is left alone.
    if (m_player->playState() == platform::MediaPlayer::PlayState::Stopped)
        m_player->play();
}

void MusicPlayer::playChosenTune()
{
    m_player->stop();
    // A number outside 1 to 8 gives no file name, so the file set last plays again.
    const QString file = TuneTable::fileName(m_tuneNumber);
    if (!file.isEmpty())
        m_player->setFileName(TuneTable::path(m_tuneFolder, file));
    m_player->setRepeatCount(RepeatCount);
    m_player->play();
}
