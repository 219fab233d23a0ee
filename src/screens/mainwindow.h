// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/seriescontroller.h"
#include "screens/marquee.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class BestResultsScreen;
class HelpWindow;
class MusicPlayer;
class MusicPanel;
class Player;
class SettingsPanel;

namespace design {
class Button;
class Label;
class Picture;
}
namespace platform {
class Timer;
}

// The main window: the exercise, the scores, the settings and music panels,
// the menu bar and the title marquee. It exists once, from the start-up step
// until the player leaves. The series itself runs in its SeriesController;
// the window passes the child's clicks and keys on and shows what the
// controller says.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    MainWindow(const platform::Services &services, Player &player, MusicPlayer *music, QWidget *parent = nullptr);
    ~MainWindow() override;

    // What the window shows.
    enum class State { Waiting, Choosing, Answered };
    State state() const;

    QString titleText() const { return m_marquee.text(); }
    // The help windows open now.
    QList<HelpWindow *> helpWindows() const { return m_helpWindows; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void connectControls();
    void connectController();

    void loadWindow();
    void showWaiting();
    void showExercise(const QString &picturePath, const QString &gappedWord, const QStringList &choices);
    void showChoice(int group);
    void showAnswer(bool right, const QString &word);
    void showAnswerFeedback();
    void showTally(const SeriesController::Tally &tally);
    void showCountdown(int secondsLeft, const QString &caption);
    void askAboutTheBestResults(const QString &title, const QString &question);
    void showProblem(const QString &title, const QString &text);
    // Buttons among the controls are enabled exactly while they are shown.
    void setShown(const QList<QWidget *> &controls, bool shown);
    void resetChoiceHighlight();
    void marqueeStep();

    void openInformation();
    void openScores();
    void openHelp();
    void openMusicPanel();
    void leaveProgram();

    QWidget *messageParent();

    platform::Services m_services;
    const Player &m_player;
    MusicPlayer *m_music;
    SeriesController *m_controller;
    Marquee m_marquee;
    bool m_leaving = false;
    QList<HelpWindow *> m_helpWindows;
    QPointer<BestResultsScreen> m_scores;

    platform::Timer *m_titleTimer = nullptr;

    // Controls shown and hidden together.
    QList<QWidget *> m_exerciseControls;
    QList<QWidget *> m_choiceControls;
    QList<QWidget *> m_answerControls;
    QList<QWidget *> m_countdownLine;

    design::Label *m_gappedWord = nullptr;
    design::Picture *m_exercisePicture = nullptr;
    design::Button *m_start = nullptr;
    design::Label *m_choices[3] = {};
    design::Button *m_next = nullptr;
    design::Label *m_seconds = nullptr;
    design::Label *m_timeAfter = nullptr;
    design::Label *m_score = nullptr;
    design::Label *m_scoreWithBonus = nullptr;
    design::Label *m_answered = nullptr;
    design::Label *m_rightCount = nullptr;
    design::Label *m_rightCaption = nullptr;
    design::Label *m_wrongCount = nullptr;
    design::Label *m_wrongCaption = nullptr;
    design::Picture *m_face = nullptr;
    design::Picture *m_happyFace = nullptr;
    design::Picture *m_sadFace = nullptr;
    design::Label *m_wholeWord = nullptr;
    design::Button *m_check = nullptr;
    design::Picture *m_bigPicture = nullptr;

    design::Picture *m_infoIcon = nullptr;
    design::Picture *m_musicIcon = nullptr;
    design::Picture *m_musicChoiceIcon = nullptr;
    design::Picture *m_helpIcon = nullptr;
    design::Picture *m_scoresIcon = nullptr;
    design::Picture *m_settingsIcon = nullptr;
    design::Picture *m_leaveIcon = nullptr;

    SettingsPanel *m_settings = nullptr;
    MusicPanel *m_musicPanel = nullptr;
};
