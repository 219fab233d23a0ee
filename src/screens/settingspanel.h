// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/series.h"
#include "platform/twips.h"
#include "wordlist/wordlistshelf.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QStandardItemModel;
class QWidget;

namespace design {
class Frame;
}

// The settings panel: four frames on the main window for the series length,
// the sound effects, the countdown and the difficulty, hidden until the
// window shows them, and beside the difficulty a fifth with the word lists
// and, below their chooser, practice "op maat" from all of them.
// While a list or "op maat" is chosen, "gemakkelijk" and "moeilijk" lose
// their mark, so that one choice shows what "Starten" plays; a click on
// either puts the list or "op maat" away, and "(geen lijst)" or unticking
// "op maat" marks the difficulty chosen before. Unticking "op maat" brings
// back the list it replaced, if there was one.
// The options start as given and say every change at once; the panel saves
// nothing itself.
class SettingsPanel : public QObject
{
    Q_OBJECT
public:
    SettingsPanel(const SeriesSettings &settings, QWidget *window);

    // The frame of the lists, and the chooser inside it; the frame with
    // "Sluiten", and the button inside it.
    static constexpr QRect ListFrameBox = platform::twipsRect(5640, 2760, 4680, 2400);
    static constexpr QRect ListChooserBox = platform::twipsRect(240, 480, 4200, 420);
    static constexpr QRect TailoredBox = platform::twipsRect(240, 1020, 4200, 375);
    static constexpr QRect CountdownFrameBox = platform::twipsRect(2040, 5880, 3495, 1455);
    static constexpr QRect CloseButtonBox = platform::twipsRect(1080, 840, 1095, 495);

    // Shows the frames, with the lists to choose from and what is chosen now:
    // a list's path (empty for none) or "op maat"; they stay until "Sluiten".
    void show(const QList<wordlistshelf::Entry> &lists, const QString &chosenList, bool tailored);
    // Whether its options, the lists and "Sluiten" take clicks and keys: not
    // while the answer's sound plays, when a click would change the series or
    // start it afresh unseen.
    void setEnabled(bool enabled);

Q_SIGNALS:
    // A click on an option of the series length, on "aan / uit", on
    // "10 seconden" and on the difficulty; each counts at once.
    void lengthChosen(int length);
    void soundChosen(bool on);
    void countdownChosen(bool on);
    void difficultyChosen(ExerciseFile::Difficulty difficulty);
    // A word list was chosen in place of "gemakkelijk" or "moeilijk".
    void listChosen(const QString &path);
    // Practice "op maat" was chosen in place of a list or a difficulty.
    void tailoredChosen();
    // "Sluiten" hid the frames; the window starts afresh with the settings.
    void closed();

private:
    void close();
    void chooseList(int index);
    void chooseTailored(bool on);
    // The difficulty chosen last counts again.
    void backToDifficulty();
    // Marks the difficulty chosen last, or neither.
    void markDifficulty(bool marked);

    design::Frame *m_frames[5] = {};
    QRadioButton *m_easy = nullptr;
    QRadioButton *m_hard = nullptr;
    QComboBox *m_lists = nullptr;
    QStandardItemModel *m_listItems = nullptr; // the lines of m_lists
    QCheckBox *m_tailored = nullptr;
    QLabel *m_listProblems = nullptr;
    ExerciseFile::Difficulty m_difficulty = ExerciseFile::Difficulty::Easy;
    QString m_listBeforeTailored; // the list's path, while "op maat" is ticked
};
