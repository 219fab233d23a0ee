// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "wordlist/exerciseproposal.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace wordlist {

// What a list's proposal holds for one word typed by the grown-up.
struct WordProposal
{
    WordAnalysis analysis;
    std::optional<ExerciseProposal> proposal; // none: see problem()

    // Why there is no proposal, in Dutch; empty when there is one.
    QString problem() const;
};

// A list a child can answer without spelling teaches little. Where one
// group's length differs from the other two, the odd one is right this
// often: more, and picking it pays; less, and avoiding it does. (How often
// one group of a repeated set may be right is SpellingCues' to say.)
constexpr int LeastPercentOddLengthRight = 20;
constexpr int MostPercentOddLengthRight = 50;

// Proposals for a whole list, one per word in order. Each word gets the
// exercise on its chosen point; across the list the right group's place
// changes within each point, and the form and the second wrong group of
// each exercise are chosen so that neither a group's length nor a repeated
// set of groups gives the answer away. The same words give the same list.
QList<WordProposal> proposeList(const QStringList &words, const ProposalOptions &options = {});

} // namespace wordlist
