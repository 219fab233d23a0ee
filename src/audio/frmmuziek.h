#pragma once

#include <QObject>

// The music window: never shown, it owns the media player and the chosen tune
// number. Creating it starts the start-up tune.
class FrmMuziek : public QObject
{
    Q_OBJECT
public:
    explicit FrmMuziek(QObject *parent = nullptr);
    ~FrmMuziek() override;

    void StartDefaultTune();
    void ToggleMusic();
    void PlayChosenTune();

    // txtMuziek: the chosen tune number as text, "7" at start.
    QString tuneNumberText() const;
    void setTuneNumberText(const QString &text);
};
