#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace platform {
class MediaPlayer;
}

// The music window: never shown, it owns the media player and the chosen tune
// number. Creating it starts the start-up tune; destroying it stops the music.
class FrmMuziek : public QObject
{
    Q_OBJECT
public:
    explicit FrmMuziek(QObject *parent = nullptr);
    ~FrmMuziek() override;

    // Plays the start-up tune from its beginning.
    void StartDefaultTune();
    // Stops a playing tune, or plays the stopped one again.
    void ToggleMusic();
    // Plays the tune whose number txtMuziek holds.
    void PlayChosenTune();

    // txtMuziek: the chosen tune number as text, "7" at start.
    QString tuneNumberText() const;
    void setTuneNumberText(const QString &text);

private:
    std::unique_ptr<platform::MediaPlayer> MediaPlayer1;
    QString txtMuziek;
};
