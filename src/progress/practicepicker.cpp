// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/practicepicker.h"

#include "platform/random.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// A point mastered long ago is not more urgent than one mastered a year ago.
constexpr double LongestPauseDays = 365;
// Even a point the model is all but sure the child masters keeps a trace of
// weight, so that an open point can always be drawn.
constexpr double LeastNeed = 1e-3;

} // namespace

// Builds the lookup tables for the series: each candidate gets an index of its spelling point and
// a key shared by every candidate with the same word, and each point gathers its candidates and
// the groeps of the lists that practise it.
PracticePicker::PracticePicker(const MasteryModel &model, const QString &name, const QList<PracticeCandidate> &pool,
                               platform::RandomSource &random, const QDateTime &now)
    : m_model(model)
    , m_name(name)
    , m_random(random)
    , m_now(now)
{
    QHash<QString, int> pointIds;
    QHash<QString, int> wordKeys;
    m_candidates.reserve(pool.size());
    for (const PracticeCandidate &exercise : pool) {
        Candidate candidate {exercise, 0, 0};
        // A negative groep is stored as 0, so it counts as a list without a groep and stays open
        // at every level.
        candidate.exercise.groep = std::max(exercise.groep, 0);

        auto point = pointIds.constFind(exercise.spellingPoint);
        if (point == pointIds.cend()) {
            point = pointIds.insert(exercise.spellingPoint, int(m_points.size()));
            m_points.emplace_back().label = exercise.spellingPoint;
        }
        candidate.point = *point;
        Point &target = m_points[*point];
        target.candidates.push_back(int(m_candidates.size()));
        const int groep = candidate.exercise.groep;
        if (groep > 0 && !target.groeps.contains(groep))
            target.groeps.append(groep);
        if (groep > 0 && !m_groeps.contains(groep))
            m_groeps.append(groep);

        // Words are keyed trimmed and case-folded, so "Kat" and " kat" in two lists share one key,
        // and picking either uses up both.
        auto word = wordKeys.constFind(exercise.word.trimmed().toCaseFolded());
        if (word == wordKeys.cend()) {
            word = wordKeys.insert(exercise.word.trimmed().toCaseFolded(), int(m_candidatesByWord.size()));
            m_candidatesByWord.emplace_back();
        }
        candidate.wordKey = *word;
        m_candidatesByWord[*word].push_back(int(m_candidates.size()));
        m_candidates.push_back(candidate);
    }
    std::sort(m_groeps.begin(), m_groeps.end());
    // Counts distinct words, not candidates: three lists that all hold "kat" leave one word.
    m_wordsLeft = int(m_candidatesByWord.size());
}

// Starts from the highest groep in the pool and drops to the lowest groep of any point the model
// still rates "nog oefenen". If an unused candidate sits at or below that level, the level holds;
// otherwise the lowest groep with unused words opens. Example: groeps 4, 5 and 6, and a point of
// groep 5 at Practise, give 5; once every word up to 5 is used, 6.
int PracticePicker::openGroep() const
{
    if (m_groeps.isEmpty())
        return 0;
    int level = m_groeps.constLast();
    for (const Point &point : m_points) {
        // Points met only in lists without a groep have no groeps and never lower the level.
        if (!point.groeps.isEmpty() && m_model.estimate(m_name, point.label, m_now).mastery == Mastery::Practise)
            level = std::min(level, *std::min_element(point.groeps.cbegin(), point.groeps.cend()));
    }
    // When the open lists are used up, the series goes on one groep up.
    std::optional<int> lowestUnused;
    for (const Candidate &candidate : m_candidates) {
        if (candidate.used)
            continue;
        if (candidate.exercise.groep <= level)
            return level;
        lowestUnused = std::min(lowestUnused.value_or(candidate.exercise.groep), candidate.exercise.groep);
    }
    return lowestUnused.value_or(level);
}

void PracticePicker::refreshEstimates()
{
    for (Point &point : m_points)
        point.estimate = m_model.estimate(m_name, point.label, m_now);
}

// Resets every point's count first, since pickPoint reads open to skip points with nothing left at
// this level.
int PracticePicker::countOpen(int groep)
{
    for (Point &point : m_points)
        point.open = 0;
    int open = 0;
    for (const Candidate &candidate : m_candidates) {
        if (!candidate.used && candidate.exercise.groep <= groep) {
            ++m_points[candidate.point].open;
            ++open;
        }
    }
    return open;
}

// A missing date or time, on either side, counts as the longest pause. Example: an answer two days
// back at 18:00, with now at 06:00, gives 2 − 0.5 = 1.5 days.
double PracticePicker::daysSince(const QDate &date, const QTime &time) const
{
    if (!date.isValid() || !time.isValid() || !m_now.isValid())
        return LongestPauseDays;
    const double days = double(date.daysTo(m_now.date())) + double(time.msecsTo(m_now.time())) / (24 * 60 * 60 * 1000);
    return std::clamp(days, 0.0, LongestPauseDays);
}

// Walks the weights, taking each positive one off the drawn amount until the amount falls within
// one. Example: weights {1, 0, 3} and an amount of 2.5 give 1.5 after the first, skip the 0, and
// return 2. If rounding runs past the end, the last positive index is returned.
int PracticePicker::draw(const std::vector<double> &weights)
{
    double total = 0;
    for (const double weight : weights)
        total += weight;
    // Also catches a total that is not a number.
    if (!(total > 0))
        return -1;
    double at = m_random.nextUniform() * total;
    int last = -1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0)
            continue;
        last = int(i);
        if (at < weights[i])
            break;
        at -= weights[i];
    }
    return last;
}

// Only points with open candidates get weight, at least LeastNeed. Mastered points unseen for
// ReviewAfterDays or longer are also due, weighted by their days away.
int PracticePicker::pickPoint()
{
    std::vector<double> need(m_points.size(), 0.0);
    std::vector<double> due(m_points.size(), 0.0);
    bool anyDue = false;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const Point &point = m_points[i];
        if (point.open == 0)
            continue;
        need[i] = std::max(point.estimate.squaredShortfall, LeastNeed);
        if (point.estimate.mastery != Mastery::Mastered)
            continue;
        const double days = daysSince(point.estimate.lastDate, point.estimate.lastTime);
        if (days >= ReviewAfterDays) {
            due[i] = days;
            anyDue = true;
        }
    }
    if (anyDue && m_random.nextUniform() < ReviewShare)
        return draw(due);
    return draw(need);
}

// Weights each open word by a normal curve around the distance of the nearest word, so the nearest
// weighs 1. Example: distances 0.05 and 0.25 give the farther word exp(−0.06 / 0.02) = exp(−3),
// about 0.05.
int PracticePicker::pickWord(const Point &point, int groep)
{
    std::vector<int> open;
    std::vector<double> distances;
    double nearest = 1;
    for (const int index : point.candidates) {
        const Candidate &candidate = m_candidates[index];
        if (candidate.used || candidate.exercise.groep > groep)
            continue;
        const double distance
            = std::abs(m_model.expectedSuccess(m_name, point.label, candidate.exercise.word, m_now) - TargetSuccess);
        open.push_back(index);
        distances.push_back(distance);
        nearest = std::min(nearest, distance);
    }
    // Weighed against the nearest word, so that no weight vanishes when all lie far off.
    std::vector<double> weights;
    weights.reserve(distances.size());
    for (const double distance : distances)
        weights.push_back(std::exp(-(distance * distance - nearest * nearest) / (2 * TargetSpread * TargetSpread)));
    const int drawn = draw(weights);
    return drawn < 0 ? -1 : open[drawn];
}

std::optional<PracticeCandidate> PracticePicker::next()
{
    if (m_wordsLeft == 0)
        return std::nullopt;
    // The estimates are read again at each pick, so answers added since the last pick count.
    // countOpen must run before pickPoint, and pickWord must use the same groep.
    refreshEstimates();
    const int groep = openGroep();
    if (countOpen(groep) == 0)
        return std::nullopt;
    const int pointIndex = pickPoint();
    if (pointIndex < 0)
        return std::nullopt;
    const int chosen = pickWord(m_points[pointIndex], groep);
    if (chosen < 0)
        return std::nullopt;
    // Marks every candidate sharing the word as used, across lists and points, while wordsLeft
    // drops by one.
    for (const int index : m_candidatesByWord[m_candidates[chosen].wordKey])
        m_candidates[index].used = true;
    --m_wordsLeft;
    return m_candidates[chosen].exercise;
}
