// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/exercisefile.h"
#include "progress/answerlog.h"

#include <QString>
#include <QStringList>

// What the settings panel chooses. Every start begins with these values, but
// for a word list a grown-up chose, which is remembered.
struct SeriesSettings
{
    int length = 10; // exercises in a series: 10 or 20
    bool soundOn = true;
    bool countdownOn = true;
    ExerciseFile::Difficulty difficulty = ExerciseFile::Difficulty::Easy;
    // A word list played instead of the exercise file of the difficulty;
    // empty for none.
    QString listPath;
    // Practice "op maat": each exercise drawn from the lists given, aimed at
    // what the child still misses; in place of a list or a file.
    bool tailored = false;
    QStringList tailoredLists; // their paths

    // Practice "op maat" as the settings offer it and the answer log names it.
    static inline const QString TailoredName = QStringLiteral("op maat");
};

// The state of one series of exercises: choice, counts, score, countdown and
// series length. The main window shows it and passes the child's clicks on.
class Series
{
public:
    static constexpr int CountdownSeconds = AnswerRecord::TimeLimitSeconds;
    static constexpr int EasyBonus = 3;
    static constexpr int HardBonus = 7;

    // Counts and score back to 0, the countdown back to 10.
    void reset();

    // The series length as the settings hold it: "10" or "20".
    QString lengthText() const { return m_lengthText; }
    void setLengthText(const QString &text) { m_lengthText = text; }

    // The exercise on screen: its whole word and its right letter group, 1 to 3.
    void setExercise(const QString &word, int rightGroup);
    QString word() const { return m_word; }

    // The chosen letter group: 1, 2 or 3, or 0 for none.
    int choice() const { return m_choice; }
    void choose(int group) { m_choice = group; }
    void clearChoice() { m_choice = 0; }

    // Judges the choice against the right letter group and counts the answer
    // as right or wrong. No choice is wrong.
    bool judge();

    // Counts the exercise as answered; true when that was the last one of the
    // series. The series length is compared as text, so a length lowered below
    // the answers given lets the series run on.
    bool countAnswered();

    // Adds the end-of-series bonus when more than half of the series was right.
    // Returns the bonus added, 0 when none.
    int addBonus(bool hard);

    int score() const { return m_score; }                           // with the bonus once it is added
    int scoreWithoutBonus() const { return m_score - m_bonusAdded; }
    int rightCount() const { return m_rightCount; }
    int wrongCount() const { return m_wrongCount; }
    int answeredCount() const { return m_answeredCount; }

    void restartCountdown() { m_secondsLeft = CountdownSeconds; }
    // One second less; true when the time has run out.
    bool countdownStep();
    int secondsLeft() const { return m_secondsLeft; }

    // The words that follow the numbers on the main window.
    QString rightCaption() const;
    QString wrongCaption() const;
    QString secondsCaption() const;

private:
    QString m_lengthText = QStringLiteral("10");
    QString m_word;
    int m_rightGroup = 0;
    int m_choice = 0;
    int m_score = 0;
    int m_bonusAdded = 0;
    int m_rightCount = 0;
    int m_wrongCount = 0;
    int m_answeredCount = 0;
    qint16 m_secondsLeft = CountdownSeconds;
};
