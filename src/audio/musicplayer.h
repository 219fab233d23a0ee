// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QObject>

#include <memory>

namespace platform {
class MediaPlayer;
}

// The music window: never shown, it owns the media player and the chosen tune
// number. Creating it starts the start-up tune; destroying it stops the music.
class MusicPlayer : public QObject
{
    Q_OBJECT
public:
    explicit MusicPlayer(std::unique_ptr<platform::MediaPlayer> player, QObject *parent = nullptr);
    ~MusicPlayer() override;

    // Plays the start-up tune from its beginning.
    void startDefaultTune();
    // Stops a playing tune, or plays the stopped one again.
    void toggleMusic();
    // Plays the chosen tune; a number no tune has plays the file set last.
    void playChosenTune();

    // The chosen tune, 7 at start.
    int tuneNumber() const { return m_tuneNumber; }
    void setTuneNumber(int number) { m_tuneNumber = number; }

private:
    std::unique_ptr<platform::MediaPlayer> m_player;
    int m_tuneNumber;
};
