#pragma once

#include <QObject>
#include <QString>

class QCheckBox;
class QRadioButton;
class QWidget;

namespace design {
class Frame;
}

// The settings panel: four frames on the main window for the series length,
// the sound effects, the countdown and the difficulty, hidden until the
// window shows them. The settings live in the panel's options for as long as
// the window lives; nothing is saved.
class SettingsPanel : public QObject
{
    Q_OBJECT
public:
    explicit SettingsPanel(QWidget *window);

    // Shows the four frames; they stay until "Sluiten".
    void show();

    // The series length as the options give it: "10" or "20".
    QString lengthText() const;
    bool soundOn() const;
    bool countdownOn() const;
    bool hard() const;

Q_SIGNALS:
    // A click on an option of the series length, on "aan / uit" and on
    // "10 seconden"; each counts at once.
    void lengthChosen(const QString &lengthText);
    void soundChosen(bool on);
    void countdownChosen(bool on);
    // "Sluiten" hid the frames; the window starts afresh with the settings.
    void closed();

private:
    void close();

    design::Frame *m_frames[4] = {};
    QRadioButton *m_length10 = nullptr;
    QRadioButton *m_length20 = nullptr;
    QCheckBox *m_soundCheck = nullptr;
    QCheckBox *m_timeCheck = nullptr;
    QRadioButton *m_easy = nullptr;
    QRadioButton *m_hard = nullptr;
};
