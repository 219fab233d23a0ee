// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/ui/progressscreen.h"

#include "platform/dialogs.h"
#include "platform/regularfile.h"
#include "progress/ui/spellingpointbars.h"
#include "progress/ui/weekchart.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The window title also heads the confirmation and warning dialogs that deleteHistory opens, so
// they read as coming from this window.
const QString WindowTitle = QStringLiteral("Vindrel – Voortgang");
const QString NameCaption = QStringLiteral("Naam:");
const QString DeleteCaption = QStringLiteral("Geschiedenis wissen...");
const QString WeekChartTitle = QStringLiteral("Juist per week");
// Appended to the week chart's title only when showWeekChart cuts the weeks down; %1 is
// MostWeeksShown.
const QString LastWeeks = QStringLiteral(" (de laatste %1 weken met antwoorden)");
const QString WeakWordsCaption = QStringLiteral("Woorden die het vaakst fout gaan:");
const QString NoWeakWords = QStringLiteral("(nog geen woorden fout)");
// Shown when the log holds no answers; %1 is the log's path with the platform's own separators.
const QString EmptyLog = QStringLiteral("Er zijn nog geen antwoorden bewaard in\n%1\n\n"
                                        "Zodra een kind oefent, verschijnt hier zijn voortgang.");
// Replaces EmptyLog when the reading failed: %1 is the path, %2 the failure's own sentences.
const QString UnreadableLog = QStringLiteral("De antwoorden kunnen niet gelezen worden uit het bestand\n%1\n\n%2");
const QString OnlyTheNewest = QStringLiteral("Het antwoordbestand is groter dan %1: hier staan alleen de nieuwste antwoorden.");
const QString DeleteQuestion = QStringLiteral("Wil je alle antwoorden van %1 wissen?\n"
                                              "Dat kan niet ongedaan gemaakt worden.");
// %1 is the path the failure names, which need not be the log's own; the window is reloaded
// afterwards whether or not the removal worked.
const QString CannotDelete = QStringLiteral("De antwoorden konden niet gewist worden uit het bestand\n%1\n\n"
                                            "%2 Er is niets gewist.");

constexpr int DefaultWidth = 900;
constexpr int DefaultHeight = 700;
constexpr int WeakWordsWidth = 340;
// Room for the week chart's labels and a line that shows its ups and downs.
constexpr int WeeksHeight = 240;
// The share of the screen's height the spelling point bars may claim.
constexpr double MostOfTheScreen = 0.55;

} // namespace

// Delegates with a default-constructed future, whose valid() is false, so the other constructor
// reads the log itself on this thread.
ProgressScreen::ProgressScreen(platform::Dialogs &dialogs, const QString &logPath, QWidget *parent)
    : ProgressScreen(dialogs, logPath, std::future<Reading>(), parent)
{
}

ProgressScreen::ProgressScreen(platform::Dialogs &dialogs, const QString &logPath, std::future<Reading> firstReading,
                               QWidget *parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_log(logPath)
{
    setObjectName(QStringLiteral("frmVoortgang"));
    setWindowTitle(WindowTitle);
    resize(DefaultWidth, DefaultHeight);
    // The controls must exist before the first reading is shown, since showReading fills the name
    // box and the labels.
    createControls();
    // get() blocks until the background reading is done and can be called only once on a future,
    // which happens here.
    if (firstReading.valid())
        showReading(firstReading.get(), QString());
    else
        reload(QString());
}

ProgressScreen::Reading ProgressScreen::Reading::of(const AnswerLog &log)
{
    // The model is built from whatever answers were read, even on failure; the failure and the
    // truncation flag travel with it so the window can explain an empty or partial view.
    AnswerLog::Contents contents = log.readContents();
    return {ProgressModel(contents.answers), std::move(contents.failure), contents.onlyTheNewest};
}

std::future<ProgressScreen::Reading> ProgressScreen::readInBackground(const QString &logPath)
{
    // std::launch::async runs the reading on a new thread; the lambda captures the path by value
    // and builds an AnswerLog of its own there.
    return std::async(std::launch::async, [logPath] { return Reading::of(AnswerLog(logPath)); });
}

void ProgressScreen::createControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *nameLabel = new QLabel(NameCaption, this);
    // The minimum contents length keeps the box wide enough for about 16 characters even while it
    // is empty.
    m_names = new QComboBox(this);
    m_names->setObjectName(QStringLiteral("cboNaam"));
    m_names->setMinimumContentsLength(16);
    nameLabel->setBuddy(m_names);
    m_delete = new QPushButton(DeleteCaption, this);
    m_delete->setObjectName(QStringLiteral("cmdWissen"));
    top->addWidget(nameLabel);
    top->addWidget(m_names);
    top->addStretch();
    top->addWidget(m_delete);
    layout->addLayout(top);

    // Hidden unless the reading was cut to the newest answers; showReading sets both its text and
    // its visibility.
    m_newestOnly = new QLabel(this);
    m_newestOnly->setObjectName(QStringLiteral("lblAlleenNieuwste"));
    m_newestOnly->setWordWrap(true);
    layout->addWidget(m_newestOnly);

    // Takes the window's stretch when there are no answers; showChild shows either this label or
    // m_progress, never both.
    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("lblLeeg"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    layout->addWidget(m_empty, 1);

    m_progress = new QWidget(this);
    auto *progressLayout = new QVBoxLayout(m_progress);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    // With more points than the window has room for, the bars scroll rather
    // than squeeze their names.
    m_pointBars = new SpellingPointBars;
    m_pointBars->setObjectName(QStringLiteral("chtSpellingpunten"));
    // The scroll area takes the bars as its widget; being resizable, it widens them with the
    // window, while their size hint decides when it must scroll.
    m_pointScroller = new QScrollArea(m_progress);
    m_pointScroller->setWidget(m_pointBars);
    m_pointScroller->setWidgetResizable(true);
    m_pointScroller->setFrameShape(QFrame::NoFrame);
    // Stretch 3 here against 2 for the bottom row splits spare height between the bars and the
    // weeks.
    progressLayout->addWidget(m_pointScroller, 3);
    m_legend = new QLabel(ProgressModel::legend(), m_progress);
    m_legend->setObjectName(QStringLiteral("lblUitleg"));
    m_legend->setWordWrap(true);
    progressLayout->addWidget(m_legend);
    // Half a text line of space keeps the legend from touching the weak words' caption beneath it.
    progressLayout->addSpacing(m_legend->fontMetrics().height() / 2);

    auto *bottom = new QHBoxLayout;
    auto *weakColumn = new QVBoxLayout;
    weakColumn->addWidget(new QLabel(WeakWordsCaption, m_progress));
    m_weakWords = new QListWidget(m_progress);
    m_weakWords->setObjectName(QStringLiteral("lstFouteWoorden"));
    // With a fixed width here, all extra width goes to the week chart, which gets stretch 1.
    m_weakWords->setFixedWidth(WeakWordsWidth);
    weakColumn->addWidget(m_weakWords);
    bottom->addLayout(weakColumn);
    m_weekChart = new WeekChart(m_progress);
    m_weekChart->setObjectName(QStringLiteral("chtWeken"));
    m_weekChart->setMinimumHeight(WeeksHeight);
    bottom->addWidget(m_weekChart, 1);
    progressLayout->addLayout(bottom, 2);
    layout->addWidget(m_progress, 1);

    // Any change of name, by the user or by chooseName, redraws the three views; showReading
    // blocks this signal while it refills the box.
    connect(m_names, &QComboBox::currentTextChanged, this, &ProgressScreen::showChild);
    connect(m_delete, &QPushButton::clicked, this, &ProgressScreen::deleteHistory);
}

QString ProgressScreen::chosenName() const
{
    return m_names->currentText();
}

void ProgressScreen::chooseName(const QString &name)
{
    // findText gives -1 for a name not in the box, and index -1 leaves no item chosen.
    m_names->setCurrentIndex(m_names->findText(name, Qt::MatchExactly));
}

void ProgressScreen::reload(const QString &name)
{
    // Reads on the calling thread, so the window waits for the whole log.
    showReading(Reading::of(m_log), name);
}

void ProgressScreen::showReading(Reading reading, const QString &name)
{
    m_model = std::move(reading.model);
    // The blocker keeps currentTextChanged from running showChild at each step of the refill;
    // showChild runs once at the end instead.
    const QSignalBlocker quiet(m_names);
    m_names->clear();
    m_names->addItems(m_model.names());
    // Example: after a child's history is deleted, its name is gone from the box, so the child who
    // played most recently is shown instead.
    const QString shown = m_names->findText(name, Qt::MatchExactly) >= 0 ? name : m_model.lastName();
    m_names->setCurrentIndex(m_names->findText(shown, Qt::MatchExactly));
    const QString path = QDir::toNativeSeparators(m_log.path());
    // The text is set even when there are answers; it is only seen while m_empty is visible.
    m_empty->setText(reading.failure.failed() ? UnreadableLog.arg(path, reading.failure.sentences()) : EmptyLog.arg(path));
    // The size named is AnswerLog::LargestReadBytes, the limit past which only the newest answers
    // are read.
    m_newestOnly->setText(OnlyTheNewest.arg(platform::shownSize(AnswerLog::LargestReadBytes)));
    m_newestOnly->setVisible(reading.onlyTheNewest);
    showChild();
}

void ProgressScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // How many lines the legend takes depends on the window's width, which it
    // spans; as its least height, they make the window grow rather than the
    // legend cover the bars' scale.
    const QMargins margins = layout()->contentsMargins();
    // heightForWidth gives the height the wrapped legend needs at the window's inner width; e.g. a
    // 900-pixel window with margins of 9 on each side measures it at 882.
    m_legend->setMinimumHeight(m_legend->heightForWidth(event->size().width() - margins.left() - margins.right()));
}

void ProgressScreen::showChild()
{
    const QString name = chosenName();
    // With no answers in the log, the name box and delete button are disabled and only the
    // empty-log text shows.
    const bool any = m_model.hasAnswers();
    m_empty->setVisible(!any);
    m_progress->setVisible(any);
    m_names->setEnabled(any);
    m_delete->setEnabled(any);
    m_pointBars->setPoints(m_model.pointShares(name));
    // Every point at a glance where the screen allows it; the window grows to
    // that, and on a small screen the bars scroll.
    const int screenHeight = screen() ? screen()->availableGeometry().height() : DefaultHeight;
    // Example: bars asking 900 pixels on a 1000-pixel screen get 550 as least height and scroll;
    // bars asking 300 get all 300.
    m_pointScroller->setMinimumHeight(std::min(m_pointBars->sizeHint().height(), int(screenHeight * MostOfTheScreen)));
    showWeekChart(name);
    showWeakWords(name);
}

void ProgressScreen::showWeekChart(const QString &name)
{
    QList<ProgressModel::WeekShare> weeks = m_model.weekShares(name);
    QString title = WeekChartTitle;
    // Example: 130 weeks with answers become the newest 104, and the title says so.
    if (weeks.size() > MostWeeksShown) {
        weeks = weeks.last(MostWeeksShown);
        title += LastWeeks.arg(MostWeeksShown);
    }
    m_weekChart->setWeeks(weeks, title);
}

void ProgressScreen::showWeakWords(const QString &name)
{
    m_weakWords->clear();
    for (const ProgressModel::WordMistakes &word : m_model.weakWords(name))
        m_weakWords->addItem(word.text());
    // The placeholder is added only when the log has answers, so an empty log leaves the list
    // empty rather than saying no words went wrong.
    if (m_weakWords->count() == 0 && m_model.hasAnswers())
        m_weakWords->addItem(NoWeakWords);
}

void ProgressScreen::deleteHistory()
{
    const QString name = chosenName();
    // A null name asks nothing; otherwise nothing is removed unless the grown-up confirms in the
    // dialog.
    if (name.isNull() || !m_dialogs.confirmDeletion(this, WindowTitle, DeleteQuestion.arg(name)))
        return;
    FileFailure failure;
    // removeName fills failure with the path and reason when it fails; a warning is shown, then
    // the log is reread either way.
    if (!m_log.removeName(name, &failure))
        m_dialogs.warn(this, WindowTitle, CannotDelete.arg(QDir::toNativeSeparators(failure.path), failure.sentences()));
    // An empty name makes showReading choose the most recent remaining player, since the deleted
    // child is no longer in the log.
    reload(QString());
}
