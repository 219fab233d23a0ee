// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/series.h"

#include <QObject>

class QWidget;

namespace design {
class Frame;
}

// The settings panel: four frames on the main window for the series length,
// the sound effects, the countdown and the difficulty, hidden until the
// window shows them. The options start as given and say every change at once;
// nothing is saved.
class SettingsPanel : public QObject
{
    Q_OBJECT
public:
    SettingsPanel(const SeriesSettings &settings, QWidget *window);

    // Shows the four frames; they stay until "Sluiten".
    void show();
    // Whether its options and "Sluiten" take clicks and keys: not while the
    // answer's sound plays, when a click would change the series or start it
    // afresh unseen.
    void setEnabled(bool enabled);

Q_SIGNALS:
    // A click on an option of the series length, on "aan / uit", on
    // "10 seconden" and on the difficulty; each counts at once.
    void lengthChosen(int length);
    void soundChosen(bool on);
    void countdownChosen(bool on);
    void difficultyChosen(ExerciseFile::Difficulty difficulty);
    // "Sluiten" hid the frames; the window starts afresh with the settings.
    void closed();

private:
    void close();

    design::Frame *m_frames[4] = {};
};
