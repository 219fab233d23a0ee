// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/masterymodel.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr qint64 SecondsPerDay = 24 * 60 * 60;

double logistic(double x)
{
    return 1.0 / (1.0 + std::exp(-x));
}

double successChance(double margin)
{
    return MasteryModel::GuessChance + (1.0 - MasteryModel::GuessChance) * logistic(margin);
}

// 1 for an answer given at once, 0 for one at the countdown's end or later;
// nothing when the log holds no usable time.
std::optional<double> speedOf(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        return std::nullopt;
    const double deadline = AnswerRecord::TimeLimitSeconds;
    return 1.0 - std::min(seconds, deadline) / deadline;
}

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

double MasteryModel::Step::at(double answers) const
{
    return std::max(floor, first / (1.0 + slope * answers));
}

MasteryModel::MasteryModel(const QList<AnswerRecord> &answers)
{
    for (const AnswerRecord &answer : answers)
        add(answer);
}

QString MasteryModel::learnerKey(const QString &name)
{
    return name.simplified().toCaseFolded();
}

qint64 MasteryModel::momentOf(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return NoMoment;
    return date.toJulianDay() * SecondsPerDay + time.msecsSinceStartOfDay() / 1000;
}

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
    const quint64 key = (quint64(quint32(learner)) << 32) | quint32(point);
    auto id = m_learnerPointIds.constFind(key);
    if (id == m_learnerPointIds.cend()) {
        id = m_learnerPointIds.insert(key, int(m_learnerPoints.size()));
        m_learnerPoints.emplace_back();
    }
    return *id;
}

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
    if (moment != NoMoment && learnerPoint.lastMoment != NoMoment && moment > learnerPoint.lastMoment) {
        const double days = double(moment - learnerPoint.lastMoment) / SecondsPerDay;
        learnerPoint.evidence *= std::exp2(-days / EvidenceHalfLifeDays);
    }

    const double expected = successChance(learner.skill + learnerPoint.offset - word.difficulty);
    const std::optional<double> speed = speedOf(answer.seconds);
    double score = 0;
    if (answer.right()) {
        score = 1;
        if (speed) {
            score += SpeedWeight * (*speed - learner.usualSpeed);
            // A moving average, so that the usual pace follows a child who grows quicker.
            learner.usualSpeed += (*speed - learner.usualSpeed) / std::min(learner.rightAnswers + 5, 50);
        }
    }
    const double error = score - expected;

    learner.skill += SkillStep.at(learner.answers) * error;
    learnerPoint.offset += OffsetStep.at(learnerPoint.evidence) * error;
    const double difficultyChange = -DifficultyStep.at(word.answers) * error;
    word.difficulty += difficultyChange;
    m_points[point].difficultySum += difficultyChange;

    ++learner.answers;
    ++word.answers;
    ++learnerPoint.answers;
    learnerPoint.evidence += 1;
    if (answer.right()) {
        ++learner.rightAnswers;
        ++learnerPoint.right;
    }
    if (moment != NoMoment)
        learnerPoint.lastMoment = std::max(learnerPoint.lastMoment, moment);
}

const MasteryModel::Learner *MasteryModel::findLearner(const QString &name) const
{
    auto id = m_learnerIdsByName.constFind(name);
    if (id == m_learnerIdsByName.cend()) {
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
    return p.words == 0 ? 0.0 : p.difficultySum / p.words;
}

double MasteryModel::expectedSuccess(const QString &name, const QString &spellingPoint, const QString &word) const
{
    const Learner *learner = findLearner(name);
    const LearnerPoint *learnerPoint = findLearnerPoint(name, spellingPoint);
    double difficulty = 0;
    const auto point = m_pointIds.constFind(spellingPoint);
    if (point != m_pointIds.cend()) {
        const auto id = m_wordIds.constFind(WordKey {*point, word});
        difficulty = id == m_wordIds.cend() ? averageDifficulty(spellingPoint) : m_words[*id].difficulty;
    }
    return successChance((learner ? learner->skill : 0.0) + (learnerPoint ? learnerPoint->offset : 0.0) - difficulty);
}

MasteryModel::PointEstimate MasteryModel::estimateOf(const Learner *learner, const LearnerPoint *learnerPoint,
                                                     const QString &spellingPoint) const
{
    PointEstimate estimate;
    estimate.spellingPoint = spellingPoint;
    estimate.success = successChance((learner ? learner->skill : 0.0) + (learnerPoint ? learnerPoint->offset : 0.0)
                                     - averageDifficulty(spellingPoint));
    if (learnerPoint) {
        estimate.answers = learnerPoint->answers;
        estimate.right = learnerPoint->right;
        if (learnerPoint->lastMoment != NoMoment) {
            const qint64 day = learnerPoint->lastMoment / SecondsPerDay;
            estimate.lastDate = QDate::fromJulianDay(day);
            estimate.lastTime = QTime::fromMSecsSinceStartOfDay(int(learnerPoint->lastMoment - day * SecondsPerDay) * 1000);
        }
    }
    if (estimate.success >= MasteredSuccess && estimate.answers >= MasteredAnswers)
        estimate.mastery = Mastery::Mastered;
    else if (estimate.success >= AlmostSuccess && estimate.answers >= AlmostAnswers)
        estimate.mastery = Mastery::Almost;
    return estimate;
}

MasteryModel::PointEstimate MasteryModel::estimate(const QString &name, const QString &spellingPoint) const
{
    return estimateOf(findLearner(name), findLearnerPoint(name, spellingPoint), spellingPoint);
}

QList<MasteryModel::PointEstimate> MasteryModel::estimates(const QString &name) const
{
    QList<PointEstimate> estimates;
    const Learner *learner = findLearner(name);
    if (!learner)
        return estimates;
    for (const Point &point : m_points) {
        if (const LearnerPoint *learnerPoint = findLearnerPoint(name, point.label))
            estimates.append(estimateOf(learner, learnerPoint, point.label));
    }
    std::sort(estimates.begin(), estimates.end(), [](const PointEstimate &a, const PointEstimate &b) {
        if (a.success != b.success)
            return a.success < b.success;
        return QString::localeAwareCompare(a.spellingPoint, b.spellingPoint) < 0;
    });
    return estimates;
}
