// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "design/designzoom.h"
#include "exercise/listchoice.h"
#include "exercise/seriescontroller.h"
#include "platform/installation.h"
#include "screens/marquee.h"
#include "wordlist/wordlistshelf.h"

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
// controller says, each time it says something changed.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    MainWindow(const platform::Services &services, const platform::Installation &installation, const Player &player,
               MusicPlayer *music, design::FixedZoom zoom, QWidget *parent = nullptr);

    const SeriesController &controller() const { return *m_controller; }
    QString titleText() const { return m_marquee.text(); }
    // The help windows open now.
    QList<HelpWindow *> helpWindows() const;

Q_SIGNALS:
    // The player leaves, by AFSLUITEN or because the window system closed the
    // window: the goodbye screen is due.
    void leaving();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void connectControls();
    // A menu icon does what it is for only while the child's input counts.
    void connectIcon(design::Picture *icon, void (MainWindow::*action)());

    void loadWindow();
    void showState();
    void showExercise();
    void showChoice();
    void showTally();
    void askAboutTheBestResults();
    void showProblem(const QString &title, const QString &text);
    // Buttons among the controls are enabled exactly while they are shown.
    void setShown(const QList<QWidget *> &controls, bool shown);
    void marqueeStep();

    void openInformation();
    void openScores();
    void openHelp();
    void openSettings();
    // What the settings panel chose, for the series and for the next start.
    void chooseList(const QString &path);
    void chooseTailored();
    void chooseDifficulty(ExerciseFile::Difficulty difficulty);
    void setListAside(const QString &message);
    void openMusicPanel();
    void toggleMusic();
    void leaveProgram();

    QWidget *messageParent();

    platform::Services m_services;
    platform::Installation m_installation;
    design::FixedZoom m_zoom;
    MusicPlayer *m_music;
    SeriesController *m_controller;
    ListChoice m_listChoice;
    // Kept for the window's life: opening the settings checks again only
    // the lists that changed.
    wordlistshelf::Shelf m_shelf;
    Marquee m_marquee;
    bool m_leaving = false;
    QPointer<BestResultsScreen> m_scores;
    // What the window showed last, to tell what is new.
    SeriesController::State m_shownState = SeriesController::State::Waiting;
    int m_shownChoice = 0;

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
