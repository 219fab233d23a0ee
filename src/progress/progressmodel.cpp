// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/progressmodel.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

const QString NoSpellingPoint = QStringLiteral("zonder spellingpunt");
const QString ShareText = QStringLiteral("%1 % van %2");
const QString WrongLine = QStringLiteral("%1 – %2 van de %3 keer fout");
const QString WrongAndTimeUpLine = QStringLiteral("%1 – %2 van de %3 keer fout, %4 keer tijd om");
const QString TimeUpLine = QStringLiteral("%1 – %2 van de %3 keer tijd om");
const QString WeekLabel = QStringLiteral("week %1");
const QString WeekLabelWithYear = QStringLiteral("week %1\n%2");

constexpr int PercentFull = 100;
// Below half right a child mostly guesses or has it wrong: that is red.
constexpr double HalfRight = 0.5;

struct ColourBand
{
    double from; // the lowest share in the band
    QRgb colour;
};
// From red to green, each clearly told apart from its neighbours, also
// printed in grey; the upper bands begin where the estimates say "bijna" and
// "kan het".
constexpr std::array<ColourBand, 4> ColourBands {{
    {MasteryModel::MasteredSuccess, 0xff1a9850},
    {MasteryModel::AlmostSuccess, 0xff91cf60},
    {HalfRight, 0xfffc8d59},
    {0.0, 0xffd73027},
}};

bool alphabetical(const QString &a, const QString &b)
{
    return QString::localeAwareCompare(a, b) < 0;
}

} // namespace

QString ProgressModel::PointShare::label() const
{
    return spellingPoint.isEmpty() ? NoSpellingPoint : spellingPoint;
}

QString ProgressModel::PointShare::shareText() const
{
    return ShareText.arg(qRound(share() * PercentFull)).arg(answers);
}

QString ProgressModel::legend()
{
    return QStringLiteral("Het percentage telt de laatste %1 antwoorden; het woord rechts is wat Vindrel verwacht uit alle "
                          "antwoorden, hun snelheid en hoe moeilijk de woorden zijn: \"%2\" vanaf %3 % goed na minstens "
                          "%4 antwoorden, \"%5\" vanaf %6 % na minstens %7, anders \"%8\".")
        .arg(RecentAnswers)
        .arg(masteryText(Mastery::Mastered))
        .arg(qRound(PercentFull * MasteryModel::MasteredSuccess))
        .arg(MasteryModel::MasteredAnswers)
        .arg(masteryText(Mastery::Almost))
        .arg(qRound(PercentFull * MasteryModel::AlmostSuccess))
        .arg(MasteryModel::AlmostAnswers)
        .arg(masteryText(Mastery::Practise));
}

QString ProgressModel::WordMistakes::text() const
{
    if (wrong == 0)
        return TimeUpLine.arg(word).arg(timeUps).arg(answers);
    if (timeUps == 0)
        return WrongLine.arg(word).arg(wrong).arg(answers);
    return WrongAndTimeUpLine.arg(word).arg(wrong).arg(answers).arg(timeUps);
}

QString ProgressModel::WeekShare::label(bool withYear) const
{
    return withYear ? WeekLabelWithYear.arg(week).arg(year) : WeekLabel.arg(week);
}

QColor ProgressModel::shareColour(double share)
{
    for (const ColourBand &band : ColourBands) {
        if (share >= band.from)
            return QColor::fromRgb(band.colour);
    }
    return QColor::fromRgb(ColourBands.back().colour);
}

ProgressModel::ProgressModel(QList<AnswerRecord> answers)
    : m_answers(std::move(answers))
    , m_mastery(m_answers)
{
}

QStringList ProgressModel::names() const
{
    QSet<QString> seen;
    const QString *previous = nullptr;
    for (const AnswerRecord &answer : m_answers) {
        // A child answers a series at a time: one look in the set for each
        // series rather than for each answer, while the window waits.
        if (!previous || answer.name != *previous)
            seen.insert(answer.name);
        previous = &answer.name;
    }
    QStringList names(seen.cbegin(), seen.cend());
    std::sort(names.begin(), names.end(), alphabetical);
    return names;
}

QString ProgressModel::lastName() const
{
    return m_answers.isEmpty() ? QString() : m_answers.constLast().name;
}

QList<ProgressModel::PointShare> ProgressModel::pointShares(const QString &name) const
{
    QHash<QString, PointShare> points;
    for (auto answer = m_answers.crbegin(); answer != m_answers.crend(); ++answer) {
        if (answer->name != name)
            continue;
        PointShare &point = points[answer->spellingPoint];
        if (point.answers == RecentAnswers)
            continue;
        point.spellingPoint = answer->spellingPoint;
        ++point.answers;
        point.right += answer->right() ? 1 : 0;
    }
    QList<PointShare> shares = points.values();
    for (PointShare &point : shares)
        point.mastery = m_mastery.estimate(name, point.spellingPoint).mastery;
    std::sort(shares.begin(), shares.end(), [](const PointShare &a, const PointShare &b) {
        // Compared as whole per cents, as the bars are read.
        const int shareA = qRound(a.share() * PercentFull);
        const int shareB = qRound(b.share() * PercentFull);
        if (shareA != shareB)
            return shareA < shareB;
        if (a.mastery != b.mastery)
            return a.mastery < b.mastery;
        return alphabetical(a.label(), b.label());
    });
    return shares;
}

QList<ProgressModel::WordMistakes> ProgressModel::weakWords(const QString &name) const
{
    QHash<QString, WordMistakes> words;
    for (const AnswerRecord &answer : m_answers) {
        if (answer.name != name)
            continue;
        WordMistakes &word = words[answer.word];
        word.word = answer.word;
        ++word.answers;
        word.wrong += answer.outcome == AnswerRecord::Outcome::Wrong ? 1 : 0;
        word.timeUps += answer.outcome == AnswerRecord::Outcome::TimeUp ? 1 : 0;
    }
    QList<WordMistakes> weak;
    for (const WordMistakes &word : std::as_const(words)) {
        if (word.wrong > 0 || word.timeUps > 0)
            weak.append(word);
    }
    // A word spelt wrong weighs more than one left too long. Of two words
    // wrong as often, the one that was answered less often is the harder.
    std::sort(weak.begin(), weak.end(), [](const WordMistakes &a, const WordMistakes &b) {
        if (a.wrong != b.wrong)
            return a.wrong > b.wrong;
        if (a.timeUps != b.timeUps)
            return a.timeUps > b.timeUps;
        if (a.answers != b.answers)
            return a.answers < b.answers;
        return alphabetical(a.word, b.word);
    });
    if (weak.size() > WeakWordCount)
        weak.resize(WeakWordCount);
    return weak;
}

QList<ProgressModel::WeekShare> ProgressModel::weekShares(const QString &name) const
{
    QList<WeekShare> weeks;
    // A week's answers stand together unless the clock was put back; such a
    // week is joined to its earlier part, found at once whatever the log holds.
    QHash<std::pair<int, int>, qsizetype> weekIndex;
    for (const AnswerRecord &answer : m_answers) {
        if (answer.name != name)
            continue;
        WeekShare week;
        week.week = answer.date.weekNumber(&week.year);
        const std::pair key(week.year, week.week);
        auto found = weekIndex.constFind(key);
        if (found == weekIndex.cend()) {
            found = weekIndex.insert(key, weeks.size());
            weeks.append(week);
        }
        WeekShare &target = weeks[*found];
        ++target.answers;
        target.right += answer.right() ? 1 : 0;
    }
    std::sort(weeks.begin(), weeks.end(),
              [](const WeekShare &a, const WeekShare &b) { return std::pair(a.year, a.week) < std::pair(b.year, b.week); });
    return weeks;
}

QList<qsizetype> ProgressModel::labelledWeeks(qsizetype count, qsizetype room)
{
    QList<qsizetype> labelled;
    if (count <= 0 || room <= 0)
        return labelled;
    const qsizetype step = (count + room - 1) / room;
    for (qsizetype week = (count - 1) % step; week < count; week += step)
        labelled.append(week);
    return labelled;
}
