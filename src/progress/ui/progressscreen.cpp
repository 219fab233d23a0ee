// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/ui/progressscreen.h"

#include "platform/dialogs.h"
#include "platform/regularfile.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QSet>
#include <QValueAxis>
#include <QVBoxLayout>

#include <array>
#include <numeric>
#include <vector>

namespace {

const QString WindowTitle = QStringLiteral("Vindrel – Voortgang");
const QString NameCaption = QStringLiteral("Naam:");
const QString DeleteCaption = QStringLiteral("Geschiedenis wissen...");
const QString PointChartTitle = QStringLiteral("Juist per spellingpunt (laatste %1 antwoorden per punt)");
// The share stands under the bar too: a bar of nothing right cannot be seen.
// Axis labels are rich text.
const QString PointLabel = QStringLiteral("%1<br>%2 % van %3");
const QString NoSpellingPoint = QStringLiteral("zonder spellingpunt");
const QString WeekChartTitle = QStringLiteral("Juist per week");
const QString LastWeeks = QStringLiteral(" (de laatste %1 weken met antwoorden)");
const QString WeekLabel = QStringLiteral("week %1");
const QString WeekOfYearLabel = QStringLiteral("week %1<br>%2");
const QString ShareAxisTitle = QStringLiteral("% juist");
const QString WeakWordsCaption = QStringLiteral("Woorden die het vaakst fout gaan:");
const QString WeakWordLine = QStringLiteral("%1 – %2 van de %3 keer fout");
const QString NoWeakWords = QStringLiteral("(nog geen woorden fout)");
const QString MostAnsweredPoints = QStringLiteral("; de %1 van de %2 spellingpunten met de meeste antwoorden");
const QString EmptyLog = QStringLiteral("Er zijn nog geen antwoorden bewaard in\n%1\n\n"
                                        "Zodra een kind oefent, verschijnt hier zijn voortgang.");
const QString UnreadableLog = QStringLiteral("De antwoorden kunnen niet gelezen worden uit het bestand\n%1\n\n%2");
const QString OnlyTheNewest = QStringLiteral("Het antwoordbestand is groter dan %1: hier staan alleen de nieuwste antwoorden.");
const QString DeleteQuestion = QStringLiteral("Wil je alle antwoorden van %1 wissen?\n"
                                              "Dat kan niet ongedaan gemaakt worden.");
const QString CannotDelete = QStringLiteral("De antwoorden konden niet gewist worden uit het bestand\n%1\n\n"
                                            "%2 Er is niets gewist.");

constexpr int PercentFull = 100;
constexpr int DefaultWidth = 900;
constexpr int DefaultHeight = 700;
constexpr int WeakWordsWidth = 280;

// From red for nothing right to green for all right, in steps of a tenth.
// Every bar of a step is one bar set's: a bar set has one colour, and each
// bar set holds a value, maybe 0, in every column.
constexpr int ColourSteps = 10;

int colourStep(double share)
{
    return qRound(share * ColourSteps);
}

QColor stepColour(int step)
{
    constexpr double Green = 120.0 / 360.0;
    return QColor::fromHsvF(float(double(step) / ColourSteps * Green), 0.75f, 0.85f);
}

// Puts the series on the chart with one labelled category per column below
// and the share right, in per cent, at the side.
void addWithAxes(QChart *chart, QAbstractSeries *series, const QStringList &columnLabels)
{
    chart->addSeries(series);
    auto *categories = new QBarCategoryAxis;
    categories->append(columnLabels);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto *share = new QValueAxis;
    share->setRange(0, PercentFull);
    share->setLabelFormat(QStringLiteral("%d"));
    share->setTitleText(ShareAxisTitle);
    chart->addAxis(share, Qt::AlignLeft);
    series->attachAxis(share);
}

QChart *replaceChart(QChartView *view, const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
    return chart;
}

} // namespace

ProgressScreen::ProgressScreen(platform::Dialogs &dialogs, const QString &logPath, QWidget *parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_log(logPath)
{
    setObjectName(QStringLiteral("frmVoortgang"));
    setWindowTitle(WindowTitle);
    resize(DefaultWidth, DefaultHeight);
    createControls();
    reload(QString());
}

void ProgressScreen::createControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *nameLabel = new QLabel(NameCaption, this);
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

    m_newestOnly = new QLabel(this);
    m_newestOnly->setObjectName(QStringLiteral("lblAlleenNieuwste"));
    m_newestOnly->setWordWrap(true);
    layout->addWidget(m_newestOnly);

    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("lblLeeg"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    layout->addWidget(m_empty, 1);

    m_progress = new QWidget(this);
    auto *progressLayout = new QVBoxLayout(m_progress);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_pointChart = new QChartView(m_progress);
    m_pointChart->setObjectName(QStringLiteral("chtSpellingpunten"));
    m_pointChart->setRenderHint(QPainter::Antialiasing);
    progressLayout->addWidget(m_pointChart, 3);

    auto *bottom = new QHBoxLayout;
    auto *weakColumn = new QVBoxLayout;
    weakColumn->addWidget(new QLabel(WeakWordsCaption, m_progress));
    m_weakWords = new QListWidget(m_progress);
    m_weakWords->setObjectName(QStringLiteral("lstFouteWoorden"));
    m_weakWords->setFixedWidth(WeakWordsWidth);
    weakColumn->addWidget(m_weakWords);
    bottom->addLayout(weakColumn);
    m_weekChart = new QChartView(m_progress);
    m_weekChart->setObjectName(QStringLiteral("chtWeken"));
    m_weekChart->setRenderHint(QPainter::Antialiasing);
    bottom->addWidget(m_weekChart, 1);
    progressLayout->addLayout(bottom, 2);
    layout->addWidget(m_progress, 1);

    connect(m_names, &QComboBox::currentTextChanged, this, &ProgressScreen::showChild);
    connect(m_delete, &QPushButton::clicked, this, &ProgressScreen::deleteHistory);
}

QString ProgressScreen::chosenName() const
{
    return m_names->currentText();
}

void ProgressScreen::chooseName(const QString &name)
{
    m_names->setCurrentIndex(m_names->findText(name, Qt::MatchExactly));
}

void ProgressScreen::reload(const QString &name)
{
    const AnswerLog::Contents contents = m_log.readContents();
    m_model = ProgressModel(contents.answers);
    const QSignalBlocker quiet(m_names);
    m_names->clear();
    m_names->addItems(m_model.names());
    const QString shown = m_names->findText(name, Qt::MatchExactly) >= 0 ? name : m_model.lastName();
    m_names->setCurrentIndex(m_names->findText(shown, Qt::MatchExactly));
    const QString path = QDir::toNativeSeparators(m_log.path());
    m_empty->setText(contents.failure.failed() ? UnreadableLog.arg(path, contents.failure.sentences()) : EmptyLog.arg(path));
    m_newestOnly->setText(OnlyTheNewest.arg(platform::shownSize(AnswerLog::LargestReadBytes)));
    m_newestOnly->setVisible(contents.onlyTheNewest);
    showChild();
}

void ProgressScreen::showChild()
{
    const QString name = chosenName();
    const bool any = !m_model.isEmpty();
    m_empty->setVisible(!any);
    m_progress->setVisible(any);
    m_names->setEnabled(any);
    m_delete->setEnabled(any);
    showPointChart(name);
    showWeekChart(name);
    showWeakWords(name);
}

void ProgressScreen::showPointChart(const QString &name)
{
    QList<ProgressModel::PointShare> points = m_model.pointShares(name);
    QString title = PointChartTitle.arg(ProgressModel::RecentAnswers);
    // A chart of more columns than this is unreadable, and costs time and
    // memory for each one: the points the child answered most stay.
    if (points.size() > MostPointsShown) {
        title += MostAnsweredPoints.arg(MostPointsShown).arg(points.size());
        // The points come in alphabetical order, and stay in it.
        std::vector<qsizetype> order(points.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&points](qsizetype a, qsizetype b) { return points[a].answers > points[b].answers; });
        order.resize(MostPointsShown);
        std::sort(order.begin(), order.end());
        QList<ProgressModel::PointShare> most;
        for (const qsizetype index : order)
            most.append(points[index]);
        points = most;
    }
    QChart *chart = replaceChart(m_pointChart, title);

    // One bar set per colour, holding its bars in their columns and nothing
    // in the others: the chart grows with the points, not with their square.
    std::array<QBarSet *, ColourSteps + 1> sets = {};
    auto *series = new QStackedBarSeries;
    for (int step = 0; step <= ColourSteps; ++step) {
        sets[step] = new QBarSet(QStringLiteral("%1 %").arg(step * PercentFull / ColourSteps));
        sets[step]->setColor(stepColour(step));
        sets[step]->setBorderColor(stepColour(step).darker());
    }
    QStringList labels;
    for (const ProgressModel::PointShare &point : std::as_const(points)) {
        const QString pointName = point.spellingPoint.isEmpty() ? NoSpellingPoint : point.spellingPoint;
        labels << PointLabel.arg(pointName.toHtmlEscaped()).arg(qRound(point.share() * PercentFull)).arg(point.answers);
        for (int step = 0; step <= ColourSteps; ++step)
            sets[step]->append(step == colourStep(point.share()) ? point.share() * PercentFull : 0.0);
    }
    for (QBarSet *set : sets)
        series->append(set);
    addWithAxes(chart, series, labels);
}

void ProgressScreen::showWeekChart(const QString &name)
{
    QList<ProgressModel::WeekShare> weeks = m_model.weekShares(name);
    QString title = WeekChartTitle;
    if (weeks.size() > MostWeeksShown) {
        weeks = weeks.last(MostWeeksShown);
        title += LastWeeks.arg(MostWeeksShown);
    }
    QChart *chart = replaceChart(m_weekChart, title);
    auto *series = new QLineSeries;
    series->setPointsVisible(true);
    // Each column needs a label of its own: over more than a year, a week's
    // number alone comes back.
    QSet<int> numbers;
    for (const ProgressModel::WeekShare &week : std::as_const(weeks))
        numbers.insert(week.week);
    const bool moreThanAYear = numbers.size() < weeks.size();
    QStringList labels;
    for (qsizetype i = 0; i < weeks.size(); ++i) {
        labels << (moreThanAYear ? WeekOfYearLabel.arg(weeks.at(i).week).arg(weeks.at(i).year) : WeekLabel.arg(weeks.at(i).week));
        series->append(double(i), weeks.at(i).share() * PercentFull);
    }
    addWithAxes(chart, series, labels);
}

void ProgressScreen::showWeakWords(const QString &name)
{
    m_weakWords->clear();
    for (const ProgressModel::WordMistakes &word : m_model.weakWords(name))
        m_weakWords->addItem(WeakWordLine.arg(word.word).arg(word.wrong).arg(word.answers));
    if (m_weakWords->count() == 0 && !m_model.isEmpty())
        m_weakWords->addItem(NoWeakWords);
}

void ProgressScreen::deleteHistory()
{
    const QString name = chosenName();
    if (name.isNull() || !m_dialogs.askYesNo(this, WindowTitle, DeleteQuestion.arg(name)))
        return;
    FileFailure failure;
    if (!m_log.removeName(name, &failure))
        m_dialogs.warn(this, WindowTitle, CannotDelete.arg(QDir::toNativeSeparators(failure.path), failure.sentences()));
    reload(QString());
}
