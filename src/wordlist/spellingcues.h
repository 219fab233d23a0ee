// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/exerciseline.h"

#include <QList>
#include <QString>
#include <QStringList>

// How far a child gets through a list of exercises without spelling at all.
//
// A strategy looks only at the three letter groups and leaves some of them
// open; the child guesses uniformly among those. Its expected score on one
// exercise is 1 / (groups left open) when the right group is among them, else
// 0, and its share right is the sum of those scores over all exercises with a
// right choice of 1, 2 or 3, divided by their number (0 for no such exercise).
// Chance is one in three.
//
// - oddLengthPicked: where exactly one group's length differs from the other
//   two, that one; elsewhere all three stay open.
// - oddLengthAvoided: where exactly one group's length differs, the other two;
//   elsewhere all three.
// - longestPicked / shortestPicked: every group of the greatest / smallest
//   length (all three when they are equally long).
//
// Lengths are counted in characters, groups compared as they stand.
struct SpellingCues
{
    // The same three groups offered so often that one of them being right
    // most of the time teaches the answer without the word.
    struct RepeatedSet
    {
        QStringList groups; // sorted
        QString rightGroup;
        int rightCount = 0;
        int total = 0;
    };

    static constexpr int RepeatsWorthNoting = 3;
    static constexpr int LargestPercentOfOneGroup = 60;

    int exercises = 0;            // exercises with a right choice of 1, 2 or 3
    double oddLengthPicked = 0;
    double oddLengthAvoided = 0;
    double longestPicked = 0;
    double shortestPicked = 0;

    int oddLengthExercises = 0;   // exercises where exactly one group's length differs
    int oddLengthRight = 0;       // of those, the ones where the odd group is right

    // Group sets offered in RepeatsWorthNoting or more exercises where one
    // group is right in more than LargestPercentOfOneGroup % of them.
    QList<RepeatedSet> lopsidedSets;
};

// The index of the one group whose length differs from the other two, or -1
// when all three are equally long or all differ: a cue a child can answer by.
int oddLengthIndex(const std::array<QString, 3> &groups);

SpellingCues analyseSpellingCues(const QList<ExerciseLine> &lines);
