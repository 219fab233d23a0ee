#pragma once

#include "exercise/exercisefile.h"
#include "exercise/series.h"
#include "platform/services.h"
#include "scores/answerrecorder.h"
#include "screens/marquee.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QWidget>

class HelpWindow;
class Player;
class MusicPlayer;
class MusicPanel;
class SettingsPanel;

namespace design {
class Button;
class Label;
class Picture;
class Shape;
}
namespace platform {
class Timer;
}

// The main window: the exercise, the scores, the settings and music panels,
// the menu bar and the title marquee. It exists once, from the start-up step
// until the player leaves.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    MainWindow(const platform::Services &services, Player &player, MusicPlayer *music, QWidget *parent = nullptr);

    enum class State { Waiting, Choosing, Answered };
    State state() const;

    const Series &series() const { return m_series; }
    const ExerciseFile &exerciseFile() const { return m_exerciseFile; }
    QString titleText() const { return m_marquee.text(); }
    int soundOn() const { return m_soundOn; }
    QList<HelpWindow *> helpWindows() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void connectControls();

    // The window's load procedure: also run, in full, when the settings close.
    void loadWindow();
    void resetSeries();
    void resetChoiceHighlight();
    // Shows the exercise read, or says what is wrong with the file; false
    // when there is no exercise to show.
    bool loadExercise(const ExerciseFile::Loaded &loaded);
    void checkAnswer();
    void recordBestResult();

    void startSeries();
    void chooseGroup(int group);
    void nextExercise();
    void countdownStep();
    void marqueeStep();
    void backToWaiting();

    void showCounts();
    void showScore();
    void restartCountdown();
    void setExerciseVisible(bool visible);
    void setChoicesVisible(bool visible);

    void openInformation();
    void openScores();
    void openHelp();
    void openMusicPanel();
    void leaveProgram();

    QWidget *messageParent();

    platform::Services m_services;
    Player &m_player;
    MusicPlayer *m_music;
    Series m_series;
    ExerciseFile m_exerciseFile;
    Marquee m_marquee;
    int m_soundOn = 1;
    QByteArray m_rightSound;
    QByteArray m_wrongSound;
    bool m_leaving = false;
    QList<QPointer<HelpWindow>> m_helpWindows;
    AnswerRecorder m_answerLog;

    platform::Timer *m_titleTimer = nullptr;
    platform::Timer *m_countdownTimer = nullptr;

    design::Label *m_instruction = nullptr;
    design::Label *m_instruction2 = nullptr;
    design::Label *m_gappedWord = nullptr;
    design::Picture *m_exercisePicture = nullptr;
    design::Button *m_start = nullptr;
    design::Shape *m_ovals[3] = {};
    design::Label *m_choices[3] = {};
    design::Button *m_next = nullptr;
    design::Label *m_timeBefore = nullptr;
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
    design::Label *m_answerCaption = nullptr;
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
