// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/listproposal.h"

#include "wordlist/spellingcues.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace wordlist {

namespace {

// The mistakes of a form that its exercise may offer.
constexpr qsizetype MistakesTried = 4;
// Rounds of improving one exercise at a time; each round that changes
// nothing ends the search earlier.
constexpr int MostRounds = 8;

// What a broken rule of the list costs, against one step down a word's
// list of mistakes (rank 1) or one exercise too many in one place.
constexpr double RuleWeight = 20;
constexpr double PlaceWeight = 1;
constexpr double ListPlaceWeight = 0.5;

constexpr int PointCount = int(SpellingPoint::ChOrSj) + 1;

// One way to make a word's exercise, and what the list's rules see of it.
struct Option
{
    ExerciseProposal proposal;
    int rank = 0;
    int oddLength = -1; // the index of the one group whose length differs, or -1
    QString set; // the three groups, sorted

    Option(const ExerciseProposal &made, int madeRank)
        : proposal(made)
        , rank(madeRank)
        , oddLength(oddLengthIndex(made.groups))
    {
        const auto &g = proposal.groups;
        QStringList sorted {g[0], g[1], g[2]};
        sorted.sort();
        set = sorted.join(QLatin1Char('|'));
    }
};

struct SetTally
{
    int total = 0;
    QHash<QString, int> right;

    // Right answers beyond the share one group may have.
    int excess() const
    {
        if (total < SpellingCues::RepeatsWorthNoting)
            return 0;
        const int allowed = total * SpellingCues::LargestPercentOfOneGroup / 100;
        int sum = 0;
        for (const int count : right)
            sum += std::max(0, count - allowed);
        return sum;
    }
};

// Chooses one option per exercise so that the list breaks as few rules as
// it can, by changing one exercise at a time while that helps.
class ListBalancer
{
public:
    void addExercise(QList<Option> options)
    {
        m_options.append(std::move(options));
        m_chosen.append(-1);
    }

    void balance()
    {
        // A first guess: each point's exercises take the places in turn.
        std::array<int, PointCount> turn {};
        for (qsizetype e = 0; e < m_options.size(); ++e) {
            const int point = int(m_options.at(e).first().proposal.point);
            const int place = turn[point]++ % 3 + 1;
            const auto first = std::find_if(m_options.at(e).begin(), m_options.at(e).end(),
                                            [&](const Option &option) { return option.proposal.rightPosition == place; });
            choose(e, first - m_options.at(e).begin());
        }
        for (int round = 0; round < MostRounds; ++round) {
            bool changed = false;
            for (qsizetype e = 0; e < m_options.size(); ++e)
                changed |= improve(e);
            if (!changed)
                break;
        }
    }

    const ExerciseProposal &chosen(qsizetype exercise) const { return m_options.at(exercise).at(m_chosen.at(exercise)).proposal; }

private:
    bool improve(qsizetype e)
    {
        const qsizetype current = m_chosen.at(e);
        double best = cost();
        qsizetype bestOption = current;
        for (qsizetype o = 0; o < m_options.at(e).size(); ++o) {
            if (o == current)
                continue;
            choose(e, o);
            const double tried = cost();
            if (tried < best - 1e-9) {
                best = tried;
                bestOption = o;
            }
        }
        choose(e, bestOption);
        return bestOption != current;
    }

    void choose(qsizetype e, qsizetype option)
    {
        if (m_chosen.at(e) >= 0)
            count(m_options.at(e).at(m_chosen.at(e)), -1);
        m_chosen[e] = option;
        count(m_options.at(e).at(option), +1);
    }

    void count(const Option &option, int sign)
    {
        const ExerciseProposal &proposal = option.proposal;
        const int place = proposal.rightPosition - 1;
        m_places[int(proposal.point)][place] += sign;
        m_listPlaces[place] += sign;
        m_ranks += sign * option.rank;
        if (option.oddLength >= 0) {
            m_oddLength += sign;
            if (option.oddLength == place)
                m_oddLengthRight += sign;
        }
        SetTally &tally = m_sets[option.set];
        m_setExcess -= tally.excess();
        tally.total += sign;
        tally.right[proposal.rightGroup()] += sign;
        m_setExcess += tally.excess();
    }

    double cost() const
    {
        const auto spread = [](const std::array<int, 3> &places) {
            const double mean = (places[0] + places[1] + places[2]) / 3.0;
            double sum = 0;
            for (const int count : places)
                sum += (count - mean) * (count - mean);
            return sum;
        };
        double placeCost = 0;
        for (const std::array<int, 3> &places : m_places)
            placeCost += spread(places);

        const int least = (m_oddLength * LeastPercentOddLengthRight + 99) / 100;
        const int most = m_oddLength * MostPercentOddLengthRight / 100;
        const int oddExcess = std::max(0, least - m_oddLengthRight) + std::max(0, m_oddLengthRight - most);

        return RuleWeight * (oddExcess + m_setExcess) + PlaceWeight * placeCost + ListPlaceWeight * spread(m_listPlaces)
            + m_ranks;
    }

    QList<QList<Option>> m_options;
    QList<qsizetype> m_chosen;
    std::array<std::array<int, 3>, PointCount> m_places {};
    std::array<int, 3> m_listPlaces {};
    int m_ranks = 0;
    int m_oddLength = 0;
    int m_oddLengthRight = 0;
    QHash<QString, SetTally> m_sets;
    int m_setExcess = 0;
};

// Points with one spelling (oe, sch, -ig): their right group is the same
// in every exercise, so only other mistakes can vary the groups offered.
// The others always offer the spelling they are confused with.
bool hasOneSpelling(SpellingPoint point)
{
    switch (point) {
    case SpellingPoint::Oe:
    case SpellingPoint::Eu:
    case SpellingPoint::Ui:
    case SpellingPoint::Sch:
    case SpellingPoint::Schr:
    case SpellingPoint::AaiOoiOei:
    case SpellingPoint::EeuwIeuw:
    case SpellingPoint::IgLijk:
        return true;
    default:
        return false;
    }
}

// Every form of the point, with pairs of its first few mistakes, at each
// place; the usual form and the most common mistakes rank first.
QList<Option> optionsFor(const WordAnalysis &analysis, const PointInWord &point, const WordCheck &isWord)
{
    QList<Option> options;
    for (qsizetype form = 0; form < point.forms.size(); ++form) {
        const QStringList wrong = wrongGroupCandidates(analysis, point, form, isWord).mid(0, MistakesTried);
        const qsizetype firsts = hasOneSpelling(point.point) ? wrong.size() - 1 : 1;
        for (qsizetype first = 0; first < firsts; ++first) {
            for (qsizetype second = first + 1; second < wrong.size(); ++second) {
                const int rank = int(2 * form + first + second - 1);
                for (int place = 1; place <= 3; ++place) {
                    const ExerciseProposal usual = proposeExercise(analysis, point, place, form, isWord);
                    if (const std::optional<ExerciseProposal> made = withWrongGroups(usual, wrong.at(first), wrong.at(second)))
                        options.append(Option(*made, rank));
                }
            }
        }
    }
    return options;
}

} // namespace

QString WordProposal::problem() const
{
    if (!analysis.isAnalysed())
        return analysis.problem;
    if (!proposal)
        return QStringLiteral("Vindrel vindt in dit woord geen spellingpunt dat het zeker weet, dus het komt niet in de lijst; kies een ander woord.");
    return QString();
}

QList<WordProposal> proposeList(const QStringList &words, const ProposalOptions &options)
{
    QList<WordProposal> list;
    ListBalancer balancer;
    QList<qsizetype> balanced;
    for (const QString &word : words) {
        WordProposal entry {analyseWord(word), std::nullopt};
        if (const std::optional<PointInWord> point = chosenPoint(entry.analysis, options)) {
            QList<Option> made = optionsFor(entry.analysis, *point, options.isWord);
            if (!made.isEmpty()) {
                balancer.addExercise(std::move(made));
                balanced.append(list.size());
            }
        }
        list.append(entry);
    }
    balancer.balance();
    for (qsizetype e = 0; e < balanced.size(); ++e)
        list[balanced.at(e)].proposal = balancer.chosen(e);
    return list;
}

} // namespace wordlist
