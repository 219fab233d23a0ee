// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/masterymodel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Turns Julian days into seconds in momentOf, and back into a date and a time of day in
// estimateOf.
constexpr qint64 SecondsPerDay = 24 * 60 * 60;

double logistic(double x)
{
    return 1.0 / (1.0 + std::exp(-x));
}

// The chance never drops below GuessChance. At margin 0 it lies halfway between GuessChance and 1.
double successChance(double margin)
{
    return MasteryModel::GuessChance + (1.0 - MasteryModel::GuessChance) * logistic(margin);
}

// The margin at which the chance of a right answer is MasteredSuccess.
const double MasteredMargin
    = std::log((MasteryModel::MasteredSuccess - MasteryModel::GuessChance) / (1.0 - MasteryModel::MasteredSuccess));

// A ratio beyond this would let one answer's time outweigh everything else known about the child.
constexpr double LargestKnowingRatio = 20;
// What each bin of the pace holds before any answer, so that no ratio starts from nothing.
constexpr double PaceFloor = 0.5;

} // namespace

QString masteryText(Mastery mastery)
{
    switch (mastery) {
    case Mastery::Mastered:
        return QStringLiteral("kan het");
    case Mastery::Almost:
        return QStringLiteral("bijna");
    case Mastery::Practise:
        break;
    }
    return QStringLiteral("nog oefenen");
}

// Steps shrink as answers build up, but never below floor. For example, first 1 and slope 0.1 give
// 0.5 after 10 answers.
double MasteryModel::Step::at(double answers) const
{
    return std::max(floor, first / (1.0 + slope * answers));
}

int MasteryModel::Pace::binOf(double seconds)
{
    // Bins of a second where knowing and guessing differ most, wider towards the countdown's end.
    static constexpr std::array<double, Bins - 1> upperEdges {1, 2, 3, 4, 5, 6, 8, AnswerRecord::TimeLimitSeconds};
    // NaN, infinite or negative times get no bin, and the pace ignores them.
    if (!std::isfinite(seconds) || seconds < 0)
        return -1;
    // upper_bound returns the first edge above seconds. So 0.5 falls in bin 0, exactly 1.0 in bin
    // 1, 9 in bin 7, and 10 or more in the last bin, Bins - 1.
    const auto edge = std::upper_bound(upperEdges.cbegin(), upperEdges.cend(), seconds);
    return int(edge - upperEdges.cbegin());
}

// Gives how much likelier a right answer in this bin is to come from knowing than from guessing. A
// bin of -1 is neutral, 1.
double MasteryModel::Pace::knowingRatio(int bin) const
{
    if (bin < 0)
        return 1;
    const auto guessingShare = [this](int b) { return (wrong[b] + PaceFloor) / (wrongAnswers + Bins * PaceFloor); };
    // One lucky guess for every (1 - g) / g wrong ones, spread over the bins as the wrong ones are.
    const double luckyGuesses = wrongAnswers * GuessChance / (1.0 - GuessChance);
    std::array<double, Bins> knowing {};
    double knowingTotal = 0;
    for (int b = 0; b < Bins; ++b) {
        // Each bin's right answers lose their share of the lucky guesses and gain PaceFloor. With
        // no answers at all, every bin's knowing and guessing share is 1/Bins, so the ratio is 1.
        knowing[b] = std::max(right[b] - luckyGuesses * guessingShare(b), 0.0) + PaceFloor;
        knowingTotal += knowing[b];
    }
    // This divides the bin's share of the knowing answers by its share of the guesses.
    return std::clamp(knowing[bin] / knowingTotal / guessingShare(bin), 1.0 / LargestKnowingRatio, LargestKnowingRatio);
}

void MasteryModel::Pace::add(bool rightAnswer, int bin)
{
    // Answers with no bin, such as a time-up, leave the pace untouched; wrongAnswers counts only
    // binned wrong answers.
    if (bin < 0)
        return;
    if (rightAnswer) {
        right[bin] += 1;
        return;
    }
    wrong[bin] += 1;
    wrongAnswers += 1;
}

double MasteryModel::LearnerPoint::fadeAt(qint64 moment) const
{
    // An unknown moment, or one not after the last answer, fades nothing.
    if (moment == NoMoment || lastMoment == NoMoment || moment <= lastMoment)
        return 1;
    const double days = double(moment - lastMoment) / SecondsPerDay;
    // The weight halves every EvidenceHalfLifeDays. For example, two half-lives after the last
    // answer leave a quarter.
    return std::exp2(-days / EvidenceHalfLifeDays);
}

MasteryModel::MasteryModel(const QList<AnswerRecord> &answers)
{
    for (const AnswerRecord &answer : answers)
        add(answer);
}

QString MasteryModel::learnerKey(const QString &name)
{
    // "Anna  de Vries" and "anna de vries" become one learner: runs of spaces collapse and case
    // folds away.
    return name.simplified().toCaseFolded();
}

qint64 MasteryModel::momentOf(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return NoMoment;
    // Seconds counted from Julian day 0; the milliseconds within the second are dropped.
    return date.toJulianDay() * SecondsPerDay + time.msecsSinceStartOfDay() / 1000;
}

// The exact-name cache skips simplifying and folding for a name already seen. A new learner's id
// is its index in m_learners.
int MasteryModel::learnerId(const QString &name)
{
    const auto known = m_learnerIdsByName.constFind(name);
    if (known != m_learnerIdsByName.cend())
        return *known;
    const QString key = learnerKey(name);
    auto id = m_learnerIds.constFind(key);
    if (id == m_learnerIds.cend()) {
        id = m_learnerIds.insert(key, int(m_learners.size()));
        m_learners.emplace_back();
    }
    m_learnerIdsByName.insert(name, *id);
    return *id;
}

// Labels are matched exactly, so an empty spelling point is a point of its own.
int MasteryModel::pointId(const QString &label)
{
    auto id = m_pointIds.constFind(label);
    if (id == m_pointIds.cend()) {
        id = m_pointIds.insert(label, int(m_points.size()));
        m_points.emplace_back().label = label;
    }
    return *id;
}

int MasteryModel::learnerPointId(int learner, int point)
{
    // The learner fills the high 32 bits and the point the low 32, so each pair has its own key.
    const quint64 key = (quint64(quint32(learner)) << 32) | quint32(point);
    auto id = m_learnerPointIds.constFind(key);
    if (id == m_learnerPointIds.cend()) {
        id = m_learnerPointIds.insert(key, int(m_learnerPoints.size()));
        m_learnerPoints.emplace_back();
    }
    return *id;
}

// Words are keyed per point, so the same word under two points is two words. The point's word
// count feeds averageDifficulty.
int MasteryModel::wordId(int point, const QString &word)
{
    const WordKey key {point, word};
    auto id = m_wordIds.constFind(key);
    if (id == m_wordIds.cend()) {
        id = m_wordIds.insert(key, int(m_words.size()));
        m_words.emplace_back();
        ++m_points[point].words;
    }
    return *id;
}

// learnerPoint is counted only together with a learner. Learnt practice is capped at MostLearnt,
// however much was practised.
double MasteryModel::margin(const Learner *learner, const LearnerPoint *learnerPoint, double difficulty, qint64 moment)
{
    double margin = -difficulty;
    if (learner)
        margin += learner->skill;
    if (learner && learnerPoint)
        margin += learnerPoint->offset
            + std::min(learner->learningRate * learnerPoint->practice * learnerPoint->fadeAt(moment), MostLearnt);
    return margin;
}

// Each answer first fades the pair's sums to its moment, then predicts, then corrects every
// estimate by the surprise. It then records practice with the corrected margin, so answers must
// come in oldest first.
void MasteryModel::add(const AnswerRecord &answer)
{
    const int learnerIndex = learnerId(answer.name);
    const int point = pointId(answer.spellingPoint);
    const int learnerPointIndex = learnerPointId(learnerIndex, point);
    const int wordIndex = wordId(point, answer.word);
    Learner &learner = m_learners[learnerIndex];
    LearnerPoint &learnerPoint = m_learnerPoints[learnerPointIndex];
    Word &word = m_words[wordIndex];

    const qint64 moment = momentOf(answer.date, answer.time);
    // Faded to this answer once, here; the margins below take the sums as they stand.
    const double fade = learnerPoint.fadeAt(moment);
    learnerPoint.evidence *= fade;
    learnerPoint.practice *= fade;
    learnerPoint.information *= fade;

    // NoMoment here because the sums were just faded. knowing leaves out the guess floor: it is
    // the chance that the child knows.
    const double knowing = logistic(margin(&learner, &learnerPoint, word.difficulty, NoMoment));
    const int paceBin = answer.outcome == AnswerRecord::Outcome::TimeUp ? -1 : Pace::binOf(answer.seconds);
    double knew = 0;
    if (answer.right()) {
        const double ratio = learner.pace.knowingRatio(paceBin);
        // This is Bayes' rule: the chance that a right answer came from knowing, weighed by pace.
        // At knowing 0.5 and ratio 1 it is 1/(1 + GuessChance). A wrong answer leaves knew at 0.
        knew = knowing * ratio / (knowing * ratio + (1.0 - knowing) * GuessChance);
    }
    // Positive when the child did better than predicted; every estimate below moves to shrink it.
    const double error = knew - knowing;

    learner.skill += SkillStep.at(learner.answers) * error;
    learnerPoint.offset += OffsetStep.at(learnerPoint.evidence) * error;
    const double practice = learnerPoint.practice;
    // The learning rate changes only while its learnt share is below the cap. The factor
    // practice/(1 + practice²) peaks at practice 1 and fades for little or much practice.
    if (learner.learningRate * practice < MostLearnt) {
        learner.learningRate = std::max(
            learner.learningRate + LearningRateStep.at(learner.answers) * error * practice / (1.0 + practice * practice), 0.0);
    }
    const double difficultyChange = -DifficultyStep.at(word.answers) * error;
    word.difficulty += difficultyChange;
    // The point's sum moves by the same amount as the word, so averageDifficulty stays sum/words
    // without a recount.
    m_points[point].difficultySum += difficultyChange;
    learner.pace.add(answer.right(), paceBin);

    const double knowingNow = logistic(margin(&learner, &learnerPoint, word.difficulty, NoMoment));
    // Practice grows by how far the child still is from knowing. information grows by p(1 - p),
    // the information one answer to a logistic chance carries.
    learnerPoint.practice += 1.0 - knowingNow;
    learnerPoint.information += knowingNow * (1.0 - knowingNow);
    learnerPoint.evidence += 1;
    ++learner.answers;
    ++word.answers;
    ++learnerPoint.answers;
    if (answer.right())
        ++learnerPoint.right;
    // Kept at the latest moment, so an out-of-order answer cannot move it back.
    if (moment != NoMoment)
        learnerPoint.lastMoment = std::max(learnerPoint.lastMoment, moment);
}

const MasteryModel::Learner *MasteryModel::findLearner(const QString &name) const
{
    auto id = m_learnerIdsByName.constFind(name);
    if (id == m_learnerIdsByName.cend()) {
        // This is the const lookup: a name never added is found through its folded key, without
        // storing anything.
        id = m_learnerIds.constFind(learnerKey(name));
        if (id == m_learnerIds.cend())
            return nullptr;
    }
    return &m_learners[*id];
}

const MasteryModel::LearnerPoint *MasteryModel::findLearnerPoint(const QString &name, const QString &spellingPoint) const
{
    const Learner *learner = findLearner(name);
    const auto point = m_pointIds.constFind(spellingPoint);
    if (!learner || point == m_pointIds.cend())
        return nullptr;
    // The learner's id is its place in m_learners, found from the pointer.
    const quint64 key = (quint64(quint32(learner - m_learners.data())) << 32) | quint32(*point);
    const auto id = m_learnerPointIds.constFind(key);
    return id == m_learnerPointIds.cend() ? nullptr : &m_learnerPoints[*id];
}

double MasteryModel::averageDifficulty(const QString &spellingPoint) const
{
    const auto point = m_pointIds.constFind(spellingPoint);
    if (point == m_pointIds.cend())
        return 0;
    const Point &p = m_points[*point];
    // Averages over the words seen for the point; an unknown point counts as difficulty 0.
    return p.words == 0 ? 0.0 : p.difficultySum / p.words;
}

double MasteryModel::expectedSuccess(const QString &name, const QString &spellingPoint, const QString &word,
                                     const QDateTime &at) const
{
    double difficulty = 0;
    const auto point = m_pointIds.constFind(spellingPoint);
    if (point != m_pointIds.cend()) {
        const auto id = m_wordIds.constFind(WordKey {*point, word});
        // A word not seen takes its point's average difficulty. An unknown point keeps 0, and an
        // unknown learner leaves only -difficulty.
        difficulty = id == m_wordIds.cend() ? averageDifficulty(spellingPoint) : m_words[*id].difficulty;
    }
    return successChance(
        margin(findLearner(name), findLearnerPoint(name, spellingPoint), difficulty, momentOf(at.date(), at.time())));
}

MasteryModel::PointEstimate MasteryModel::estimateOf(const Learner *learner, const LearnerPoint *learnerPoint,
                                                     const QString &spellingPoint, qint64 moment) const
{
    PointEstimate estimate;
    estimate.spellingPoint = spellingPoint;
    const double pointMargin = margin(learner, learnerPoint, averageDifficulty(spellingPoint), moment);
    estimate.success = successChance(pointMargin);
    double information = PriorInformation;
    if (learnerPoint) {
        // The prior keeps information above 0, so the spread stays finite for a point never
        // practised.
        information += learnerPoint->information * learnerPoint->fadeAt(moment);
        estimate.answers = learnerPoint->answers;
        estimate.right = learnerPoint->right;
        if (learnerPoint->lastMoment != NoMoment) {
            // Splits the moment back into Julian day and seconds of that day, the inverse of
            // momentOf.
            const qint64 day = learnerPoint->lastMoment / SecondsPerDay;
            estimate.lastDate = QDate::fromJulianDay(day);
            estimate.lastTime = QTime::fromMSecsSinceStartOfDay(int(learnerPoint->lastMoment - day * SecondsPerDay) * 1000);
        }
    }
    // E[max(MasteredMargin - margin, 0)^2] for a margin spread normally around the estimate.
    const double spread = 1.0 / std::sqrt(information);
    // z counts spreads from the estimate up to MasteredMargin. below is the normal Φ(z), so the
    // result is σ²((z² + 1)Φ(z) + zφ(z)); at z = 0 that is σ²/2.
    const double z = (MasteredMargin - pointMargin) / spread;
    const double below = 0.5 * std::erfc(-z / std::sqrt(2.0));
    const double density = std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
    estimate.squaredShortfall = std::max(spread * spread * ((z * z + 1) * below + z * density), 0.0);
    // Both the chance and the number of answers must reach the bar; a high chance from a single
    // answer is not mastery.
    if (estimate.success >= MasteredSuccess && estimate.answers >= MasteredAnswers)
        estimate.mastery = Mastery::Mastered;
    else if (estimate.success >= AlmostSuccess && estimate.answers >= AlmostAnswers)
        estimate.mastery = Mastery::Almost;
    return estimate;
}

MasteryModel::PointEstimate MasteryModel::estimate(const QString &name, const QString &spellingPoint, const QDateTime &at) const
{
    return estimateOf(findLearner(name), findLearnerPoint(name, spellingPoint), spellingPoint, momentOf(at.date(), at.time()));
}

// Only points this learner answered are listed, unfaded (NoMoment). They are sorted weakest first,
// with ties in locale-aware order of their labels.
QList<MasteryModel::PointEstimate> MasteryModel::estimates(const QString &name) const
{
    QList<PointEstimate> estimates;
    const Learner *learner = findLearner(name);
    if (!learner)
        return estimates;
    for (const Point &point : m_points) {
        if (const LearnerPoint *learnerPoint = findLearnerPoint(name, point.label))
            estimates.append(estimateOf(learner, learnerPoint, point.label, NoMoment));
    }
    std::sort(estimates.begin(), estimates.end(), [](const PointEstimate &a, const PointEstimate &b) {
        if (a.success != b.success)
            return a.success < b.success;
        return QString::localeAwareCompare(a.spellingPoint, b.spellingPoint) < 0;
    });
    return estimates;
}
