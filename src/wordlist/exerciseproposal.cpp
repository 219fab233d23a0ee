// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/exerciseproposal.h"

#include "exercise/exerciselayout.h"

#include <algorithm>

namespace wordlist {

namespace {

// Marks the gap in a gapped word, so a wrong group may not contain it.
const QString Gap = QStringLiteral("..");

// Replaces the form's stretch of the word by group; e.g. "paard" with start 4, length 1 and group
// "t" gives "paart".
QString filledIn(const WordAnalysis &analysis, const GapForm &form, const QString &group)
{
    return analysis.word.left(form.start) + group + analysis.word.mid(form.start + form.length);
}

// A capital the word starts with goes into every group at its start.
QString inWordCase(const WordAnalysis &analysis, const GapForm &form, const QString &group)
{
    // Only a form starting at the first letter of a capitalised word, with a nonempty group,
    // changes; e.g. "Gent" turns the wrong group "ch" into "Ch".
    if (form.start != 0 || group.isEmpty() || !analysis.word.at(0).isUpper())
        return group;
    return group.at(0).toUpper() + group.mid(1);
}

// The letters a form's right group holds, as the word shows them.
QString rightGroupOf(const WordAnalysis &analysis, const GapForm &form)
{
    return analysis.word.mid(form.start, form.length);
}

// The form's mistakes as the word shows them, best first; only those that
// fit their ovals, or all of them.
QStringList mistakesOf(const WordAnalysis &analysis, const GapForm &gap, const WordCheck &isWord, bool onlyFitting)
{
    QStringList candidates;
    for (const QString &group : gap.wrongGroups) {
        const QString shown = inWordCase(analysis, gap, group);
        if (!onlyFitting || exerciselayout::fitsEveryChoiceOval(shown))
            candidates.append(shown);
    }
    // With more than two candidates, those that are not real words move ahead of those that are,
    // keeping their order, while the first stays first; e.g. [a, b, c] with b a word gives [a, c,
    // b].
    if (isWord && candidates.size() > 2) {
        std::stable_partition(candidates.begin() + 1, candidates.end(),
                              [&](const QString &group) { return !isWord(filledIn(analysis, gap, group).toLower()); });
    }
    return candidates;
}

// A form fits when its right group fits every oval and at least WrongGroupsPerExercise of its
// mistakes do too; counting them needs no word check.
bool fitsOvals(const WordAnalysis &analysis, const GapForm &gap)
{
    return exerciselayout::fitsEveryChoiceOval(rightGroupOf(analysis, gap))
        && mistakesOf(analysis, gap, {}, true).size() >= WrongGroupsPerExercise;
}

// The same word always gets the same place, and different words different
// ones, without a random generator: a proposal can be made again.
int placeOf(const QString &word)
{
    // A hash with factor 31 that wraps as uint arithmetic does; the remainder by 3 plus 1 gives a
    // place from 1 to 3, e.g. "a" (97) gives 97 % 3 = 1, place 2.
    uint sum = 0;
    for (const QChar letter : word)
        sum = sum * 31 + letter.unicode();
    return int(sum % 3) + 1;
}

// The right group at its place, the wrong ones in the other two in order.
void arrange(ExerciseProposal &proposal, const QString &right, const QString &first, const QString &second)
{
    // An out-of-range place is clamped, so 0 becomes 1 and 5 becomes 3; with place 2 the groups
    // come out as first, right, second.
    proposal.rightPosition = std::clamp(proposal.rightPosition, 1, 3);
    const std::array<QString, 2> wrong {first, second};
    int next = 0;
    for (int i = 0; i < 3; ++i)
        proposal.groups[i] = i == proposal.rightPosition - 1 ? right : wrong[next++];
}

// Reads the groups outside the right place in their order; with rightPosition from 1 to 3, as
// arrange leaves it, there are exactly two.
std::pair<QString, QString> wrongGroupsOf(const ExerciseProposal &proposal)
{
    QStringList wrong;
    for (int i = 0; i < 3; ++i) {
        if (i != proposal.rightPosition - 1)
            wrong.append(proposal.groups[i]);
    }
    return {wrong.at(0), wrong.at(1)};
}

} // namespace

// The right place is stored as its number text, e.g. 2 as "2", and the spelling point as its
// label.
ExerciseLine ExerciseProposal::toExerciseLine(const QString &picturePath) const
{
    ExerciseLine line;
    line.picturePath = picturePath;
    line.word = word;
    line.gappedWord = gappedWord;
    line.choices = groups;
    line.rightChoice = QString::number(rightPosition);
    line.spellingPoint = label();
    return line;
}

// An out-of-range form index is clamped to the first or last form; only fitting mistakes are
// returned, with real words moved back when isWord is given.
QStringList wrongGroupCandidates(const WordAnalysis &analysis, const PointInWord &point, qsizetype form, const WordCheck &isWord)
{
    return mistakesOf(analysis, point.forms.at(std::clamp<qsizetype>(form, 0, point.forms.size() - 1)), isWord, true);
}

// The indexes, in order, of the point's forms that fit the ovals; empty when none does.
QList<qsizetype> fittingForms(const WordAnalysis &analysis, const PointInWord &point)
{
    QList<qsizetype> fitting;
    for (qsizetype form = 0; form < point.forms.size(); ++form) {
        if (fitsOvals(analysis, point.forms.at(form)))
            fitting.append(form);
    }
    return fitting;
}

// Returns the first point with a fitting form whose groep is at most the given one, any groep when
// it is 0 or less; else the first fitting point, and nullopt only when no point fits.
std::optional<PointInWord> chosenPoint(const WordAnalysis &analysis, int groep)
{
    std::optional<PointInWord> first;
    for (const PointInWord &point : analysis.points) {
        if (fittingForms(analysis, point).isEmpty())
            continue;
        if (groep <= 0 || spellingPointInfo(point.point).groep <= groep)
            return point;
        if (!first)
            first = point;
    }
    return first;
}

std::optional<PointInWord> chosenPoint(const WordAnalysis &analysis, const ProposalOptions &options)
{
    // Without named points the groep decides; with them only a named, fitting point can be chosen,
    // in the analysis's order, with no fallback.
    if (options.points.isEmpty())
        return chosenPoint(analysis, options.groep);
    for (const PointInWord &point : analysis.points) {
        if (options.points.contains(point.point) && !fittingForms(analysis, point).isEmpty())
            return point;
    }
    return std::nullopt;
}

ExerciseProposal proposeExercise(const WordAnalysis &analysis, const PointInWord &point, int rightPosition, qsizetype form,
                                 const WordCheck &isWord)
{
    // A requested form is kept only if it fits; otherwise the first fitting form is used, and when
    // no form fits the clamped request stands.
    qsizetype formIndex = std::clamp<qsizetype>(form, 0, point.forms.size() - 1);
    const QList<qsizetype> fitting = fittingForms(analysis, point);
    if (!fitting.isEmpty() && !fitting.contains(formIndex))
        formIndex = fitting.first();
    const GapForm &gap = point.forms.at(formIndex);
    // A point none of whose forms fits still gets its exercise, for a
    // grown-up who asks for it; the checker then says which group is too wide.
    const QStringList wrong = mistakesOf(analysis, gap, isWord, !fitting.isEmpty());

    ExerciseProposal proposal;
    proposal.word = analysis.word;
    // E.g. "paard" with start 4 and length 1 gives "paar.." and the right group "d".
    proposal.gappedWord = analysis.word.left(gap.start) + Gap + analysis.word.mid(gap.start + gap.length);
    proposal.point = point.point;
    proposal.rightPosition = rightPosition;
    // The right group comes from the word itself, and the first two mistakes of the ordered list
    // fill the other two places.
    arrange(proposal, rightGroupOf(analysis, gap), wrong.at(0), wrong.at(1));
    return proposal;
}

std::optional<ExerciseProposal> proposeExercise(const WordAnalysis &analysis, const ProposalOptions &options)
{
    const std::optional<PointInWord> point = chosenPoint(analysis, options);
    if (!point)
        return std::nullopt;
    // Starts from the first fitting form, which chosenPoint only returns points to have, and from
    // the word's hashed place.
    return proposeExercise(analysis, *point, placeOf(analysis.word), fittingForms(analysis, *point).first(), options.isWord);
}

std::optional<ExerciseProposal> withWrongGroups(const ExerciseProposal &proposal, const QString &first, const QString &second)
{
    const QString &right = proposal.rightGroup();
    for (const QString &group : {first, second}) {
        // Each wrong group must be nonempty, differ from the right group and hold neither "|" nor
        // the gap mark; any failure gives nullopt and leaves the proposal as it was.
        if (group.isEmpty() || group == right || group.contains(QLatin1Char('|')) || group.contains(Gap))
            return std::nullopt;
    }
    if (first == second)
        return std::nullopt;
    ExerciseProposal changed = proposal;
    arrange(changed, right, first, second);
    return changed;
}

// Moves the right group to a new place, clamped to 1 to 3 by arrange, while the wrong ones keep
// their order; e.g. [x, R, y] moved to place 1 gives [R, x, y].
ExerciseProposal withRightPosition(const ExerciseProposal &proposal, int rightPosition)
{
    const auto [first, second] = wrongGroupsOf(proposal);
    ExerciseProposal moved = proposal;
    moved.rightPosition = rightPosition;
    arrange(moved, proposal.rightGroup(), first, second);
    return moved;
}

} // namespace wordlist
