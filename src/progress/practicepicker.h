// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "progress/masterymodel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace platform {
class RandomSource;
}

// One exercise that practice "op maat" may choose: from a shipped list, a
// grown-up's own list or an exercise file.
struct PracticeCandidate
{
    QString word;
    QString spellingPoint;
    QString listName;
    int groep = 0; // the school year the list is meant for; 0 for none (a grown-up's own list), always open
    int index = -1; // the caller's own number for the exercise, handed back untouched
};

// Chooses the exercises of one series "op maat": each next one from the lists
// the child may use at their level, aimed at what the child still misses.
//
// Level: the lists of the lowest groep that still has a point the child is
// to practise ("nog oefenen") are open, with every lower groep; a groep opens
// once none of the points below it needs practice any more. Lists without a
// groep are always open. When the open lists have no unused word left, the
// next groep up opens for the rest of the series.
//
// Each exercise: with ReviewShare chance a point the child masters and has
// not met for ReviewAfterDays comes back, the longest unseen the likeliest;
// otherwise each point is as likely as the squared shortfall the model
// expects on it, so weak points come most, and points the model is not sure
// of (met rarely, or long ago and faded since) come too. Within the point,
// words whose estimated chance of a right answer lies near TargetSuccess are
// the likeliest.
//
// No word comes twice in a series, counted regardless of case and across
// lists; when the whole pool is used, the series can go no further (next()
// gives nothing, wordsLeft() says so beforehand).
//
// The picker reads the model, as of now, at every pick, so answers added to
// it during the series count for the next exercise, and a point reviewed is
// not due again in the same series. The model and the random source must
// outlive the picker; now is when the series starts, for the pauses since
// each point.
class PracticePicker
{
public:
    static constexpr double TargetSuccess = 0.75;
    static constexpr double TargetSpread = 0.1; // how far from the target a word still has a fair chance
    static constexpr double ReviewShare = 0.2;
    static constexpr double ReviewAfterDays = 3;

    PracticePicker(const MasteryModel &model, const QString &name, const QList<PracticeCandidate> &pool,
                   platform::RandomSource &random, const QDateTime &now);

    // The next exercise of the series; nothing when every word is used.
    std::optional<PracticeCandidate> next();
    // The words of the pool the series has not used yet, whatever their groep.
    int wordsLeft() const { return m_wordsLeft; }
    // The highest groep open to the child at the next pick; 0 when the pool
    // has only lists without a groep.
    int openGroep() const;

private:
    struct Candidate
    {
        PracticeCandidate exercise;
        int point; // into m_points
        int wordKey; // candidates with the same word share it
        bool used = false;
    };
    struct Point
    {
        QString label;
        QList<int> groeps; // of the lists that practise it
        std::vector<int> candidates;
        MasteryModel::PointEstimate estimate;
        int open = 0; // candidates open now
    };

    void refreshEstimates();
    // Counts the open candidates of every point at the given level; their sum.
    int countOpen(int groep);
    double daysSince(const QDate &date, const QTime &time) const;
    // An index drawn with chances proportional to the weights; -1 when all are 0.
    int draw(const std::vector<double> &weights);
    int pickPoint();
    int pickWord(const Point &point, int groep);

    const MasteryModel &m_model;
    QString m_name;
    platform::RandomSource &m_random;
    QDateTime m_now;
    std::vector<Candidate> m_candidates;
    std::vector<Point> m_points;
    std::vector<std::vector<int>> m_candidatesByWord;
    QList<int> m_groeps; // every groep in the pool, lowest first, 0 left out
    int m_wordsLeft = 0;
};
