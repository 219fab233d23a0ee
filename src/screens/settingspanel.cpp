// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "screens/settingspanel.h"

#include "design/designwidgets.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStandardItemModel>

using platform::twipsRect;

namespace {

using namespace design::colours;

// Only these two lengths are offered; any stored length other than LongSeries marks the
// ten-exercise button at start.
constexpr int ShortSeries = 10;
constexpr int LongSeries = 20;

// The first line of the list chooser, for no list.
const QString NoList = QStringLiteral("(geen lijst)");

// Makes a radio button or check box of the given type as a child of frame, so the frame owns it,
// then names it, places it in box and colours it red on pale yellow.
template <typename Button> Button *settingsButton(const QString &name, const QString &text, const QRect &box, QWidget *frame)
{
    auto *button = new Button(text, frame);
    button->setObjectName(name);
    button->setGeometry(box);
    button->setFont(design::arial(15.75));
    design::setTextColour(button, Red);
    design::setFill(button, PaleYellow);
    return button;
}

} // namespace

// Builds every widget once and hidden, with the window as parent of the frames and of this object;
// options start from settings, each click becomes a signal, and show() fills the list chooser
// later.
SettingsPanel::SettingsPanel(const SeriesSettings &settings, QWidget *window)
    : QObject(window)
{
    const QFont frameFont = design::arial(14.25, false);
    // All five frames share one font and start hidden; show() and close() then show and hide them
    // together.
    auto frame = [&](const char *name, const char *caption, const QRect &box) {
        auto *panel
            = new design::Frame(QLatin1String(name), QString::fromUtf8(caption), box, frameFont, PaleYellow, DarkBlue, window);
        panel->hide();
        return panel;
    };
    // Listed in the order they are shown and hidden: fraInstellen, 2, 3, 4,
    // then the lists beside the difficulty, where the exercise stands during
    // a series.
    m_frames[0] = frame("fraInstellen", "aantal oefeningen :", twipsRect(2040, 4200, 3495, 855));
    m_frames[1] = frame("fraInstellen2", "geluiden ?", twipsRect(2040, 5040, 3495, 855));
    m_frames[2] = frame("fraInstellen3", "oplossen binnen de tijd ?", CountdownFrameBox);
    m_frames[3] = frame("fraInstellen4", "hoe wil je oefenen ?", twipsRect(2040, 2760, 3495, 1455));
    m_frames[4] = frame("fraLijsten", "of met een woordenlijst :", ListFrameBox);

    auto *length10 = settingsButton<QRadioButton>(QStringLiteral("optAantal(0)"), QString::number(ShortSeries),
                                                  twipsRect(240, 480, 855, 255), m_frames[0]);
    auto *length20 = settingsButton<QRadioButton>(QStringLiteral("optAantal(1)"), QString::number(LongSeries),
                                                  twipsRect(1560, 480, 855, 255), m_frames[0]);
    (settings.length == LongSeries ? length20 : length10)->setChecked(true);
    auto *soundCheck = settingsButton<QCheckBox>(QStringLiteral("chkGeluid"), QStringLiteral("aan / uit"),
                                                 twipsRect(240, 480, 2535, 255), m_frames[1]);
    soundCheck->setChecked(settings.soundOn);
    auto *timeCheck = settingsButton<QCheckBox>(QStringLiteral("chkTijd"), QStringLiteral("10 seconden"),
                                                twipsRect(240, 360, 2535, 420), m_frames[2]);
    timeCheck->setChecked(settings.countdownOn);
    auto *closeButton = new design::Button(QStringLiteral("cmdInstellen"), QStringLiteral("Sluiten"), CloseButtonBox,
                                           design::arial(15.75, false), Green, m_frames[2]);
    m_easy = settingsButton<QRadioButton>(QStringLiteral("opt1"), QStringLiteral("gemakkelijk"), twipsRect(240, 480, 2775, 375),
                                          m_frames[3]);
    m_hard = settingsButton<QRadioButton>(QStringLiteral("opt2"), QStringLiteral("moeilijk"), twipsRect(240, 960, 2775, 375),
                                          m_frames[3]);
    // The difficulty is kept apart from the buttons, because markDifficulty(false) unmarks both
    // while the choice must still be known for backToDifficulty().
    m_difficulty = settings.difficulty;
    markDifficulty(true);

    // The chooser stays empty until show() fills it with the current lists.
    m_lists = new QComboBox(m_frames[4]);
    m_lists->setObjectName(QStringLiteral("cboLijst"));
    // Its own model, so that lines can be shown but not chosen.
    m_listItems = new QStandardItemModel(m_lists);
    m_lists->setModel(m_listItems);
    m_lists->setGeometry(ListChooserBox);
    m_lists->setFont(design::arial(12, false));
    m_tailored = new QCheckBox(QStringLiteral("op maat, uit alle lijsten"), m_frames[4]);
    m_tailored->setObjectName(QStringLiteral("chkOpMaat"));
    m_tailored->setGeometry(TailoredBox);
    m_tailored->setFont(design::arial(12, false));
    design::setTextColour(m_tailored, Red);
    design::setFill(m_tailored, PaleYellow);
    m_listProblems = new QLabel(m_frames[4]);
    m_listProblems->setObjectName(QStringLiteral("lblLijstFout"));
    m_listProblems->setGeometry(twipsRect(240, 1440, 4200, 900));
    m_listProblems->setFont(design::arial(9, false));
    m_listProblems->setWordWrap(true);
    m_listProblems->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    design::setTextColour(m_listProblems, DarkRed);

    // The length buttons emit the fixed number they stand for, not their checked state.
    connect(length10, &QRadioButton::clicked, this, [this] { Q_EMIT lengthChosen(ShortSeries); });
    connect(length20, &QRadioButton::clicked, this, [this] { Q_EMIT lengthChosen(LongSeries); });
    connect(soundCheck, &QCheckBox::clicked, this, &SettingsPanel::soundChosen);
    connect(timeCheck, &QCheckBox::clicked, this, &SettingsPanel::countdownChosen);
    for (QRadioButton *button : {m_easy, m_hard}) {
        connect(button, &QRadioButton::clicked, this, [this, button] {
            m_lists->setCurrentIndex(0);
            m_tailored->setChecked(false);
            m_difficulty = button == m_hard ? ExerciseFile::Difficulty::Hard : ExerciseFile::Difficulty::Easy;
            markDifficulty(true);
            Q_EMIT difficultyChosen(m_difficulty);
        });
    }
    // QComboBox emits activated only on a user's choice, not when code calls setCurrentIndex, so
    // show() and chooseTailored() can move the chooser without emitting listChosen.
    connect(m_lists, &QComboBox::activated, this, &SettingsPanel::chooseList);
    connect(m_tailored, &QCheckBox::clicked, this, &SettingsPanel::chooseTailored);
    connect(closeButton, &QPushButton::clicked, this, &SettingsPanel::close);
}

void SettingsPanel::show(const QList<wordlistshelf::Entry> &lists, const QString &chosenList, bool tailored)
{
    m_lists->clear();
    m_lists->addItem(NoList);
    QStringList problems;
    for (const wordlistshelf::Entry &list : lists) {
        m_lists->addItem(list.name, list.path);
        if (!list.problem.isEmpty()) {
            // Shown, so the grown-up sees it is there, but not to be chosen.
            m_listItems->item(m_lists->count() - 1)->setEnabled(false);
            m_lists->setItemData(m_lists->count() - 1, list.problem, Qt::ToolTipRole);
            problems.append(list.problem);
        }
    }
    const int chosen = chosenList.isEmpty() ? -1 : m_lists->findData(chosenList);
    m_lists->setCurrentIndex(std::max(chosen, 0));
    // Whether "op maat" can be used depends on all lists together; when it cannot, the box is
    // disabled, the reason goes in its tooltip, and it is unticked even if tailored was asked.
    const QString tailoredProblem = wordlistshelf::tailoredProblem(lists);
    m_tailored->setEnabled(tailoredProblem.isEmpty());
    m_tailored->setToolTip(tailoredProblem);
    m_tailored->setChecked(tailored && tailoredProblem.isEmpty());
    // The difficulty is marked only when neither a list (index above 0) nor "op maat" is in force.
    markDifficulty(chosen <= 0 && !m_tailored->isChecked());
    // A list remembered from an earlier "op maat" is dropped, so unticking the box after this
    // returns to the difficulty unless it is ticked anew.
    m_listBeforeTailored.clear();
    if (!tailoredProblem.isEmpty())
        problems.append(tailoredProblem);
    // The problems of single lists, then that of "op maat", are joined with spaces into one
    // wrapping label; no problems empty it.
    m_listProblems->setText(problems.join(QLatin1Char(' ')));
    for (design::Frame *frame : m_frames)
        frame->show();
}

// Disabling a frame disables every widget in it, "Sluiten" included.
void SettingsPanel::setEnabled(bool enabled)
{
    for (design::Frame *frame : m_frames)
        frame->setEnabled(enabled);
}

void SettingsPanel::chooseList(int index)
{
    const QString path = m_lists->itemData(index).toString();
    if (path.isEmpty()) {
        // "(geen lijst)" while "op maat" is ticked changes nothing.
        if (!m_tailored->isChecked())
            backToDifficulty();
        return;
    }
    // A real list replaces both "op maat" and the difficulty, and the list remembered for
    // unticking no longer applies.
    m_tailored->setChecked(false);
    m_listBeforeTailored.clear();
    markDifficulty(false);
    Q_EMIT listChosen(path);
}

void SettingsPanel::chooseTailored(bool on)
{
    if (on) {
        m_listBeforeTailored = m_lists->currentData().toString();
        m_lists->setCurrentIndex(0);
        markDifficulty(false);
        Q_EMIT tailoredChosen();
        return;
    }
    // Trying "op maat" and leaving it again brings back the list it replaced,
    // unless that list cannot be chosen.
    const int before = m_listBeforeTailored.isEmpty() ? -1 : m_lists->findData(m_listBeforeTailored);
    m_listBeforeTailored.clear();
    if (before > 0 && m_listItems->item(before)->isEnabled()) {
        m_lists->setCurrentIndex(before);
        // setCurrentIndex emits no activated, so chooseList is called directly to untick, unmark
        // and emit listChosen.
        chooseList(before);
        return;
    }
    backToDifficulty();
}

// Marks the remembered difficulty and emits it again, so listeners get it back as the current
// choice.
void SettingsPanel::backToDifficulty()
{
    markDifficulty(true);
    Q_EMIT difficultyChosen(m_difficulty);
}

void SettingsPanel::markDifficulty(bool marked)
{
    // Exclusive buttons cannot all be unmarked; they are, for a moment, not exclusive.
    for (QRadioButton *button : {m_easy, m_hard}) {
        button->setAutoExclusive(false);
        // When marked, m_hard is checked only for Hard and m_easy only otherwise; e.g. Easy checks
        // m_easy and clears m_hard, and unmarked clears both.
        button->setChecked(marked && (button == m_hard) == (m_difficulty == ExerciseFile::Difficulty::Hard));
        button->setAutoExclusive(true);
    }
}

// Hides all five frames, then emits closed; every option was already emitted as it changed.
void SettingsPanel::close()
{
    for (design::Frame *frame : m_frames)
        frame->hide();
    Q_EMIT closed();
}
