// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/exercisefile.h"
#include "exercise/series.h"
#include "platform/services.h"
#include "progress/answerrecorder.h"
#include "scores/bestresults.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

class Player;

namespace platform {
class Timer;
}

// Runs the series of exercises of the main window without touching a
// widget: "Starten", the choice, "Juist ?", "Volgende", the countdown, the
// sounds, the answer log, the best results and the end of a series. It says
// what happened through its signals; the window shows it.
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
        Answered, // the answer is shown, "Volgende" waits
        Ending,   // the last answer is shown, the end-of-series question waits
    };

    // The countdown timer, tmrTijd, is made on services.clock.
    SeriesController(const platform::Services &services, const Player &player, QObject *parent = nullptr);

    State state() const { return m_state; }
    const Series &series() const { return m_series; }
    const ExerciseFile &exerciseFile() const { return m_exerciseFile; }
    const SeriesSettings &settings() const { return m_settings; }

    // The window's load procedure, run at its start and whenever the settings
    // close: the sounds are read again and a fresh series waits for "Starten".
    void load();

    void start();
    // group 1 to 3; counts only while an exercise is shown.
    void choose(int group);
    void check();
    void next();
    // The answer to the end-of-series question: "Ja" stores the result with
    // its bonus once more and asks for the best results.
    void closeSeries(bool showBestResults);
    // The player leaves: the countdown ends no more exercises.
    void stop();

    // Each choice of the settings panel counts at once.
    void setLength(int length);
    void setSoundOn(bool on);
    void setCountdownOn(bool on);
    void setDifficulty(ExerciseFile::Difficulty difficulty);

Q_SIGNALS:
    // A fresh series waits for "Starten".
    void seriesReset();
    void exerciseReady(const QString &picturePath, const QString &gappedWord, const QStringList &choices);
    void choiceChanged(int group);
    // Before the answer's sound: right or wrong, and the whole word.
    void answered(bool right, const QString &word);
    // After the answer's sound, or at once when the sound is off.
    void answerSoundOver();
    // The series goes on: "Volgende".
    void nextAllowed();
    void tallyChanged(const SeriesController::Tally &tally);
    void countdownChanged(int secondsLeft, const QString &caption);
    // The last answer of the series is shown; closeSeries takes the answer.
    void seriesEnded(const QString &title, const QString &question);
    void bestResultsWanted();
    // A Dutch message about a file: an exercise file that cannot serve, or
    // best results that cannot be saved.
    void problem(const QString &title, const QString &text);

private:
    void reset();
    bool showExercise(const ExerciseFile::Loaded &loaded);
    void startCountdown();
    void restartCountdown();
    void countdownStep();
    void recordBestResult();
    bool hard() const { return m_settings.difficulty == ExerciseFile::Difficulty::Hard; }
    Tally tally() const;

    platform::Services m_services;
    const Player &m_player;
    SeriesSettings m_settings;
    Series m_series;
    ExerciseFile m_exerciseFile;
    AnswerRecorder m_answerLog;
    BestResultsUpdater m_bestResults;
    QByteArray m_rightSound;
    QByteArray m_wrongSound;
    State m_state = State::Waiting;
    platform::Timer *m_countdownTimer = nullptr;
};
