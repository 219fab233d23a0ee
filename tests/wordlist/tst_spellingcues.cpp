// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// What a child scores on a list of exercises by looking at the letter groups
// alone, and which repeated group sets give their answer away.

#include "wordlist/spellingcues.h"

#include <QTest>

namespace {

ExerciseLine exercise(const QString &a, const QString &b, const QString &c, const QString &right)
{
    ExerciseLine line;
    line.choices = {a, b, c};
    line.rightChoice = right;
    return line;
}

} // namespace

class TstSpellingCues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingToAnalyse()
    {
        const SpellingCues cues = analyseSpellingCues({exercise(QStringLiteral("a"), QStringLiteral("aa"), QStringLiteral("e"), QStringLiteral("4"))});
        QCOMPARE(cues.exercises, 0);
        QCOMPARE(cues.oddLengthPicked, 0.0);
        QCOMPARE(cues.shortestPicked, 0.0);
        QVERIFY(cues.lopsidedSets.isEmpty());
    }

    void strategyShares()
    {
        // Per exercise: odd picked, odd avoided, longest, shortest.
        const SpellingCues cues = analyseSpellingCues({
            exercise(QStringLiteral("a"), QStringLiteral("aa"), QStringLiteral("e"), QStringLiteral("2")),    // 1, 0, 1, 0
            exercise(QStringLiteral("d"), QStringLiteral("t"), QStringLiteral("dt"), QStringLiteral("1")),    // 0, 1/2, 0, 1/2
            exercise(QStringLiteral("ei"), QStringLiteral("ij"), QStringLiteral("ui"), QStringLiteral("2")),  // no cue: 1/3 each
            exercise(QStringLiteral("sch"), QStringLiteral("s"), QStringLiteral("ch"), QStringLiteral("3")),  // 1/3, 1/3, 0, 0
            exercise(QStringLiteral("o"), QStringLiteral("oo"), QStringLiteral("u"), QStringLiteral("2 ")),   // no right choice: left out
        });
        QCOMPARE(cues.exercises, 4);
        QCOMPARE(cues.oddLengthExercises, 2);
        QCOMPARE(cues.oddLengthRight, 1);
        QCOMPARE(cues.oddLengthPicked, (1 + 0 + 1.0 / 3 + 1.0 / 3) / 4);
        QCOMPARE(cues.oddLengthAvoided, (0 + 0.5 + 1.0 / 3 + 1.0 / 3) / 4);
        QCOMPARE(cues.longestPicked, (1 + 0 + 1.0 / 3 + 0) / 4);
        QCOMPARE(cues.shortestPicked, (0 + 0.5 + 1.0 / 3 + 0) / 4);
    }

    void lopsidedSets()
    {
        const QString a = QStringLiteral("a"), aa = QStringLiteral("aa"), e = QStringLiteral("e");
        const QString d = QStringLiteral("d"), t = QStringLiteral("t"), dt = QStringLiteral("dt");
        const QString g = QStringLiteral("g"), ch = QStringLiteral("ch"), k = QStringLiteral("k");
        const SpellingCues cues = analyseSpellingCues({
            // a/aa/e in any order, "aa" right in two of three: more than 60 %.
            exercise(a, aa, e, QStringLiteral("2")),
            exercise(aa, e, a, QStringLiteral("1")),
            exercise(e, a, aa, QStringLiteral("2")),
            // d/t/dt, "d" right in three of five: exactly 60 %, not more.
            exercise(d, t, dt, QStringLiteral("1")),
            exercise(d, t, dt, QStringLiteral("1")),
            exercise(d, t, dt, QStringLiteral("1")),
            exercise(d, t, dt, QStringLiteral("2")),
            exercise(d, t, dt, QStringLiteral("2")),
            // g/ch/k twice, both "g": too few to teach anything.
            exercise(g, ch, k, QStringLiteral("1")),
            exercise(g, ch, k, QStringLiteral("1")),
        });
        QCOMPARE(cues.lopsidedSets.size(), 1);
        const SpellingCues::RepeatedSet &set = cues.lopsidedSets.first();
        QCOMPARE(set.groups, (QStringList{a, aa, e}));
        QCOMPARE(set.rightGroup, aa);
        QCOMPARE(set.rightCount, 2);
        QCOMPARE(set.total, 3);
    }
};

QTEST_MAIN(TstSpellingCues)
#include "tst_spellingcues.moc"
