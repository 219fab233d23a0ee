// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "masteryfixture.h"
#include "progress/practicepicker.h"
#include "seededrandom.h"

#include <QSet>
#include <QTest>

// Qt Test runs each private slot below as one test case, and a slot ending in _data fills the rows
// of the test of the same name; every case builds a MasteryModel from an answer log and draws
// exercises from fresh PracticePicker objects.
class TestPracticePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void weakPointsComeFirst();
    void aWeakPointAmongManyBarelyMet();
    void masteredPointsComeBackSpaced();
    void withEverythingMasteredTheLongestUnseenComesFirst();
    void wordsNearTheTargetChance();
    void noWordTwiceInASeries_data();
    void noWordTwiceInASeries();
    void level_data();
    void level();
    void hostilePools();
};

namespace {

// The child whose answers fill every log here, and the name each picker is asked to serve, unless
// a case passes another one.
const QString Daan = QStringLiteral("Daan");
const QString AaA = QStringLiteral("aa/a");
const QString EiIj = QStringLiteral("ei/ij");
const QString OoO = QStringLiteral("oo/o");
const QString Sch = QStringLiteral("sch");
const QString Dt = QStringLiteral("d/t aan het eind");
// The number of next() calls a test treats as one series; pointsPlayed and the level and mastery
// tests all draw this many per picker.
constexpr int SeriesLength = 10;

// Fixed words per spelling point: fifteen for aa/a and for ei/ij, ten for oo/o and five for sch;
// any other label, such as the d/t point, falls back to four words. The sizes set the word counts
// expected in noWordTwiceInASeries, e.g. 15 + 15 + 10 = 40 for the big pool.
QStringList wordsOf(const QString &point)
{
    if (point == AaA)
        return QStringLiteral("maan kaas haan aap zwaan raam naald laars kaars paard kat jas bal tas slak").split(u' ');
    if (point == EiIj)
        return QStringLiteral("geit ijs trein pijl mei wijn ei bijl klei rijst zeil dijk brein lijm prei").split(u' ');
    if (point == OoO)
        return QStringLiteral("boom zon boot oor klok vos oog kroon wolk worm").split(u' ');
    if (point == Sch)
        return QStringLiteral("school schaap schip schoen schelp").split(u' ');
    return QStringLiteral("hond kat paard bed").split(u' ');
}

// Builds one candidate per word of a point, with list name "lijst " plus the point and the given
// groep; a negative count takes every word, otherwise only the first count words. QList::first(n)
// needs n no larger than the word list.
QList<PracticeCandidate> listOf(const QString &point, int groep, int count = -1)
{
    QList<PracticeCandidate> list;
    const QStringList words = wordsOf(point);
    for (const QString &word : words.first(count < 0 ? words.size() : count))
        list.append(PracticeCandidate {word, point, QStringLiteral("lijst ") + point, groep, int(list.size())});
    return list;
}

// Answers on a point at the given moment, a few seconds apart: right where
// pattern has an R, wrong elsewhere; quick when right.
void practise(QList<AnswerRecord> &log, const QDateTime &when, const QString &point, const QString &pattern)
{
    const QStringList words = wordsOf(point);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // Only an upper-case R counts as right; any other character, lower-case r included,
        // records a wrong answer. An empty pattern appends nothing, which the level test uses for
        // an unanswered point.
        const bool right = pattern[i] == u'R';
        // Words are reused cyclically, so a twelve-answer pattern on the four-word fallback list
        // answers each word three times.
        log.append(answerAt(when.addSecs(20 * i), Daan, words[i % words.size()], point, right ? Right : Wrong, right ? 2 : 6));
    }
}

// Twelve right answers in a row; Weak has three right out of twelve, one right after every three
// wrong.
const QString Mastered = QStringLiteral("RRRRRRRRRRRR");
const QString Weak = QStringLiteral("RWWWRWWWRWWW");

// The points of the exercises of many series, each from a fresh picker, as
// series on the same day would start.
QStringList pointsPlayed(const MasteryModel &model, const QList<PracticeCandidate> &pool, const QDateTime &now, int series)
{
    // One generator serves every series instead of one per picker, so later pickers draw on from
    // where the earlier ones left it.
    testsupport::SeededRandom random;
    QStringList points;
    for (int i = 0; i < series; ++i) {
        PracticePicker picker(model, Daan, pool, random, now);
        for (int j = 0; j < SeriesLength; ++j) {
            // An empty result is skipped rather than counted, so a short pool gives fewer than
            // series times SeriesLength points; weakPointsComeFirst checks the full count.
            if (const std::optional<PracticeCandidate> exercise = picker.next())
                points.append(exercise->spellingPoint);
        }
    }
    return points;
}

} // namespace

void TestPracticePicker::weakPointsComeFirst()
{
    // Daan got aa/a always right a week ago, and ei/ij mostly wrong.
    QList<AnswerRecord> log;
    practise(log, FixtureStart, AaA, Mastered);
    practise(log, FixtureStart.addSecs(600), EiIj, Weak);
    const MasteryModel model(log);
    QCOMPARE(model.estimate(Daan, AaA).mastery, Mastery::Mastered);
    QCOMPARE(model.estimate(Daan, EiIj).mastery, Mastery::Practise);

    // The pool holds all thirty words of groep 3 (fifteen per point), played a week after the
    // answers; of the 300 exercises at least 180 must go to ei/ij, yet aa/a must not vanish.
    const QStringList points = pointsPlayed(model, listOf(AaA, 3) + listOf(EiIj, 3), FixtureStart.addDays(7), 30);
    QCOMPARE(points.size(), 30 * SeriesLength);
    QVERIFY2(points.count(EiIj) >= 0.6 * points.size(), qPrintable(QString::number(points.count(EiIj))));
    QVERIFY(points.count(AaA) > 0);
}

void TestPracticePicker::aWeakPointAmongManyBarelyMet()
{
    // A new child's first two series "op maat" over a pool of sixteen points:
    // quickly right on the sixteen words of eight other points, slowly wrong on
    // all four ei/ij words. Nearly half of her next series go to ei/ij, the
    // rest to the fifteen points the answers have told little or nothing of.
    QList<PracticeCandidate> pool = listOf(EiIj, 3);
    // Pool: the fifteen ei/ij words plus five words for each of fifteen further points, each with
    // an empty list name, groep 3 and index 0, which makes 105 candidates.
    QList<AnswerRecord> log;
    for (int point = 0; point < 15; ++point) {
        const QString label = QStringLiteral("punt %1").arg(point);
        for (int word = 0; word < 5; ++word)
            pool.append(PracticeCandidate {QStringLiteral("woord %1-%2").arg(point).arg(word), label, QString(), 3, 0});
        // The point < 8 test sits in the loop condition, so points 8 to 14 get no answers at all
        // and stay unknown to the model.
        for (int word = 0; point < 8 && word < 2; ++word)
            log.append(answerAt(FixtureStart.addSecs(20 * log.size()), Daan, QStringLiteral("woord %1-%2").arg(point).arg(word),
                                label, Right, 2));
        // Every odd point adds one wrong ei/ij answer on word point / 2, so the wrong answers are
        // interleaved with the right ones; log.size() spaces all answers 20 apart in order.
        if (point % 2 == 1)
            log.append(answerAt(FixtureStart.addSecs(20 * log.size()), Daan, wordsOf(EiIj)[point / 2], EiIj, Wrong, 6));
    }
    const MasteryModel model(log);

    // Played an hour after the first answer; at least 45 % of the 200 exercises must go to ei/ij.
    const QStringList points = pointsPlayed(model, pool, FixtureStart.addSecs(3600), 20);
    QVERIFY2(points.count(EiIj) >= 0.45 * points.size(), qPrintable(QString::number(points.count(EiIj))));
}

void TestPracticePicker::masteredPointsComeBackSpaced()
{
    // Mastered: aa/a, last seen some days ago, and ei/ij, last seen a month
    // ago; to practise: oo/o. How often aa/a comes back, by its pause.
    const QList<int> pauses {0, 1, 3, 20};
    QList<int> comebacks;
    for (const int daysAway : pauses) {
        QList<AnswerRecord> log;
        // The same moment for every pause, thirty days after the ei/ij and oo/o answers; only the
        // time of the aa/a answers moves, to daysAway days and one hour before now.
        const QDateTime now = FixtureStart.addDays(30);
        practise(log, FixtureStart, EiIj, Mastered);
        practise(log, FixtureStart.addSecs(600), OoO, Weak);
        practise(log, now.addDays(-daysAway).addSecs(-3600), AaA, Mastered);
        // Orders the log by answer date and time, so the model receives it chronologically
        // whatever order practise appended the three blocks in.
        std::sort(log.begin(), log.end(), [](const AnswerRecord &a, const AnswerRecord &b) {
            return QDateTime(a.date, a.time) < QDateTime(b.date, b.time);
        });
        const MasteryModel model(log);

        const QStringList points = pointsPlayed(model, listOf(AaA, 3) + listOf(EiIj, 3) + listOf(OoO, 3), now, 20);
        // comebacks holds the aa/a count for each pause, in the order of pauses: 0, 1, 3 and 20
        // days.
        comebacks.append(int(points.count(AaA)));
        // What practice gained a month ago has faded: the model is no longer sure of ei/ij.
        QVERIFY2(points.count(EiIj) >= 0.1 * points.size(), qPrintable(QString::number(points.count(EiIj))));
        // The point to practise keeps most of the exercises.
        QVERIFY2(points.count(OoO) >= 0.55 * points.size(), qPrintable(QString::number(points.count(OoO))));
    }
    // Just mastered, a point hardly comes back; once due, it does, and the more the longer unseen.
    QVERIFY2(comebacks[0] <= 0.02 * 20 * SeriesLength && comebacks[1] <= 0.02 * 20 * SeriesLength,
             qPrintable(QString::number(comebacks[1])));
    // With 200 exercises per pause, the 0- and 1-day counts may be at most 4; the 3-day count must
    // exceed twice the 1-day count, and the 20-day count must exceed the 3-day count.
    QVERIFY2(comebacks[2] > 2 * comebacks[1] && comebacks[3] > comebacks[2], qPrintable(QString::number(comebacks[2])));
}

void TestPracticePicker::withEverythingMasteredTheLongestUnseenComesFirst()
{
    QList<AnswerRecord> log;
    // oo/o was last answered 40 days before now, ei/ij 10 days before and aa/a 1 day before, each
    // with twelve right answers.
    const QDateTime now = FixtureStart.addDays(40);
    practise(log, FixtureStart, OoO, Mastered);
    practise(log, now.addDays(-10), EiIj, Mastered);
    practise(log, now.addDays(-1), AaA, Mastered);
    const MasteryModel model(log);

    testsupport::SeededRandom random;
    QStringList first;
    int played = 0;
    // Fifty fresh pickers; only the first exercise's point is kept, and the other nine draws of
    // each series must all return a candidate, 50 × 9 = 450 in all.
    for (int series = 0; series < 50; ++series) {
        PracticePicker picker(model, Daan, listOf(AaA, 3) + listOf(EiIj, 3) + listOf(OoO, 3), random, now);
        first.append(picker.next()->spellingPoint);
        for (int i = 1; i < SeriesLength; ++i)
            played += picker.next() ? 1 : 0;
    }
    QCOMPARE(played, 50 * (SeriesLength - 1));
    QVERIFY(first.count(OoO) > first.count(EiIj));
    QVERIFY(first.count(EiIj) > first.count(AaA));
}

void TestPracticePicker::wordsNearTheTargetChance()
{
    // Other children found "kat" easy, "laars" hard and "maan" in between; for
    // Daan, new, "maan" lies nearest a 75 % chance.
    QList<AnswerRecord> log;
    // Sixteen other children each answer kat right and laars wrong; maan is wrong only for
    // children 0, 4, 8 and 12, so 12 of 16, exactly 75 %, are right on it.
    for (int child = 0; child < 16; ++child) {
        const QString name = QStringLiteral("Kind %1").arg(child);
        const QDateTime when = FixtureStart.addSecs(60 * child);
        log.append(answerAt(when, name, QStringLiteral("kat"), AaA, Right, 2));
        log.append(answerAt(when.addSecs(20), name, QStringLiteral("laars"), AaA, Wrong, 6));
        log.append(answerAt(when.addSecs(40), name, QStringLiteral("maan"), AaA, child % 4 == 0 ? Wrong : Right, 4));
    }
    const MasteryModel model(log);
    // Daan has no answers of his own, so these chances come from the other children's results on
    // the words.
    const double kat = model.expectedSuccess(Daan, AaA, QStringLiteral("kat"));
    const double maan = model.expectedSuccess(Daan, AaA, QStringLiteral("maan"));
    const double laars = model.expectedSuccess(Daan, AaA, QStringLiteral("laars"));
    QVERIFY(laars < maan && maan < kat);
    QVERIFY(std::abs(maan - PracticePicker::TargetSuccess) < std::abs(kat - PracticePicker::TargetSuccess));

    const QList<PracticeCandidate> pool {{QStringLiteral("kat"), AaA, QString(), 3, 0},
                                         {QStringLiteral("maan"), AaA, QString(), 3, 1},
                                         {QStringLiteral("laars"), AaA, QString(), 3, 2}};
    testsupport::SeededRandom random;
    QMap<QString, int> firstWords;
    // Each of the 100 pickers is new and draws only its first word, the day after the answers;
    // maan must come first in at least half of them.
    for (int series = 0; series < 100; ++series)
        ++firstWords[PracticePicker(model, Daan, pool, random, FixtureStart.addDays(1)).next()->word];
    QVERIFY2(firstWords.value(QStringLiteral("maan")) >= 50,
             qPrintable(QString::number(firstWords.value(QStringLiteral("maan")))));
    QVERIFY(firstWords.value(QStringLiteral("kat")) > firstWords.value(QStringLiteral("laars")));
}

void TestPracticePicker::noWordTwiceInASeries_data()
{
    QTest::addColumn<QList<PracticeCandidate>>("pool");
    QTest::addColumn<int>("words"); // distinct words in the pool

    // Six aa/a words plus "Maan " and "MAAN" from other lists and points; after trimmed() and
    // toCaseFolded() both equal the first aa/a word, so the pool holds six distinct words.
    QList<PracticeCandidate> sameWordTwice = listOf(AaA, 3, 6);
    sameWordTwice.append(PracticeCandidate {QStringLiteral("Maan "), AaA, QStringLiteral("eigen lijst"), 0, 6});
    sameWordTwice.append(PracticeCandidate {QStringLiteral("MAAN"), OoO, QStringLiteral("rare lijst"), 3, 7});

    QTest::newRow("a big pool") << listOf(AaA, 3) + listOf(EiIj, 3) + listOf(OoO, 3) << 40;
    // Six aa/a words of groep 3 plus the four fallback words of the d/t point without a groep:
    // exactly ten, one series.
    QTest::newRow("as many words as the series") << listOf(AaA, 3, 6) + listOf(Dt, 0) << 10;
    QTest::newRow("fewer words than the series") << listOf(EiIj, 3, 3) << 3;
    QTest::newRow("the same word in other lists and cases") << sameWordTwice << 6;
    // Two words of groep 3 and five of groep 4, seven in all; the series has to move on to groep 4
    // once groep 3 is used up.
    QTest::newRow("used up below: the next groep opens") << listOf(AaA, 3, 2) + listOf(Sch, 4) << 7;
}

void TestPracticePicker::noWordTwiceInASeries()
{
    QFETCH(QList<PracticeCandidate>, pool);
    QFETCH(int, words);
    // Renumbers every candidate to its position in the joined pool, since listOf restarts at 0 per
    // list; the check on pool[exercise->index] depends on it.
    for (qsizetype i = 0; i < pool.size(); ++i)
        pool[i].index = int(i);

    QList<AnswerRecord> log;
    practise(log, FixtureStart, EiIj, Weak);
    const MasteryModel model(log);
    testsupport::SeededRandom random;
    for (int series = 0; series < 20; ++series) {
        PracticePicker picker(model, Daan, pool, random, FixtureStart.addDays(1));
        QCOMPARE(picker.wordsLeft(), words);
        QSet<QString> seen;
        QList<int> groeps;
        // Allows one draw more than the pool has distinct words, so a picker that repeated a word
        // would be caught by the seen check before the loop ends.
        for (int i = 0; i <= words; ++i) {
            const std::optional<PracticeCandidate> exercise = picker.next();
            if (!exercise)
                break;
            QVERIFY2(!seen.contains(exercise->word.trimmed().toCaseFolded()), qPrintable(exercise->word));
            seen.insert(exercise->word.trimmed().toCaseFolded());
            // Candidates with groep 0 are left out of the order check, as lists without a groep
            // may come at any point.
            if (exercise->groep > 0)
                groeps.append(exercise->groep);
            // The caller's own number comes back with its candidate.
            QCOMPARE(pool[exercise->index].word, exercise->word);
            // Every draw lowers wordsLeft by exactly one, counted in distinct words, not in
            // candidates.
            QCOMPARE(picker.wordsLeft(), words - seen.size());
        }
        QCOMPARE(seen.size(), words);
        QVERIFY(!picker.next());
        QCOMPARE(picker.wordsLeft(), 0);
        // A groep opens only when the lower ones have no word left.
        QVERIFY(std::is_sorted(groeps.cbegin(), groeps.cend()));
    }
}

void TestPracticePicker::level_data()
{
    QTest::addColumn<QString>("aaA"); // Daan's answers on aa/a
    QTest::addColumn<QString>("eiIj");
    // The groep the picker should report as open after these answers.
    QTest::addColumn<int>("openGroep");

    // With no answers at all, and with aa/a mastered but ei/ij still weak or unanswered, groep 3
    // stays the open one; only with ei/ij at three right out of four does groep 4 open.
    QTest::newRow("a new child") << QString() << QString() << 3;
    QTest::newRow("a point of groep 3 to practise") << Mastered << QStringLiteral("WWRW") << 3;
    QTest::newRow("a point of groep 3 not yet answered") << Mastered << QString() << 3;
    QTest::newRow("groep 3 mastered or nearly") << Mastered << QStringLiteral("RWRR") << 4;
}

void TestPracticePicker::level()
{
    QFETCH(QString, aaA);
    QFETCH(QString, eiIj);
    QFETCH(int, openGroep);

    QList<AnswerRecord> log;
    practise(log, FixtureStart, AaA, aaA);
    practise(log, FixtureStart.addSecs(600), EiIj, eiIj);
    const MasteryModel model(log);
    // Groep 3 holds aa/a and ei/ij, groep 4 holds sch, and the d/t list has groep 0.
    const QList<PracticeCandidate> pool = listOf(AaA, 3) + listOf(EiIj, 3) + listOf(Sch, 4) + listOf(Dt, 0);
    testsupport::SeededRandom random;
    // This first picker only answers openGroep; the ten series below use new pickers on the same
    // shared generator.
    PracticePicker picker(model, Daan, pool, random, FixtureStart.addDays(1));
    QCOMPARE(picker.openGroep(), openGroep);

    QSet<QString> points;
    for (int series = 0; series < 10; ++series) {
        PracticePicker picker(model, Daan, pool, random, FixtureStart.addDays(1));
        for (int i = 0; i < SeriesLength; ++i)
            points.insert(picker.next()->spellingPoint);
    }
    // The sch words of groep 4 appear in the hundred exercises exactly when groep 4 is open.
    QCOMPARE(points.contains(Sch), openGroep >= 4);
    QVERIFY(points.contains(Dt)); // a list without a groep is always open
}

void TestPracticePicker::hostilePools()
{
    QList<AnswerRecord> log;
    practise(log, FixtureStart, EiIj, Weak);
    const MasteryModel model(log);
    testsupport::SeededRandom random;

    // An empty pool: no words left, open groep 0, and next() returns nothing from the first call.
    PracticePicker empty(model, Daan, {}, random, FixtureStart);
    QCOMPARE(empty.wordsLeft(), 0);
    QCOMPARE(empty.openGroep(), 0);
    QVERIFY(!empty.next());

    // Candidates with an empty word, a negative groep, a point the model has never seen, and groep
    // 1000 and the largest int value.
    const QList<PracticeCandidate> odd {
        {QString(), QString(), QString(), -3, 0},
        {QStringLiteral("maan"), QStringLiteral("een punt dat niemand kent"), QString(), 1000, 1},
        {QStringLiteral("kat"), EiIj, QString(), 2147483647, 2},
    };
    // The model's own child, an empty name and an unknown name, each with a null QDateTime as the
    // moment of play.
    for (const QString &name : {Daan, QString(), QStringLiteral("Niemand")}) {
        PracticePicker picker(model, name, odd, random, QDateTime());
        QSet<int> picked;
        while (const std::optional<PracticeCandidate> exercise = picker.next())
            picked.insert(exercise->index);
        // Drawing until next() runs out must still reach all three candidates, whatever their
        // groep values.
        QCOMPARE(picked, (QSet<int> {0, 1, 2}));
    }
}

QTEST_GUILESS_MAIN(TestPracticePicker)
#include "tst_practicepicker.moc"
