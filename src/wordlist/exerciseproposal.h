// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/exerciseline.h"
#include "wordlist/spellinganalysis.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace wordlist {

// An exercise proposed for a word: one line of a word list but its picture.
struct ExerciseProposal
{
    QString word;
    QString gappedWord; // the word with ".." where the gap is
    std::array<QString, 3> groups;
    int rightPosition = 1; // 1, 2 or 3
    SpellingPoint point = SpellingPoint::LongShortA;

    const QString &rightGroup() const { return groups.at(rightPosition - 1); }
    QString label() const { return spellingPointLabel(point); }
    // The line as an exercise file holds it, with the given picture path.
    ExerciseLine toExerciseLine(const QString &picturePath) const;

    bool operator==(const ExerciseProposal &) const = default;
};

// Whether a text is a Dutch word, for example by a word list: a wrong group
// that makes one is a word a child could defend, so others go first.
using WordCheck = std::function<bool(const QString &)>;

struct ProposalOptions
{
    // The groep the list is for (3 to 6): points taught later give way to
    // those the children know. 0: any groep.
    int groep = 0;
    WordCheck isWord;
    // A list on given points (a list per spelling point): each word's
    // exercise is on the first of its points among them, and a word that
    // holds none gets none. Empty: any point.
    QList<SpellingPoint> points;
};

// An exercise offers two wrong groups.
constexpr qsizetype WrongGroupsPerExercise = 2;

// The mistakes offered for a point's form, best first: the contrast the
// point is about (a against aa, d against t) always, then those that make
// no known word before those that do. Only groups that fit their ovals on
// the main window, also when chosen: a wider one is cut off, and the
// checker's advice to shorten it would leave the grown-up at a loss.
QStringList wrongGroupCandidates(const WordAnalysis &analysis, const PointInWord &point, qsizetype form = 0,
                                 const WordCheck &isWord = {});

// The point's forms (indices, in order) whose right group fits its oval and
// which have WrongGroupsPerExercise candidates: those an exercise can show.
// Where the usual one is too wide (l.. with eeuw), a later form asks the
// same in fewer letters (l..uw with ee).
QList<qsizetype> fittingForms(const WordAnalysis &analysis, const PointInWord &point);

// The point an exercise on the word would teach: the first found that has
// a fitting form, or for a groep the first of those that groep knows.
// Nothing for a word without such points.
std::optional<PointInWord> chosenPoint(const WordAnalysis &analysis, int groep = 0);
// The same for a word of a list with the given options.
std::optional<PointInWord> chosenPoint(const WordAnalysis &analysis, const ProposalOptions &options);

// The exercise on a chosen point: its form (the first fitting one where the
// form given does not fit), the right group at rightPosition (clamped to
// 1..3) and the first two candidates, or the wrong groups given. A point
// with no fitting form, which no proposal picks, keeps the form given with
// all its mistakes, and the checker says which group is too wide.
ExerciseProposal proposeExercise(const WordAnalysis &analysis, const PointInWord &point, int rightPosition, qsizetype form = 0,
                                 const WordCheck &isWord = {});

// The exercise for the word's chosen point, with the right group in a
// place that depends on the word alone. Nothing for a word that could not
// be analysed or holds no point.
std::optional<ExerciseProposal> proposeExercise(const WordAnalysis &analysis, const ProposalOptions &options = {});

// The proposal with two wrong groups a grown-up picked. Nothing when they
// cannot stand in an exercise: empty, equal to each other or to the right
// group, or holding "|" or "..".
std::optional<ExerciseProposal> withWrongGroups(const ExerciseProposal &proposal, const QString &first, const QString &second);

// The proposal with its right group moved to another place (1..3).
ExerciseProposal withRightPosition(const ExerciseProposal &proposal, int rightPosition);

} // namespace wordlist
