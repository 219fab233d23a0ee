// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Simulated children learn the spelling points of the program's own
// exercises, once with practice "op maat" and once the design's way. The
// benchmark reports how many answers each way needs until the child masters
// every point, and how many exercises lay in the band where practice works
// best (a 60 to 90 % chance of a right answer).
//
// A simulated child has a true skill per spelling point and each word a true
// difficulty; the child knows the word with chance k = 1 / (1 + exp(difficulty
// - skill)) and then answers it right, quickly; otherwise it guesses one of
// the three letter groups, slowly. After each exercise the skill grows by
// (1 - k) times a gain, larger after a wrong answer, when the right word is
// shown; on a day without the point, what practice gained fades. Children
// differ in general ability and, more, per point; the points of a higher
// groep are harder. The true chance of a right answer on a point is the
// average over its words; a point is mastered at 80 %.
//
// The same children, with the same seeds, play series of ten, two a day, in
// each mode:
// - the design's way with an exercise file: every series is "Starten" on that
//   file, read by the program's own ExerciseFile (a random start line, then
//   every third line, wrapping);
// - the design's way with the lists per point: a series plays one list from a
//   random start through its words, wrapping, and the next series takes the
//   next list, as a parent who works through the lists in their order;
// - "op maat": PracticePicker draws every exercise from the whole pool of the
//   scenario (with the lists' groeps), on a MasteryModel that learns from
//   every answer, as it would from the answer log: once for a child alone on
//   a computer, and once for a class whose children take turns on one
//   computer, so that the model learns each word's difficulty from all of
//   them;
// - for reference, a picker that knows how the simulated children learn but
//   not this child's skills (LearnerPosterior below): about as much as the
//   answers alone can tell a picker;
// - as a bound, a picker told the true skills: always a word of the point
//   with the lowest true chance.

#include "seededrandom.h"
#include "shippedexercises.h"

#include "exercise/exercisefile.h"
#include "progress/masterymodel.h"
#include "progress/practicepicker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace {
constexpr int Children = 200;
constexpr int Seeds = 3;
// With VINDREL_HELD_OUT_LEARNERS set, other children play with other seeds:
// a check that what op maat gains does not hold only for the children above.
constexpr int HeldOutFirstChild = 1000;
constexpr int HeldOutFirstSeed = 100;
// Children who share a classroom's computer, and so its answer log.
constexpr int ClassSize = 25;
constexpr int SeriesLength = 10;
constexpr int SeriesPerDay = 2;
constexpr int MostSeries = 400;

constexpr double MasteredChance = 0.8;
constexpr double BandLow = 0.6;
constexpr double BandHigh = 0.9;

// The simulated learner.
constexpr double GuessChance = 1.0 / 3.0;
constexpr double GainAfterRight = 0.15;
constexpr double GainAfterWrong = 0.3;
constexpr double FadeDays = 30; // time constant of the fading of what practice gained
constexpr double AbilityMean = 0.3; // of a child's general ability
constexpr double AbilitySpread = 0.8;
constexpr double PointSpread = 0.8; // of a child's skill on one point around its ability
constexpr double PointOffsetSpread = 0.4; // of how hard a point is for every child, beyond its groep
constexpr double WordSpread = 0.4; // of a word's difficulty within its point
constexpr double GroepStep = 0.7; // how much harder the points of each next groep are

// A hash that stays the same from run to run, for the fixed draws of each point and word.
std::uint64_t hashOf(const QString &text, std::uint64_t salt)
{
    std::uint64_t hash = 14695981039346656037ull ^ salt;
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 1099511628211ull;
    }
    return hash;
}

double normalFrom(std::uint64_t seed, double mean, double spread)
{
    std::mt19937_64 engine(seed);
    return std::normal_distribution<double>(mean, spread)(engine);
}

double logistic(double x)
{
    return 1.0 / (1.0 + std::exp(-x));
}

struct Exercise
{
    QString word;
    int point = 0;
    int groep = 0;
    double difficulty = 0;
};

// What the design's way plays: an exercise file, or one list.
struct Playlist
{
    QString exerciseFile;
    QHash<int, int> exerciseOfLine; // for an exercise file
    std::vector<int> exercises; // for a list
};

struct Scenario
{
    QString name;
    QString designWay;
    QStringList points;
    QList<int> pointGroeps;
    std::vector<Exercise> pool;
    std::vector<Playlist> playlists;
    bool withGroeps = false; // whether "op maat" is given the lists' groeps
};

struct Child
{
    std::vector<double> initial;
    std::vector<double> skill;
};

Child makeChild(int number, const Scenario &scenario, double pointSpread)
{
    Child child;
    const double ability = normalFrom(std::uint64_t(number) * 7919 + 1, AbilityMean, AbilitySpread);
    for (int point = 0; point < scenario.points.size(); ++point) {
        const QString &label = scenario.points[point];
        const double pointOffset = normalFrom(hashOf(label, 0), 0, PointOffsetSpread);
        const double own = normalFrom(hashOf(label, std::uint64_t(number) + 1), 0, pointSpread);
        child.initial.push_back(ability - GroepStep * (scenario.pointGroeps[point] - 3) - pointOffset + own);
    }
    child.skill = child.initial;
    return child;
}

double knowingChance(const Child &child, const Exercise &exercise)
{
    return logistic(child.skill[std::size_t(exercise.point)] - exercise.difficulty);
}

double rightChance(double knowing)
{
    return knowing + (1 - knowing) * GuessChance;
}

// The true chance of a right answer on each point, over its words.
std::vector<double> pointChances(const Child &child, const Scenario &scenario)
{
    std::vector<double> sums(std::size_t(scenario.points.size()), 0.0);
    std::vector<int> counts(sums.size(), 0);
    for (const Exercise &exercise : scenario.pool) {
        sums[std::size_t(exercise.point)] += rightChance(knowingChance(child, exercise));
        ++counts[std::size_t(exercise.point)];
    }
    for (std::size_t point = 0; point < sums.size(); ++point)
        sums[point] /= std::max(counts[point], 1);
    return sums;
}

// What a picker could know from the answers if it knew everything about how
// the simulated children learn (the spread of the skills per groep, every
// word's true difficulty, the gains, the fading, the guessing and the answer
// times of knowing and guessing), but not this child's skills. Per point it
// keeps the exact posterior over the child's starting skill on a grid, moves
// each grid value as the child's skill would move, and always practises the
// point most likely still below the mastered chance. It learns each point on
// its own, not from the child's other points, so it is a reference for what
// the answers can tell, not a strict bound.
class LearnerPosterior
{
public:
    LearnerPosterior(const Scenario &scenario, double pointSpread)
        : m_scenario(scenario)
        , m_wordsOfPoint(std::size_t(scenario.points.size()))
        , m_grids(m_wordsOfPoint.size())
    {
        for (std::size_t word = 0; word < scenario.pool.size(); ++word)
            m_wordsOfPoint[std::size_t(scenario.pool[word].point)].push_back(int(word));
        const double spread
            = std::sqrt(AbilitySpread * AbilitySpread + pointSpread * pointSpread + PointOffsetSpread * PointOffsetSpread);
        for (std::size_t point = 0; point < m_grids.size(); ++point) {
            const double mean = AbilityMean - GroepStep * (scenario.pointGroeps[int(point)] - 3);
            Grid &grid = m_grids[point];
            for (int at = 0; at < GridSize; ++at) {
                const double z = -GridReach + 2 * GridReach * at / (GridSize - 1);
                grid.initial.push_back(mean + spread * z);
                grid.logWeight.push_back(-z * z / 2);
            }
            grid.skill = grid.initial;
            refresh(point);
        }
    }

    // The points, most likely below the mastered chance first.
    std::vector<int> pointsByNeed() const
    {
        std::vector<int> points(m_grids.size());
        for (std::size_t point = 0; point < points.size(); ++point)
            points[point] = int(point);
        std::stable_sort(points.begin(), points.end(),
                         [this](int a, int b) { return m_grids[std::size_t(a)].below > m_grids[std::size_t(b)].below; });
        return points;
    }
    const std::vector<int> &wordsOf(int point) const { return m_wordsOfPoint[std::size_t(point)]; }

    void answered(const Exercise &exercise, bool right, bool quick)
    {
        const std::size_t point = std::size_t(exercise.point);
        Grid &grid = m_grids[point];
        for (int at = 0; at < GridSize; ++at) {
            const double knowing = logistic(grid.skill[std::size_t(at)] - exercise.difficulty);
            grid.logWeight[std::size_t(at)] += std::log(std::max(answerChance(knowing, right, quick), 1e-300));
            grid.skill[std::size_t(at)] += (right ? GainAfterRight : GainAfterWrong) * (1 - knowing);
        }
        refresh(point);
    }
    void fade(int point)
    {
        Grid &grid = m_grids[std::size_t(point)];
        for (int at = 0; at < GridSize; ++at) {
            double &skill = grid.skill[std::size_t(at)];
            skill = grid.initial[std::size_t(at)] + (skill - grid.initial[std::size_t(at)]) * std::exp(-1.0 / FadeDays);
        }
        refresh(std::size_t(point));
    }

private:
    static constexpr int GridSize = 81;
    static constexpr double GridReach = 4; // in standard deviations of the prior

    // The chance of the answer, right or wrong, quick (below 4.5 s) or not, for a child who knows
    // the word with the given chance. A child who knows answers in 1.5 to 4.5 s, one who guesses
    // in 3 to 9.5 s.
    static double answerChance(double knowing, bool right, bool quick)
    {
        const double knowingQuick = 1.0;
        const double guessingQuick = 1.5 / 6.5;
        const double guessing = (1 - knowing) * (right ? GuessChance : 1 - GuessChance);
        if (!right)
            return guessing * (quick ? guessingQuick : 1 - guessingQuick);
        return knowing * (quick ? knowingQuick : 1 - knowingQuick) + guessing * (quick ? guessingQuick : 1 - guessingQuick);
    }

    void refresh(std::size_t point)
    {
        Grid &grid = m_grids[point];
        const double top = *std::max_element(grid.logWeight.cbegin(), grid.logWeight.cend());
        double mass = 0;
        double below = 0;
        for (int at = 0; at < GridSize; ++at) {
            double chance = 0;
            for (const int word : m_wordsOfPoint[point])
                chance += rightChance(logistic(grid.skill[std::size_t(at)] - m_scenario.pool[std::size_t(word)].difficulty));
            chance /= double(m_wordsOfPoint[point].size());
            const double weight = std::exp(grid.logWeight[std::size_t(at)] - top);
            mass += weight;
            if (chance < MasteredChance)
                below += weight;
        }
        grid.below = below / mass;
    }

    struct Grid
    {
        std::vector<double> initial;
        std::vector<double> skill;
        std::vector<double> logWeight;
        double below = 1;
    };
    const Scenario &m_scenario;
    std::vector<std::vector<int>> m_wordsOfPoint;
    std::vector<Grid> m_grids;
};

enum class Mode { DesignWay, OpMaat, KnowsLearning, TrueSkills };

struct Run
{
    int answers = 0;
    bool reached = false;
    double inBand = 0; // share of the exercises
    double onMastered = 0; // share of the exercises on a point the child already masters
    double estimateError = 0; // mean over the points of |estimated - true chance|, at the end
};

// One child playing series after series in one mode, until every point is
// mastered or MostSeries are played. The model learns from every answer; more
// children may share it, as on a classroom computer.
class ChildPlay
{
public:
    ChildPlay(const Scenario &scenario, int childNumber, int seed, Mode mode, double pointSpread, MasteryModel &model)
        : m_scenario(scenario)
        , m_mode(mode)
        , m_model(model)
        , m_child(makeChild(childNumber, scenario, pointSpread))
        , m_name(QStringLiteral("Kind %1").arg(childNumber))
        , m_answering(std::uint64_t(childNumber) * 1000003 + std::uint64_t(seed))
        , m_picking(std::uint64_t(childNumber) * 7777 + std::uint64_t(seed) * 31 + std::uint64_t(mode))
        , m_practisedToday(m_child.skill.size(), false)
    {
        for (std::size_t i = 0; i < scenario.pool.size(); ++i) {
            const Exercise &exercise = scenario.pool[i];
            m_candidates.append(PracticeCandidate {exercise.word, scenario.points[exercise.point], QString(),
                                                   scenario.withGroeps ? exercise.groep : 0, int(i)});
        }
        if (mode == Mode::KnowsLearning)
            m_posterior.emplace(scenario, pointSpread);
    }

    bool finished() const { return m_run.reached || m_series >= MostSeries; }
    void playSeries();
    Run result() const;

private:
    std::function<int()> exerciseSource(std::vector<bool> &used, ExerciseFile &file, const QDateTime &start);
    void fadeUnpractised();

    const Scenario &m_scenario;
    Mode m_mode;
    MasteryModel &m_model;
    Child m_child;
    QString m_name;
    std::mt19937_64 m_answering;
    std::uniform_real_distribution<double> m_uniform;
    testsupport::SeededRandom m_picking;
    QList<PracticeCandidate> m_candidates;
    std::optional<LearnerPosterior> m_posterior;
    std::optional<PracticePicker> m_picker;
    std::vector<bool> m_practisedToday;
    int m_series = 0;
    int m_listAt = 0;
    int m_inBand = 0;
    int m_onMastered = 0;
    Run m_run;
};

void ChildPlay::fadeUnpractised()
{
    for (std::size_t point = 0; point < m_child.skill.size(); ++point) {
        if (!m_practisedToday[point]) {
            m_child.skill[point]
                = m_child.initial[point] + (m_child.skill[point] - m_child.initial[point]) * std::exp(-1.0 / FadeDays);
            if (m_posterior)
                m_posterior->fade(int(point));
        }
        m_practisedToday[point] = false;
    }
}

// The next exercise of the series, by the mode; -1 when the series can go no further.
std::function<int()> ChildPlay::exerciseSource(std::vector<bool> &used, ExerciseFile &file, const QDateTime &start)
{
    const Playlist &playlist = m_scenario.playlists[std::size_t(m_series) % m_scenario.playlists.size()];
    switch (m_mode) {
    case Mode::OpMaat:
        m_picker.emplace(m_model, m_name, m_candidates, m_picking, start);
        return [this] {
            const std::optional<PracticeCandidate> candidate = m_picker->next();
            return candidate ? candidate->index : -1;
        };
    case Mode::KnowsLearning:
        return [this, &used] {
            for (const int point : m_posterior->pointsByNeed()) {
                std::vector<int> open;
                for (const int word : m_posterior->wordsOf(point)) {
                    if (!used[std::size_t(word)])
                        open.push_back(word);
                }
                if (open.empty())
                    continue;
                const int word = open[std::min(std::size_t(m_picking.nextUniform() * double(open.size())), open.size() - 1)];
                used[std::size_t(word)] = true;
                return word;
            }
            return -1;
        };
    case Mode::TrueSkills:
        return [this, &used] {
            const std::vector<double> chances = pointChances(m_child, m_scenario);
            int weakest = -1;
            for (std::size_t i = 0; i < m_scenario.pool.size(); ++i) {
                if (!used[i]
                    && (weakest < 0
                        || chances[std::size_t(m_scenario.pool[i].point)]
                            < chances[std::size_t(m_scenario.pool[std::size_t(weakest)].point)]))
                    weakest = int(i);
            }
            if (weakest >= 0)
                used[std::size_t(weakest)] = true;
            return weakest;
        };
    case Mode::DesignWay:
        break;
    }
    if (!playlist.exerciseFile.isEmpty()) {
        file.start(playlist.exerciseFile, m_picking.nextUniform());
        return [&file, &playlist] {
            file.loadNext();
            return playlist.exerciseOfLine.value(file.lineToRead(), -1);
        };
    }
    m_listAt = int(m_picking.nextUniform() * double(playlist.exercises.size()));
    return [this, &playlist] { return playlist.exercises[std::size_t(m_listAt++) % playlist.exercises.size()]; };
}

void ChildPlay::playSeries()
{
    if (m_series > 0 && m_series % SeriesPerDay == 0)
        fadeUnpractised();
    // In UTC, which spares the time zone look-ups of local time; only days and seconds count here.
    const QDateTime firstDay(QDate(2027, 1, 4), QTime(16, 0), Qt::UTC);
    const QDateTime start = firstDay.addDays(m_series / SeriesPerDay).addSecs(m_series % SeriesPerDay * 1800);
    std::vector<bool> used(m_scenario.pool.size(), false);
    ExerciseFile file;
    const std::function<int()> nextExercise = exerciseSource(used, file, start);

    for (int i = 0; i < SeriesLength && !m_run.reached; ++i) {
        const int index = nextExercise();
        if (index < 0)
            break;
        const Exercise &exercise = m_scenario.pool[std::size_t(index)];
        const double knowing = knowingChance(m_child, exercise);
        const double chance = rightChance(knowing);
        if (chance >= BandLow && chance <= BandHigh)
            ++m_inBand;
        if (pointChances(m_child, m_scenario)[std::size_t(exercise.point)] >= MasteredChance)
            ++m_onMastered;
        const bool knows = m_uniform(m_answering) < knowing;
        const bool right = knows || m_uniform(m_answering) < GuessChance;
        const double seconds = knows ? 1.5 + 3 * m_uniform(m_answering) : 3 + 6.5 * m_uniform(m_answering);
        if (m_posterior)
            m_posterior->answered(exercise, right, seconds < 4.5);

        const QDateTime when = start.addSecs(i * 20);
        m_model.add(AnswerRecord {when.date(), when.time(), m_name, QStringLiteral("gemakkelijk"), exercise.word,
                                  m_scenario.points[exercise.point], QString(),
                                  right ? AnswerRecord::Outcome::Right : AnswerRecord::Outcome::Wrong, seconds});
        m_child.skill[std::size_t(exercise.point)] += (right ? GainAfterRight : GainAfterWrong) * (1 - knowing);
        m_practisedToday[std::size_t(exercise.point)] = true;
        ++m_run.answers;
        const std::vector<double> chances = pointChances(m_child, m_scenario);
        m_run.reached = std::all_of(chances.cbegin(), chances.cend(), [](double c) { return c >= MasteredChance; });
    }
    m_picker.reset();
    ++m_series;
}

Run ChildPlay::result() const
{
    Run run = m_run;
    run.inBand = double(m_inBand) / std::max(run.answers, 1);
    run.onMastered = double(m_onMastered) / std::max(run.answers, 1);
    const std::vector<double> chances = pointChances(m_child, m_scenario);
    for (int point = 0; point < m_scenario.points.size(); ++point)
        run.estimateError += std::abs(m_model.estimate(m_name, m_scenario.points[point]).success - chances[std::size_t(point)]);
    run.estimateError /= double(std::max<qsizetype>(m_scenario.points.size(), 1));
    return run;
}

// Children who share one computer, and so one answer log: each day every
// child who still has a point to master plays its series in turn.
std::vector<Run> playTogether(const Scenario &scenario, const std::vector<int> &children, int seed, Mode mode, double pointSpread)
{
    MasteryModel model;
    std::vector<ChildPlay> plays;
    plays.reserve(children.size());
    for (const int child : children)
        plays.emplace_back(scenario, child, seed, mode, pointSpread, model);
    for (int series = 0; series < MostSeries; ++series) {
        for (ChildPlay &play : plays) {
            if (!play.finished())
                play.playSeries();
        }
    }
    std::vector<Run> runs;
    for (const ChildPlay &play : plays)
        runs.push_back(play.result());
    return runs;
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? T() : values[values.size() / 2];
}

int pointIndex(Scenario &scenario, const QString &label, int groep)
{
    qsizetype index = scenario.points.indexOf(label);
    if (index < 0) {
        scenario.points.append(label);
        scenario.pointGroeps.append(groep);
        index = scenario.points.size() - 1;
    }
    return int(index);
}

double wordDifficulty(const QString &word, const QString &point)
{
    return normalFrom(hashOf(word + u'|' + point, 17), 0, WordSpread);
}

// A design exercise file: the lines a series can show (every line but 2 and
// 3) make the pool of "op maat", without groeps, as the file has none.
Scenario fileScenario(const QString &name, const QString &path, const QHash<QString, int> &groepOfPoint, int otherGroep)
{
    Scenario scenario;
    scenario.name = name;
    scenario.designWay = QStringLiteral("every series \"Starten\" on the file");
    Playlist playlist;
    playlist.exerciseFile = path;
    for (const FileLine &line : readExerciseFile(path)) {
        if (line.line == 2 || line.line == 3 || line.line > ExerciseFile::LastLine)
            continue;
        const int groep = groepOfPoint.value(line.spellingPoint, otherGroep);
        playlist.exerciseOfLine.insert(line.line, int(scenario.pool.size()));
        scenario.pool.push_back(Exercise {line.word, pointIndex(scenario, line.spellingPoint, groep), groep,
                                          wordDifficulty(line.word, line.spellingPoint)});
    }
    scenario.playlists.push_back(playlist);
    return scenario;
}

// The lists per point up to the given groep, in the order of tools/lists.tsv.
Scenario listScenario(const QString &name, const QList<ListWord> &words, int highestGroep)
{
    Scenario scenario;
    scenario.name = name;
    scenario.designWay = QStringLiteral("one list a series, the lists in turn");
    scenario.withGroeps = true;
    QMap<QString, int> playlistOfTitle;
    for (const ListWord &word : words) {
        if (word.groep > highestGroep)
            continue;
        if (!playlistOfTitle.contains(word.title)) {
            playlistOfTitle.insert(word.title, int(scenario.playlists.size()));
            scenario.playlists.emplace_back();
        }
        scenario.playlists[std::size_t(playlistOfTitle.value(word.title))].exercises.push_back(int(scenario.pool.size()));
        scenario.pool.push_back(Exercise {word.word, pointIndex(scenario, word.spellingPoint, word.groep), word.groep,
                                          wordDifficulty(word.word, word.spellingPoint)});
    }
    return scenario;
}

struct Comparison
{
    std::vector<Run> designWay;
    std::vector<Run> opMaat;

    double fewer() const { return 1.0 - double(medianAnswers(opMaat)) / medianAnswers(designWay); }
    static int medianAnswers(const std::vector<Run> &runs)
    {
        std::vector<int> answers;
        for (const Run &run : runs)
            answers.push_back(run.answers);
        return median(answers);
    }
};

bool heldOut()
{
    return qEnvironmentVariableIsSet("VINDREL_HELD_OUT_LEARNERS");
}

// Every child with every seed; children on one computer share its answer log,
// in groups of the given size.
std::vector<Run> playAll(const Scenario &scenario, Mode mode, double pointSpread, int childrenPerComputer = 1)
{
    const int firstChild = heldOut() ? HeldOutFirstChild : 0;
    const int firstSeed = heldOut() ? HeldOutFirstSeed : 0;
    std::vector<Run> runs;
    for (int seed = firstSeed; seed < firstSeed + Seeds; ++seed) {
        for (int first = firstChild; first < firstChild + Children; first += childrenPerComputer) {
            std::vector<int> children;
            for (int child = first; child < std::min(first + childrenPerComputer, firstChild + Children); ++child)
                children.push_back(child);
            const std::vector<Run> together = playTogether(scenario, children, seed, mode, pointSpread);
            runs.insert(runs.end(), together.cbegin(), together.cend());
        }
    }
    return runs;
}

void printRow(const char *mode, const std::vector<Run> &runs, bool estimated)
{
    std::vector<double> bands;
    std::vector<double> onMastered;
    std::vector<double> errors;
    int reached = 0;
    for (const Run &run : runs) {
        bands.push_back(run.inBand);
        onMastered.push_back(run.onMastered);
        errors.push_back(run.estimateError);
        reached += run.reached ? 1 : 0;
    }
    std::printf("  %-34s %8d %6d/%-3zu %9.0f %% %10.0f %%", mode, Comparison::medianAnswers(runs), reached, runs.size(),
                100 * median(bands), 100 * median(onMastered));
    if (estimated)
        std::printf(" %14.3f\n", median(errors));
    else
        std::printf(" %14s\n", "");
}

void report(const Scenario &scenario)
{
    QElapsedTimer timer;
    timer.start();
    std::printf("%s: %lld points, %zu words; the design's way: %s\n", qPrintable(scenario.name),
                static_cast<long long>(scenario.points.size()), scenario.pool.size(), qPrintable(scenario.designWay));
    std::printf("  %-34s %8s %10s %11s %12s %14s\n", "", "answers", "reached", "in band", "on mastered", "estimate error");
    Comparison comparison {playAll(scenario, Mode::DesignWay, PointSpread), playAll(scenario, Mode::OpMaat, PointSpread)};
    printRow("the design's way", comparison.designWay, true);
    printRow("op maat", comparison.opMaat, true);
    const Comparison inClass {comparison.designWay, playAll(scenario, Mode::OpMaat, PointSpread, ClassSize)};
    printRow("op maat, a class on one computer", inClass.opMaat, true);
    printRow("knows how children learn (ref.)", playAll(scenario, Mode::KnowsLearning, PointSpread), false);
    printRow("told the true skills (a bound)", playAll(scenario, Mode::TrueSkills, PointSpread), false);
    std::vector<double> ratios;
    for (std::size_t run = 0; run < comparison.opMaat.size(); ++run)
        ratios.push_back(double(comparison.opMaat[run].answers) / std::max(comparison.designWay[run].answers, 1));
    std::printf("  op maat: %.0f %% fewer answers than the design's way; per child and seed a median %.0f %% fewer, "
                "and fewer for %.0f %% of them; in a class %.0f %% fewer (%.1f s)\n\n",
                100 * comparison.fewer(), 100.0 * (1.0 - median(ratios)),
                100.0 * double(std::count_if(ratios.cbegin(), ratios.cend(), [](double r) { return r < 1; }))
                    / double(ratios.size()),
                100 * inClass.fewer(), double(timer.elapsed()) / 1000);
}

// How the gain depends on how unevenly a child masters the points.
void reportUnevenness(const QList<Scenario> &scenarios)
{
    std::printf("How much sooner with op maat, by how uneven a child's points are (the spread of a child's skill per\n"
                "point around its ability; %.1f above):\n",
                PointSpread);
    std::printf("  %-32s", "");
    const std::vector<double> spreads {0.4, 0.8, 1.2, 1.6};
    for (const double spread : spreads)
        std::printf(" %10.1f", spread);
    std::printf("\n");
    for (const Scenario &scenario : scenarios) {
        std::printf("  %-32s", qPrintable(scenario.name));
        for (const double spread : spreads) {
            const Comparison comparison {playAll(scenario, Mode::DesignWay, spread), playAll(scenario, Mode::OpMaat, spread)};
            std::printf(" %8.0f %%", 100 * comparison.fewer());
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QList<ListWord> lists = readShippedLists();
    if (lists.isEmpty())
        return 1;
    QHash<QString, int> groepOfPoint;
    for (const ListWord &word : lists)
        groepOfPoint.insert(word.spellingPoint, word.groep);

    std::printf("%d children x %d seeds, series of %d, %d series a day, at most %d series. Medians over the children and\n"
                "seeds: answers until every point is at %.0f %% right or better (true chance), runs that got there, the\n"
                "share of exercises with a true chance of %.0f to %.0f %%, the share on a point already at %.0f %% or better,\n"
                "and the model's mean error per point at the end. \"A class on one computer\": %d children take turns,\n"
                "each day each one's series, and op maat learns from all their answers, as from a classroom's log.\n\n",
                Children, Seeds, SeriesLength, SeriesPerDay, MostSeries, 100 * MasteredChance, 100 * BandLow, 100 * BandHigh,
                100 * MasteredChance, ClassSize);
    if (heldOut())
        std::printf("Held-out children and seeds: children %d to %d, seeds %d to %d.\n\n", HeldOutFirstChild,
                    HeldOutFirstChild + Children - 1, HeldOutFirstSeed, HeldOutFirstSeed + Seeds - 1);
    const Scenario easy = fileScenario(QStringLiteral("Gemakkelijk (Data/vindrel.txt)"),
                                       QStringLiteral(VINDREL_DATA_DIR "/Data/vindrel.txt"), groepOfPoint, 3);
    const Scenario hard = fileScenario(QStringLiteral("Moeilijk (Data/vindrel2.txt)"),
                                       QStringLiteral(VINDREL_DATA_DIR "/Data/vindrel2.txt"), groepOfPoint, 4);
    const Scenario groep3 = listScenario(QStringLiteral("Lists of groep 3"), lists, 3);
    const Scenario groep34 = listScenario(QStringLiteral("Lists of groep 3 and 4"), lists, 4);
    for (const Scenario *scenario : {&easy, &hard, &groep3, &groep34})
        report(*scenario);
    reportUnevenness({easy, groep3});
    return 0;
}
