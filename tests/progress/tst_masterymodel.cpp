// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "masteryfixture.h"
#include "progress/masterymodel.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestMasteryModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void update_data();
    void update();
    void answerTimesAgainstTheChildsOwnPace();
    void masteryPerPoint();
    void aPointNeverRightIsNeverAlmost_data();
    void aPointNeverRightIsNeverAlmost();
    void pointsNotMetKeepTheirEstimate();
    void hostileInput_data();
    void hostileInput();
    void namesDifferingInCaseAreOneChild();
};

namespace {

const QString Daan = QStringLiteral("Daan");
const QString Anna = QStringLiteral("Anna");
const QString AaA = QStringLiteral("aa/a");
const QString EiIj = QStringLiteral("ei/ij");

// Six answers, each showing one part of the update: a first right answer
// (whose time tells nothing yet, as the child has no wrong answers to compare
// with), a wrong one, a time-out, a slow right answer, another child on the
// same word, and an answer after a pause of two weeks.
QList<AnswerRecord> stepLog()
{
    return {
        answerAt(FixtureStart, Daan, QStringLiteral("maan"), AaA, Right, 2),
        answerAt(FixtureStart.addSecs(20), Daan, QStringLiteral("kat"), AaA, Wrong, 3),
        answerAt(FixtureStart.addSecs(40), Daan, QStringLiteral("mei"), EiIj, TimeUp, 10),
        answerAt(FixtureStart.addSecs(60), Daan, QStringLiteral("trein"), EiIj, Right, 8),
        answerAt(FixtureStart.addSecs(120), Anna, QStringLiteral("maan"), AaA, Right, 1),
        answerAt(FixtureStart.addDays(14), Daan, QStringLiteral("maan"), AaA, Wrong, 4),
    };
}

} // namespace

// The expected values follow from the equations in masterymodel.h, worked out
// apart from the program. A word left empty asks for the point's estimate.
void TestMasteryModel::update_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("success");

    const QString maan = QStringLiteral("maan");
    const QString trein = QStringLiteral("trein");
    QTest::newRow("an unknown child on an unknown word: average") << 0 << Daan << AaA << maan << 2.0 / 3.0;
    QTest::newRow("a first right answer") << 1 << Daan << AaA << maan << 0.7673;
    QTest::newRow("another child gains from the easier word") << 1 << Anna << AaA << QString() << 0.6999;
    QTest::newRow("a wrong answer") << 2 << Daan << AaA << maan << 0.6679;
    QTest::newRow("a wrong answer, the point") << 2 << Daan << AaA << QString() << 0.6114;
    QTest::newRow("a time-out is wrong") << 3 << Daan << EiIj << QString() << 0.5120;
    QTest::newRow("a time-out lowers the child's skill everywhere") << 3 << Daan << AaA << maan << 0.6396;
    QTest::newRow("a slow right answer") << 4 << Daan << EiIj << trein << 0.6689;
    QTest::newRow("another child's answer makes the word easier") << 5 << Daan << AaA << maan << 0.6859;
    QTest::newRow("after two weeks the step is larger again") << 6 << Daan << AaA << maan << 0.5406;
    QTest::newRow("the other child keeps its skill") << 6 << Anna << AaA << QString() << 0.6954;
}

void TestMasteryModel::update()
{
    QFETCH(int, answers);
    QFETCH(QString, name);
    QFETCH(QString, point);
    QFETCH(QString, word);
    QFETCH(double, success);

    const MasteryModel model(stepLog().first(answers));
    const double estimated = word.isEmpty() ? model.estimate(name, point).success : model.expectedSuccess(name, point, word);
    QVERIFY2(std::abs(estimated - success) < 1e-4, qPrintable(QString::number(estimated, 'f', 4)));

    // Learning answer by answer is the same as learning the log at once.
    MasteryModel stepwise;
    for (const AnswerRecord &answer : stepLog().first(answers))
        stepwise.add(answer);
    QCOMPARE(stepwise.expectedSuccess(name, point, word), model.expectedSuccess(name, point, word));
}

void TestMasteryModel::answerTimesAgainstTheChildsOwnPace()
{
    // Earlier answers on oe: six right and three wrong, at the given times.
    const auto history = [](double rightSeconds, double wrongSeconds) {
        QList<AnswerRecord> log;
        for (int i = 0; i < 9; ++i)
            log.append(answerAt(FixtureStart.addSecs(20 * i), Daan, QStringLiteral("woord%1").arg(i), QStringLiteral("oe"),
                                i % 3 == 2 ? Wrong : Right, i % 3 == 2 ? wrongSeconds : rightSeconds));
        return log;
    };
    // The estimate of aa/a after one more answer.
    const auto after = [](QList<AnswerRecord> log, AnswerRecord::Outcome outcome, double seconds) {
        log.append(answerAt(FixtureStart.addSecs(600), Daan, QStringLiteral("maan"), AaA, outcome, seconds));
        return MasteryModel(log).estimate(Daan, AaA).success;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // Quick when knowing, slow when guessing: a quick right answer says more.
    const QList<AnswerRecord> quickWhenKnowing = history(2, 7);
    QVERIFY(after(quickWhenKnowing, Right, 2) > after(quickWhenKnowing, Right, nan));
    QVERIFY(after(quickWhenKnowing, Right, nan) > after(quickWhenKnowing, Right, 7));
    QVERIFY(after(quickWhenKnowing, Right, 7) > after(quickWhenKnowing, Wrong, 2));
    // A slow reader who guesses quickly: the slow right answer is the one that says more.
    const QList<AnswerRecord> slowReader = history(7, 2);
    QVERIFY(after(slowReader, Right, 7) > after(slowReader, Right, 2));
    // A new child's times tell nothing yet.
    QCOMPARE(after({}, Right, 1), after({}, Right, 9));

    for (const QList<AnswerRecord> &log : {quickWhenKnowing, slowReader}) {
        QCOMPARE(after(log, Wrong, 1), after(log, Wrong, 9));
        QCOMPARE(after(log, TimeUp, 10), after(log, Wrong, 10));
        QCOMPARE(after(log, Right, 10), after(log, Right, 600)); // past the countdown, slower is not worse
        QCOMPARE(after(log, Right, -5), after(log, Right, nan));
    }
}

void TestMasteryModel::masteryPerPoint()
{
    // Daan on one morning: aa/a always right and quick; ei/ij half right;
    // oo/o right twice, too few to tell; ie/i four of five right, fewer
    // answers than mastering asks; uu/u seven of eight right; oe four of six.
    struct Block
    {
        QString point;
        QStringList words;
        QList<int> wrong; // which answers were wrong
        double seconds;
    };
    const QList<Block> blocks {
        {AaA, QStringLiteral("maan kaas haan aap raam naald laars kaars paard kat").split(u' '), {}, 2},
        {EiIj, QStringLiteral("geit ijs trein pijl mei wijn ei bijl klei rijst").split(u' '), {0, 2, 4, 6, 8}, 5},
        {QStringLiteral("oo/o"), QStringLiteral("boom zon").split(u' '), {}, 2},
        {QStringLiteral("ie/i"), QStringLiteral("mier vis bril tijger riet").split(u' '), {2}, 3},
        {QStringLiteral("uu/u"), QStringLiteral("vuur bus muur duim stuur hut buurman put").split(u' '), {0}, 3},
        {QStringLiteral("oe"), QStringLiteral("koe boek stoel hoed schoen voet").split(u' '), {1, 4}, 4},
    };
    QList<AnswerRecord> log;
    for (const Block &block : blocks) {
        for (int i = 0; i < block.words.size(); ++i)
            log.append(answerAt(FixtureStart.addSecs(60 * log.size()), Daan, block.words[i], block.point,
                                block.wrong.contains(i) ? Wrong : Right, block.seconds));
    }
    const MasteryModel model(log);

    struct Expected
    {
        QString point;
        QString label;
        int answers;
        int right;
    };
    // Weakest first.
    const QList<Expected> expected {
        {EiIj, QStringLiteral("nog oefenen"), 10, 5},
        {QStringLiteral("oe"), QStringLiteral("bijna"), 6, 4},
        {QStringLiteral("ie/i"), QStringLiteral("bijna"), 5, 4},
        {QStringLiteral("uu/u"), QStringLiteral("kan het"), 8, 7},
        {QStringLiteral("oo/o"), QStringLiteral("nog oefenen"), 2, 2},
        {AaA, QStringLiteral("kan het"), 10, 10},
    };
    const QList<MasteryModel::PointEstimate> estimates = model.estimates(Daan);
    QCOMPARE(estimates.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(estimates[i].spellingPoint, expected[i].point);
        QCOMPARE(masteryText(estimates[i].mastery), expected[i].label);
        QCOMPARE(estimates[i].answers, expected[i].answers);
        QCOMPARE(estimates[i].right, expected[i].right);
        if (i > 0)
            QVERIFY(estimates[i - 1].success <= estimates[i].success);
    }
    QCOMPARE(estimates.constFirst().lastDate, FixtureStart.date());
    QCOMPARE(estimates.constFirst().lastTime, FixtureStart.time().addSecs(60 * 19));

    // A point never answered: the child's general skill, and "nog oefenen".
    const MasteryModel::PointEstimate unseen = model.estimate(Daan, QStringLiteral("sch"));
    QCOMPARE(unseen.answers, 0);
    QCOMPARE(unseen.mastery, Mastery::Practise);
    QVERIFY(!unseen.lastDate.isValid());
    QVERIFY(unseen.success > 2.0 / 3.0);
    QVERIFY(model.estimates(Anna).isEmpty());
}

// Practice is expected to teach, but a child who keeps missing a point has
// not learnt it, however long the misses go on, and a point never answered
// right does not rise because other points' answers came in an unlucky order.
void TestMasteryModel::aPointNeverRightIsNeverAlmost_data()
{
    QTest::addColumn<QList<AnswerRecord>>("log");

    // A month of two series a day: every third exercise ei/ij, always wrong
    // after a long look; the others right at once.
    const QStringList others {AaA, QStringLiteral("oo/o"), QStringLiteral("ie/i"), QStringLiteral("ui")};
    QList<AnswerRecord> keptMissing;
    for (int day = 0; day < 30; ++day) {
        for (int i = 0; i < 20; ++i) {
            const QDateTime when = FixtureStart.addDays(day).addSecs(i < 10 ? 20 * i : 1800 + 20 * i);
            const int n = keptMissing.size();
            keptMissing.append(
                i % 3 == 0 ? answerAt(when, Daan, QStringLiteral("ei%1").arg(n % 8), EiIj, Wrong, 6)
                           : answerAt(when, Daan, QStringLiteral("woord%1").arg(n % 8), others[n % others.size()], Right, 2));
        }
    }
    QTest::newRow("kept missing for a month") << keptMissing;

    // Many points, each answered in four rounds three days apart, every
    // round from the points the child does worst to those it does best: the
    // share right on point i is i / (points - 1).
    constexpr int Points = 1000;
    QList<AnswerRecord> inOrder;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < Points; ++i) {
            const double share = double(i) / (Points - 1);
            const bool right = std::fmod(0.618 * (round + 1) + 0.382 * i, 1.0) < share;
            inOrder.append(answerAt(FixtureStart.addDays(3 * round).addSecs(60 * i), Daan, QStringLiteral("woord%1").arg(i % 40),
                                    QStringLiteral("punt %1").arg(i), right ? Right : Wrong, 2 + i % 7));
        }
    }
    QTest::newRow("points met from worst to best") << inOrder;
}

void TestMasteryModel::aPointNeverRightIsNeverAlmost()
{
    QFETCH(QList<AnswerRecord>, log);
    MasteryModel model;
    for (const AnswerRecord &answer : std::as_const(log)) {
        model.add(answer);
        const MasteryModel::PointEstimate estimate = model.estimate(answer.name, answer.spellingPoint);
        if (estimate.right == 0 && estimate.answers >= MasteryModel::AlmostAnswers) {
            QVERIFY2(estimate.success < MasteryModel::AlmostSuccess,
                     qPrintable(QStringLiteral("%1 after %2 wrong answers: %3")
                                    .arg(answer.spellingPoint)
                                    .arg(estimate.answers)
                                    .arg(estimate.success)));
        }
    }
}

// A child who masters the easy lists and then spends two weeks on two hard
// points has shown nothing new about the easy ones: they stay "kan het".
void TestMasteryModel::pointsNotMetKeepTheirEstimate()
{
    const QStringList easy {AaA,
                            QStringLiteral("ee/e"),
                            QStringLiteral("oo/o"),
                            QStringLiteral("ie/i"),
                            QStringLiteral("ui"),
                            QStringLiteral("sch"),
                            QStringLiteral("ng/nk"),
                            QStringLiteral("oe")};
    const QStringList hard {QStringLiteral("eeuw/ieuw"), QStringLiteral("aai/ooi/oei")};
    // Known: right and quick. Not known: a slow guess, right one time in three.
    const auto answer = [](const QDateTime &when, const QString &point, int n, bool known) {
        const bool right = known || n % 3 == 0;
        return answerAt(when, Daan, QStringLiteral("woord%1").arg(n % 8), point, right ? Right : Wrong, known ? 2 : 6);
    };
    MasteryModel model;
    int n = 0;
    for (int day = 0; day < 28; ++day) {
        if (day == 14) {
            for (const QString &point : easy)
                QCOMPARE(model.estimate(Daan, point).mastery, Mastery::Mastered);
        }
        for (int i = 0; i < 20; ++i, ++n) {
            const QDateTime when = FixtureStart.addDays(day).addSecs(30 * i);
            // Six in seven known on the easy points, one in ten on the hard ones.
            model.add(day < 14 ? answer(when, easy[n % easy.size()], n, n % 7 != 0)
                               : answer(when, hard[n % hard.size()], n, n % 10 == 0));
        }
    }
    for (const QString &point : easy) {
        const MasteryModel::PointEstimate estimate = model.estimate(Daan, point);
        QVERIFY2(estimate.mastery == Mastery::Mastered, qPrintable(QStringLiteral("%1: %2").arg(point).arg(estimate.success)));
    }
    for (const QString &point : hard)
        QCOMPARE(model.estimate(Daan, point).mastery, Mastery::Practise);
}

void TestMasteryModel::hostileInput_data()
{
    QTest::addColumn<QList<AnswerRecord>>("log");

    const auto one = [](const QString &name, const QString &word, const QString &point, double seconds) {
        return answerAt(FixtureStart, name, word, point, Right, seconds);
    };
    QList<AnswerRecord> manyPoints;
    for (int i = 0; i < 50; ++i)
        manyPoints.append(
            answerAt(FixtureStart.addSecs(i), Daan, QStringLiteral("maan"), QString::number(i), i % 3 ? Right : Wrong, 2));
    QList<AnswerRecord> backInTime;
    for (int i = 0; i < 20; ++i)
        backInTime.append(
            answerAt(FixtureStart.addDays(-30 * (i % 4)), Daan, QStringLiteral("maan"), AaA, i % 2 ? Right : Wrong, 2));
    QList<AnswerRecord> endless(300, one(Daan, QStringLiteral("maan"), AaA, 1));

    QTest::newRow("empty log") << QList<AnswerRecord>();
    QTest::newRow("one word in many points") << manyPoints;
    QTest::newRow("huge seconds") << QList<AnswerRecord> {one(Daan, QStringLiteral("maan"), AaA, 1e308),
                                                          one(Daan, QStringLiteral("maan"), AaA, 1e308)};
    QTest::newRow("seconds not a number") << QList<AnswerRecord> {
        one(Daan, QStringLiteral("maan"), AaA, std::numeric_limits<double>::quiet_NaN()),
        one(Daan, QStringLiteral("kat"), AaA, std::numeric_limits<double>::infinity()),
        one(Daan, QStringLiteral("aap"), AaA, -5)};
    QTest::newRow("no time at all") << QList<AnswerRecord> {
        AnswerRecord {QDate(), QTime(), Daan, QStringLiteral("gemakkelijk"), QStringLiteral("maan"), AaA, QString(), Right, 1},
        answerAt(FixtureStart, Daan, QStringLiteral("maan"), AaA, Wrong, 1)};
    QTest::newRow("clock put back") << backInTime;
    QTest::newRow("empty name, word and point") << QList<AnswerRecord> {one(QString(), QString(), QString(), 1)};
    QTest::newRow("always right") << endless;
}

void TestMasteryModel::hostileInput()
{
    QFETCH(QList<AnswerRecord>, log);

    const MasteryModel model(log);
    QStringList points {AaA, QString(), QStringLiteral("onbekend")};
    for (const AnswerRecord &answer : log)
        points.append(answer.spellingPoint);
    for (const QString &name : {Daan, QString(), QStringLiteral("Niemand")}) {
        for (const QString &point : points) {
            for (const QString &word : {QStringLiteral("maan"), QString(), QStringLiteral("onbekend")}) {
                const double success = model.expectedSuccess(name, point, word);
                QVERIFY2(success >= MasteryModel::GuessChance && success <= 1.0, qPrintable(QString::number(success)));
            }
            const double success = model.estimate(name, point).success;
            QVERIFY2(success >= MasteryModel::GuessChance && success <= 1.0, qPrintable(QString::number(success)));
        }
        for (const MasteryModel::PointEstimate &estimate : model.estimates(name))
            QVERIFY(std::isfinite(estimate.success));
    }
}

void TestMasteryModel::namesDifferingInCaseAreOneChild()
{
    const MasteryModel model({
        answerAt(FixtureStart, QStringLiteral("Daan"), QStringLiteral("maan"), AaA, Right, 2),
        answerAt(FixtureStart.addSecs(20), QStringLiteral("daan "), QStringLiteral("kaas"), AaA, Right, 2),
        answerAt(FixtureStart.addSecs(40), QStringLiteral(" DAAN"), QStringLiteral("aap"), AaA, Wrong, 2),
    });
    for (const QString &name :
         {QStringLiteral("Daan"), QStringLiteral("daan"), QStringLiteral("DAAN"), QStringLiteral("  Daan  ")}) {
        QCOMPARE(model.estimate(name, AaA).answers, 3);
        QCOMPARE(model.estimate(name, AaA).right, 2);
    }
    QCOMPARE(MasteryModel::learnerKey(QStringLiteral(" Daan  de  Vries ")),
             MasteryModel::learnerKey(QStringLiteral("daan de vries")));
}

QTEST_GUILESS_MAIN(TestMasteryModel)
#include "tst_masterymodel.moc"
