// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/spellingcues.h"

#include <QMap>

#include <algorithm>

namespace {

using Groups = std::array<QString, 3>;

// The expected score of guessing uniformly among the groups marked open.
double guessAmong(const std::array<bool, 3> &open, int right)
{
    // Counts the open groups and gives each an equal share of the point, so a strategy that leaves
    // the right group open with one other scores 0.5, and one that shuts the right group out
    // scores 0.
    const auto count = std::count(open.begin(), open.end(), true);
    return open[right] ? 1.0 / double(count) : 0.0;
}

// Opens every group whose length equals the given one. The length here always comes from one of
// the three groups, so at least one is open and guessAmong never divides by zero.
std::array<bool, 3> ofLength(const Groups &groups, qsizetype length)
{
    return {groups[0].size() == length, groups[1].size() == length, groups[2].size() == length};
}

} // namespace

// Compares the three lengths pairwise. For example, "aa", "aa", "a" gives 2, and "a", "aa", "a"
// gives 1. Three equal lengths, or three different ones, give -1.
int oddLengthIndex(const std::array<QString, 3> &groups)
{
    const qsizetype a = groups[0].size(), b = groups[1].size(), c = groups[2].size();
    if (a == b && b != c)
        return 2;
    if (a == c && a != b)
        return 1;
    if (b == c && a != b)
        return 0;
    return -1;
}

SpellingCues analyseSpellingCues(const QList<ExerciseLine> &lines)
{
    SpellingCues cues;
    double oddPicked = 0, oddAvoided = 0, longest = 0, shortest = 0;
    struct Tally
    {
        int total = 0;
        QMap<QString, int> right;
    };
    QMap<QStringList, Tally> sets;

    for (const ExerciseLine &line : lines) {
        const std::optional<int> number = line.rightChoiceNumber();
        if (!number)
            continue;
        // Lines without a right choice of 1, 2 or 3 were skipped above; this turns 1..3 into an
        // index into groups.
        const int right = *number - 1;
        const Groups &groups = line.choices;
        ++cues.exercises;

        const int odd = oddLengthIndex(groups);
        if (odd < 0) {
            // Without an odd group, both odd-length strategies leave all three open and score one
            // third.
            oddPicked += 1.0 / 3;
            oddAvoided += 1.0 / 3;
        } else {
            ++cues.oddLengthExercises;
            if (odd == right) {
                ++cues.oddLengthRight;
                oddPicked += 1;
            } else {
                // Avoiding the odd group leaves the other two open, and the right one is among
                // them, which scores one half. When the odd group is right, avoiding it scores 0
                // and nothing is added.
                oddAvoided += 0.5;
            }
        }

        // Only lengths are compared, so it does not matter which of several equally long groups is
        // returned. ofLength reopens all of them.
        const auto [shortestGroup, longestGroup] = std::minmax_element(
            groups.begin(), groups.end(), [](const QString &x, const QString &y) { return x.size() < y.size(); });
        longest += guessAmong(ofLength(groups, longestGroup->size()), right);
        shortest += guessAmong(ofLength(groups, shortestGroup->size()), right);

        // Sorting makes the same three groups in any order count as one set.
        QStringList set{groups[0], groups[1], groups[2]};
        set.sort();
        Tally &tally = sets[set];
        ++tally.total;
        ++tally.right[groups[right]];
    }

    if (cues.exercises > 0) {
        cues.oddLengthPicked = oddPicked / cues.exercises;
        cues.oddLengthAvoided = oddAvoided / cues.exercises;
        cues.longestPicked = longest / cues.exercises;
        cues.shortestPicked = shortest / cues.exercises;
    }

    for (auto set = sets.cbegin(); set != sets.cend(); ++set) {
        if (set->total < SpellingCues::RepeatsWorthNoting)
            continue;
        for (auto group = set->right.cbegin(); group != set->right.cend(); ++group) {
            // Integer form of "more than 60 %", with no rounding. Two right out of three gives 200
            // > 180, which counts. Since more than half is needed, at most one group per set can
            // qualify.
            if (group.value() * 100 > SpellingCues::LargestPercentOfOneGroup * set->total)
                cues.lopsidedSets.append({set.key(), group.key(), group.value(), set->total});
        }
    }
    return cues;
}
