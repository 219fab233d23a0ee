// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "progress/answerlog.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QTime>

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
// offset only has to learn how this point differs. With m = skill + offset -
// difficulty, the chance of a right answer is
//
//     P = g + (1 - g) * 1 / (1 + exp(-m)),    g = 1/3,
//
// since a child who does not know picks one of the three letter groups at
// random. After an answer with score s (below) each of the three moves by its
// own step times (s - P): skill and offset up, difficulty down. A step starts
// large, so that a new child, point or word finds its level within a few
// answers, and shrinks as answers come in: K(n) = max(floor, first / (1 +
// slope * n)). The skill and the difficulties settle on small floors; an
// offset keeps a large one, since that is where a child's learning shows,
// and the estimate has to follow it within some ten answers. The count
// behind an offset's step loses half its weight in EvidenceHalfLifeDays
// without practice, so that after a long pause the estimate moves quickly to
// what the child shows now.
//
// The score of a wrong answer, or one out of time, is 0. A right answer
// scores 1 plus SpeedWeight times how much faster it came than the child's
// own right answers usually do (speed: 1 at once, 0 at the countdown's ten
// seconds or later). A lucky guess among three groups is often slow, and
// knowing is quick, so speed tells them apart; measured against the child's
// own pace, a slow reader is not taken for a weak speller, and the score of
// a right answer stays 1 on average, so P keeps meaning the chance of a
// right answer.
//
// Children are told apart by name regardless of case and surrounding spaces:
// "Daan" and "daan " are one child. Spelling points are taken as written.
class MasteryModel
{
public:
    static constexpr double GuessChance = 1.0 / 3.0;
    static constexpr double SpeedWeight = 0.3;
    static constexpr double EvidenceHalfLifeDays = 14;

    // The step size for a count n of earlier answers.
    struct Step
    {
        double first;
        double slope;
        double floor;
        double at(double answers) const;
    };
    static constexpr Step SkillStep {0.4, 0.05, 0.05};
    static constexpr Step OffsetStep {1.0, 0.2, 0.5};
    static constexpr Step DifficultyStep {0.8, 0.1, 0.05};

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
    };

    MasteryModel() = default;
    // answers: oldest first, as the log holds them.
    explicit MasteryModel(const QList<AnswerRecord> &answers);

    // Learns from one more answer, the newest so far.
    void add(const AnswerRecord &answer);

    // The chance that the child answers the word, with its gap on the point,
    // right. Unknown children, points and words count as average.
    double expectedSuccess(const QString &name, const QString &spellingPoint, const QString &word) const;
    // The child's estimate for one point, also for a point never answered.
    PointEstimate estimate(const QString &name, const QString &spellingPoint) const;
    // Every point the child answered, weakest first.
    QList<PointEstimate> estimates(const QString &name) const;

    // The key under which a child's answers are gathered.
    static QString learnerKey(const QString &name);

private:
    struct Learner
    {
        double skill = 0;
        int answers = 0;
        int rightAnswers = 0;
        double usualSpeed = 0.5; // of the child's right answers
    };
    struct LearnerPoint
    {
        double offset = 0;
        double evidence = 0; // the answers, each losing weight with time
        int answers = 0;
        int right = 0;
        qint64 lastMoment = NoMoment;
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

    const Learner *findLearner(const QString &name) const;
    const LearnerPoint *findLearnerPoint(const QString &name, const QString &spellingPoint) const;
    double averageDifficulty(const QString &spellingPoint) const;
    PointEstimate estimateOf(const Learner *learner, const LearnerPoint *learnerPoint, const QString &spellingPoint) const;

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
