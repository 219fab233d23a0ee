// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/exercisefile.h"
#include "exercise/exerciselist.h"
#include "exercise/series.h"
#include "platform/services.h"
#include "progress/answerrecorder.h"
#include "progress/masterymodel.h"
#include "progress/practicepicker.h"
#include "scores/bestresults.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class Player;

namespace platform {
class Installation;
class Timer;
}

// Runs the series of exercises of the main window without touching a
// widget, and is the one place that knows where the series stands: "Starten",
// the choice, "Juist ?", the answer's sound, "Volgende", the countdown, the
// answer log, the best results and the end of a series. Whatever the window
// shows it reads here, whenever stateChanged() says something changed; the
// child's clicks and keys come in through the slots, and count only where
// the state allows them.
class SeriesController : public QObject
{
    Q_OBJECT
public:
    // The numbers the window shows.
    struct Tally
    {
        int right = 0;
        int wrong = 0;
        int score = 0;          // without the end-of-series bonus
        int scoreWithBonus = 0; // the same until the bonus is added
        int answered = 0;
        QString rightCaption; // the words after the counts: "JUISTE antwoorden", ...
        QString wrongCaption;
    };

    enum class State {
        Waiting,  // for "Starten"
        Choosing, // an exercise waits for "Juist ?"
        Sounding, // the answer is judged and its sound plays; no input counts
        Answered, // the answer is shown, "Volgende" waits
        Ending,   // the last answer is shown, the end-of-series question waits
    };

    // The longest an answer's sound holds the child up: a longer one is cut
    // short there, and the answer shows.
    static constexpr int LongestAnswerSoundMs = 3000;

    static const QString SeriesEndTitle;

    // The countdown timer, tmrTijd, is made on services.clock; the sounds
    // play on services.sound. The exercises are read from the installation's
    // exercise folder, the pictures and sounds from its application folder;
    // the answers go to its answer log, the results to its score file.
    SeriesController(const platform::Services &services, const platform::Installation &installation, const Player &player,
                     QObject *parent = nullptr);

    State state() const { return m_state; }

    // The exercise on screen: its picture (empty when it has none), the word
    // with its gap and the three letter groups; after the answer, whether it
    // was right and the whole word.
    QString picturePath() const { return m_picturePath; }
    QString gappedWord() const { return m_gappedWord; }
    QStringList choices() const { return m_choices; }
    bool answerRight() const { return m_answerRight; }
    QString wholeWord() const { return m_series.word(); }
    // The chosen letter group, 1 to 3, or 0 for none.
    int choice() const { return m_series.choice(); }
    Tally tally() const;
    int secondsLeft() const { return m_series.secondsLeft(); }
    QString secondsCaption() const { return m_series.secondsCaption(); }
    // The question the end of a series asks; closeSeries takes the answer.
    QString seriesEndQuestion() const;

    const Series &series() const { return m_series; }
    const ExerciseFile &exerciseFile() const { return m_exerciseFile; }
    // The word list the running series plays; nothing for an exercise file.
    const std::optional<ExerciseList> &playedList() const { return m_list; }
    // What the answer log calls what the series plays: "gemakkelijk",
    // "moeilijk", the list's name or "op maat".
    QString level() const { return m_level; }
    const SeriesSettings &settings() const { return m_settings; }

    // Whether the child's clicks and keys count: not while an answer's sound
    // plays, which they would otherwise act on unseen.
    bool takesInput() const { return m_state != State::Sounding; }
    // "Juist ?" counts only for a choice actually made: a child who presses
    // Enter once too often must not answer the next exercise unseen.
    bool canConfirm() const { return m_state == State::Choosing && m_series.choice() != 0; }
    // "Volgende" is there.
    bool canGoOn() const { return m_state == State::Answered; }

    // The window's load procedure, run at its start and whenever the settings
    // close: the sounds are read again and a fresh series waits for "Starten".
    void load();

    void start();
    // group 1 to 3; counts only while an exercise is shown.
    void choose(int group);
    void check();
    void next();
    // Enter: "Volgende" where it is there, else "Juist ?" where it counts.
    void confirm();
    // The answer to the end-of-series question: "Ja" stores the result with
    // its bonus once more and asks for the best results.
    void closeSeries(bool showBestResults);
    // The player leaves: the countdown ends no more exercises and a sound
    // still playing stops.
    void stop();

    // Each choice of the settings panel counts at once.
    void setLength(int length);
    void setSoundOn(bool on);
    void setCountdownOn(bool on);
    // One of the two exercise files, in place of a word list.
    void setDifficulty(ExerciseFile::Difficulty difficulty);
    // A word list in place of the exercise files. It is read whole at
    // "Starten", so nothing done to the file during a series reaches the child.
    void setList(const QString &path);
    // Practice "op maat" from the lists at listPaths, in place of a list or
    // the exercise files. The lists and the answer log are read at
    // "Starten", a list that cannot serve then passed over; the answers of
    // the series count for its next exercises.
    void setTailored(const QStringList &listPaths);

Q_SIGNALS:
    // Something the window shows has changed: the state, the exercise, the
    // choice, the answer, the counts or the countdown.
    void stateChanged();
    // "Ja" at the end of a series: the best results are to be shown.
    void bestResultsWanted();
    // A Dutch message about a file: an exercise file that cannot serve, or
    // best results that cannot be saved.
    void problem(const QString &title, const QString &text);
    // The chosen word list, or practice "op maat" for want of any list, could
    // not serve at "Starten"; the series plays the easy exercise file
    // instead, and the settings say so from now on.
    // message tells the child in a sentence without a file's details.
    void listSetAside(const QString &message);

private:
    void setState(State state);
    void reset();
    bool showExercise(const ExerciseFile::Loaded &loaded);
    void showExercise(const ExerciseLine &exercise, const QString &picturePath);
    bool startList();
    bool startExerciseFile();
    void showNextListExercise();
    bool startTailored();
    bool showNextTailoredExercise();
    // What cannot serve gives way to the easy exercise file, with a sentence for the child.
    void setAside(const QString &message);
    void answerSoundOver();
    void startCountdown();
    void restartCountdown();
    void countdownStep();
    void stopSound();
    void recordBestResult();
    // The hard file's bonus is for the hard file only; a list or practice
    // "op maat" earns the easy one.
    bool hard() const { return !m_list && !m_picker && m_settings.difficulty == ExerciseFile::Difficulty::Hard; }

    // An exercise practice "op maat" may show, and the folder of its list.
    struct TailoredExercise
    {
        ExerciseLine exercise;
        QString listFolder;
    };

    platform::Services m_services;
    QString m_applicationFolder;
    QString m_exerciseFolder;
    QString m_rightSoundFile;
    QString m_wrongSoundFile;
    const Player &m_player;
    SeriesSettings m_settings;
    Series m_series;
    ExerciseFile m_exerciseFile;
    std::optional<ExerciseList> m_list;
    ListOrder m_listOrder;
    std::vector<TailoredExercise> m_tailoredExercises;
    MasteryModel m_mastery;
    std::unique_ptr<PracticePicker> m_picker; // while a series "op maat" runs
    QString m_level;
    AnswerRecorder m_answerLog;
    BestResultsUpdater m_bestResults;
    QByteArray m_rightSound;
    QByteArray m_wrongSound;
    State m_state = State::Waiting;
    QString m_picturePath;
    QString m_gappedWord;
    QStringList m_choices;
    bool m_answerRight = false;
    platform::Timer *m_countdownTimer = nullptr;
    platform::Timer *m_soundLimit = nullptr;
};
