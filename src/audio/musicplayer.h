#pragma once

#include <QObject>
#include <QString>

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
    explicit MusicPlayer(QObject *parent = nullptr);
    ~MusicPlayer() override;

    // Plays the start-up tune from its beginning.
    void startDefaultTune();
    // Stops a playing tune, or plays the stopped one again.
    void toggleMusic();
    // Plays the tune whose number txtMuziek holds.
    void playChosenTune();

    // txtMuziek: the chosen tune number as text, "7" at start.
    QString tuneNumberText() const;
    void setTuneNumberText(const QString &text);

private:
    std::unique_ptr<platform::MediaPlayer> m_player;
    QString txtMuziek;
};
