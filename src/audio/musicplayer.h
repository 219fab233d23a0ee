// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace platform {
class MediaPlayer;
}

// The music window: never shown, it owns the media player and the chosen tune
// number. Creating it starts the start-up tune; destroying it stops the music.
// The tunes lie in the Geluid folder of tuneFolder.
class MusicPlayer : public QObject
{
    Q_OBJECT
public:
    MusicPlayer(std::unique_ptr<platform::MediaPlayer> player, const QString &tuneFolder, QObject *parent = nullptr);
    ~MusicPlayer() override;

    // Stops a playing tune, or plays the stopped one again.
    void toggleMusic();
    // Plays the chosen tune; a number no tune has plays the file set last.
    void playChosenTune();

    // The chosen tune, 7 at start.
    int tuneNumber() const { return m_tuneNumber; }
    void setTuneNumber(int number) { m_tuneNumber = number; }

private:
    // Plays the start-up tune from its beginning.
    void startDefaultTune();

    std::unique_ptr<platform::MediaPlayer> m_player;
    QString m_tuneFolder;
    int m_tuneNumber;
};
