// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/spellingpoint.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace wordlist {

// One way to leave a gap on a spelling point: the letters it covers and the
// mistakes children make there, written as what they would put in the gap.
struct GapForm
{
    qsizetype start = 0;
    qsizetype length = 0;
    // The most common mistake first; none is the right group.
    QStringList wrongGroups;

    bool operator==(const GapForm &) const = default;
};

// A spelling point a word holds, and where.
struct PointInWord
{
    SpellingPoint point;
    // At least one; the first is the usual exercise (tafel: "af" against
    // "aaf" and "aff"), others ask the same in other letters ("a" against
    // "aa" and "e").
    QList<GapForm> forms;

    qsizetype start() const { return forms.first().start; }
    qsizetype length() const { return forms.first().length; }

    bool operator==(const PointInWord &) const = default;
};

// What the analysis found in one word.
struct WordAnalysis
{
    // The word as given, without surrounding spaces; its letters are the
    // positions of the points.
    QString word;
    // Why the word could not be analysed, in Dutch, for the grown-up who
    // typed it; empty when it could.
    QString problem;
    // Every point found, the one best worth an exercise first. Empty for a
    // word that holds none the analysis is sure of.
    QList<PointInWord> points;

    bool isAnalysed() const { return problem.isEmpty(); }
};

// Longer words do not fit on the main window, and no word of a child's list
// is this long.
constexpr qsizetype LongestWord = 40;

// Finds the spelling points of a Dutch word by the rules of Dutch spelling:
// its syllables, the length of each vowel, the consonants at its ends and
// its endings. Letter case does not matter. Where the rules depend on what
// the letters cannot show (stress, the parts of a compound, a loan word), it
// leaves the point out rather than guess. Any text is safe to give; the work
// is bounded by LongestWord.
WordAnalysis analyseWord(const QString &text);

} // namespace wordlist
