// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "progress/answerlog.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QTime>

#include <array>
#include <limits>
#include <vector>

// How far a child has come with a spelling point, as the grown-ups read it.
enum class Mastery { Practise, Almost, Mastered };

// "nog oefenen", "bijna" or "kan het".
QString masteryText(Mastery mastery);

// What the answer log says about each child's grip on each spelling point: an
// Elo-style estimate, learnt by replaying the answers oldest first and kept up
// to date after every answer, as adaptive practice programs for arithmetic
// and reading do it.
//
// A child has one skill for all spelling, and an offset for each point; a
// word, taken with the point it practises, has a difficulty shared by every
// child on this computer. A child meets a point only a few times a week, so
// a point hardly met starts from what the child shows on the others, and its
// offset only has to learn how this point differs. Children learn from
// practice and forget without it, so the margin of a child on a word is
//
//     m = skill + offset + min(rate * practice, MostLearnt) - difficulty,
//
// where practice adds up, over the child's answers on the point, how much of
// the word the child did not yet know as the model sees it once the answer
// is in (1 - k below), each answer losing half its weight in
// EvidenceHalfLifeDays; rate is what one such answer teaches this child,
// learnt from the child's own answers. Practice teaches no more than
// MostLearnt: without that bound, a child who keeps missing a point would be
// credited with ever more learning, which the answers, each saying little
// once the model expects a miss, could no longer hold down.
//
// The child knows the word with chance k = 1 / (1 + exp(-m)), and answers it
// right with chance
//
//     P = g + (1 - g) * k,    g = 1/3,
//
// since a child who does not know picks one of the three letter groups at
// random.
//
// An answer tells whether the child knew: a wrong answer or one out of time
// says no; a right one says yes, unless it was a lucky guess. The time of a
// right answer tells the two apart as this child's own answers show them: the
// child's wrong answers show how long the child takes to guess, and the right
// ones mix knowing with guessing (one lucky guess for every two wrong ones).
// So a right answer counts as known with the chance
//
//     K = k r / (k r + (1 - k) g),
//
// where r is how much likelier its time is when the child knows than when it
// guesses (1 while the times tell nothing), and a wrong answer as K = 0.
//
// After each answer skill, offset and difficulty each move by their own step
// times (K - k): skill and offset up, difficulty down. A step starts large, so
// that a new child, point or word finds its level within a few answers, and
// shrinks as answers come in: S(n) = max(floor, first / (1 + slope * n)); the
// count behind an offset's step fades as practice does, so that after a long
// pause the estimate moves quickly to what the child shows now. The rate
// follows the same error, normalised by the practice behind it (the
// normalised least-mean-squares rule), with a step that shrinks in the same
// way, so that the order in which a child meets easy and hard points does not
// swing it; it never goes below 0, and stays put while practice is at its
// bound.
//
// How sure the estimate of a point is grows with what the answers told:
// k (1 - k) per answer, fading as practice does, on top of PriorInformation;
// the margin is known up to a normal spread of 1 / sqrt(information). From
// it follows the squared shortfall: the mean square of how far the child's
// true margin falls below the one a mastered point asks. Squared, a point the
// child clearly misses weighs more than several that are merely not yet
// known.
//
// Children are told apart by name regardless of case and surrounding spaces:
// "Daan" and "daan " are one child. Spelling points are taken as written.
class MasteryModel
{
public:
    static constexpr double GuessChance = 1.0 / 3.0;
    static constexpr double EvidenceHalfLifeDays = 14;
    // What one answer on a word not yet known adds to a child's margin,
    // until the child's own answers tell.
    static constexpr double LearningRatePrior = 0.2;
    // From a margin where the child hardly ever knows a word (k about 0.15)
    // to beyond a mastered one.
    static constexpr double MostLearnt = 3;
    // How sure the estimate of a point never answered is: one unit, a spread
    // of one in the margin.
    static constexpr double PriorInformation = 1;

    // The step size for a count n of earlier answers.
    struct Step
    {
        double first;
        double slope;
        double floor;
        double at(double answers) const;
    };
    // Once a child has given hundreds of answers, a run of misses on new,
    // harder points says more about those points than about the child: the
    // skill then moves little, so that points not met meanwhile keep their
    // estimate.
    static constexpr Step SkillStep {0.4, 0.05, 0.02};
    static constexpr Step OffsetStep {1.0, 0.2, 0.25};
    static constexpr Step DifficultyStep {0.8, 0.1, 0.05};
    static constexpr Step LearningRateStep {0.1, 0.01, 0.01};

    // A point is "kan het" once the estimated chance of a right answer on a
    // word of it is at least MasteredSuccess after at least MasteredAnswers
    // answers, "bijna" from AlmostSuccess after AlmostAnswers answers, and
    // "nog oefenen" otherwise: a few lucky guesses master nothing.
    static constexpr double MasteredSuccess = 0.8;
    static constexpr int MasteredAnswers = 8;
    static constexpr double AlmostSuccess = 0.65;
    static constexpr int AlmostAnswers = 3;

    struct PointEstimate
    {
        QString spellingPoint;
        double success = 0; // the chance of a right answer on a word of the point
        int answers = 0;
        int right = 0;
        QDate lastDate; // of the last answer, as the log has it; invalid when never answered
        QTime lastTime;
        Mastery mastery = Mastery::Practise;
        // The mean square of how far the child's margin falls short of a mastered one, over the
        // estimate's spread: large for a clearly weak point, smaller for one the answers have not
        // yet told, near 0 when surely mastered.
        double squaredShortfall = 0;
    };

    MasteryModel() = default;
    // answers: oldest first, as the log holds them.
    explicit MasteryModel(const QList<AnswerRecord> &answers);

    // Learns from one more answer, the newest so far.
    void add(const AnswerRecord &answer);

    // The chance that the child answers the word, with its gap on the point,
    // right. Unknown children, points and words count as average. At a
    // moment after the child's last answer on the point, what practice
    // gained has faded for the pause; without one, as of that answer.
    double expectedSuccess(const QString &name, const QString &spellingPoint, const QString &word,
                           const QDateTime &at = QDateTime()) const;
    // The child's estimate for one point, also for a point never answered.
    PointEstimate estimate(const QString &name, const QString &spellingPoint, const QDateTime &at = QDateTime()) const;
    // Every point the child answered, weakest first.
    QList<PointEstimate> estimates(const QString &name) const;

    // The key under which a child's answers are gathered.
    static QString learnerKey(const QString &name);

private:
    // How long a child takes on right and on wrong answers, in bins of seconds.
    struct Pace
    {
        static constexpr int Bins = 9;
        // The bin of an answer's time; -1 for a time that tells nothing.
        static int binOf(double seconds);
        // How much likelier a right answer in the bin is when the child knows than when it guesses.
        double knowingRatio(int bin) const;
        void add(bool right, int bin);

        std::array<double, Bins> right {};
        std::array<double, Bins> wrong {};
        double wrongAnswers = 0;
    };
    struct Learner
    {
        double skill = 0;
        double learningRate = LearningRatePrior;
        int answers = 0;
        Pace pace;
    };
    // The sums below fade by half in EvidenceHalfLifeDays from lastMoment on.
    struct LearnerPoint
    {
        double offset = 0;
        double evidence = 0; // the answers
        double practice = 0; // what the answers left to learn
        double information = 0; // what the answers told
        int answers = 0;
        int right = 0;
        qint64 lastMoment = NoMoment;

        // The part of the sums left at the moment; 1 without one, or before the last answer.
        double fadeAt(qint64 moment) const;
    };
    struct Point
    {
        QString label;
        double difficultySum = 0; // of its words, for the average word of the point
        int words = 0;
    };
    struct Word
    {
        double difficulty = 0;
        int answers = 0;
    };
    struct WordKey
    {
        int point;
        QString word;
        friend bool operator==(const WordKey &, const WordKey &) = default;
        friend size_t qHash(const WordKey &key, size_t seed) { return qHashMulti(seed, key.point, key.word); }
    };

    // Seconds since the start of the Julian calendar; NoMoment for an answer without a valid time.
    static constexpr qint64 NoMoment = std::numeric_limits<qint64>::min();
    static qint64 momentOf(const QDate &date, const QTime &time);

    int learnerId(const QString &name);
    int pointId(const QString &label);
    int learnerPointId(int learner, int point);
    int wordId(int point, const QString &word);

    static double margin(const Learner *learner, const LearnerPoint *learnerPoint, double difficulty, qint64 moment);

    const Learner *findLearner(const QString &name) const;
    const LearnerPoint *findLearnerPoint(const QString &name, const QString &spellingPoint) const;
    double averageDifficulty(const QString &spellingPoint) const;
    PointEstimate estimateOf(const Learner *learner, const LearnerPoint *learnerPoint, const QString &spellingPoint,
                             qint64 moment) const;

    std::vector<Learner> m_learners;
    std::vector<Point> m_points;
    std::vector<LearnerPoint> m_learnerPoints;
    std::vector<Word> m_words;
    QHash<QString, int> m_learnerIds; // by learner key
    QHash<QString, int> m_learnerIdsByName; // by the name as written, to fold each name once
    QHash<QString, int> m_pointIds;
    QHash<quint64, int> m_learnerPointIds; // learner in the high half, point in the low
    QHash<WordKey, int> m_wordIds;
};
