// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "progress/answerlog.h"
#include "progress/progressmodel.h"

#include <QWidget>

#include <future>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class SpellingPointBars;
class WeekChart;

namespace platform {
class Dialogs;
}

// The grown-ups' window: per child, the share right per spelling point as a
// bar chart, the words most often wrong and the share right per week, read
// from the answer log. Opened on its own (vindrel --voortgang), never from
// the child's screens.
class ProgressScreen : public QWidget
{
    Q_OBJECT
public:
    // More weeks than these are unreadable, and each costs time and memory:
    // the latest ones stay.
    static constexpr int MostWeeksShown = 104;

    // One reading of the log: what it teaches, and what the window says of the file.
    struct Reading
    {
        ProgressModel model;
        FileFailure failure;
        bool onlyTheNewest = false;

        static Reading of(const AnswerLog &log);
    };

    // logPath: the answer log, as the installation names it.
    ProgressScreen(platform::Dialogs &dialogs, const QString &logPath, QWidget *parent = nullptr);
    // Opens on a reading of the log that is being made elsewhere meanwhile
    // (see readInBackground), so that the window is built while the log is read.
    ProgressScreen(platform::Dialogs &dialogs, const QString &logPath, std::future<Reading> firstReading,
                   QWidget *parent = nullptr);

    // Starts reading the log at logPath and learning from it on a thread of its own.
    static std::future<Reading> readInBackground(const QString &logPath);

    const ProgressModel &model() const { return m_model; }
    QString chosenName() const;
    void chooseName(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    // Reads the log anew and shows name, or the most recent child when name
    // is no longer in it.
    void reload(const QString &name);
    void showReading(Reading reading, const QString &name);
    void showChild();
    void showWeekChart(const QString &name);
    void showWeakWords(const QString &name);
    void deleteHistory();

    platform::Dialogs &m_dialogs;
    AnswerLog m_log;
    ProgressModel m_model;

    QComboBox *m_names = nullptr;
    QPushButton *m_delete = nullptr;
    QLabel *m_empty = nullptr;
    QLabel *m_newestOnly = nullptr;
    QLabel *m_legend = nullptr;
    QWidget *m_progress = nullptr;
    QScrollArea *m_pointScroller = nullptr;
    SpellingPointBars *m_pointBars = nullptr;
    WeekChart *m_weekChart = nullptr;
    QListWidget *m_weakWords = nullptr;
};
