// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/series.h"

#include <QTest>

// Tests Series on its own, with no controller or files: judging a choice, the counts and their
// captions, the bonus, a series length given as text, and the ten-second countdown.
class TestSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A right group the exercise file does not give as exactly "1", "2" or
    // "3" never reaches the series: the file refuses the line.
    void judgesTheChoice_data()
    {
        QTest::addColumn<int>("rightChoice");
        QTest::addColumn<int>("chosen"); // 0: nothing chosen
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << 2 << 2 << true;
        QTest::newRow("wrong") << 2 << 3 << false;
        QTest::newRow("nothing chosen") << 1 << 0 << false;
    }

    // One judge on a fresh series. A right choice adds 1 to the right count and to the score;
    // anything else, even no choice at all, adds 1 to the wrong count and nothing to the score.
    void judgesTheChoice()
    {
        QFETCH(int, rightChoice);
        QFETCH(int, chosen);
        QFETCH(bool, right);

        Series series;
        series.setExercise(QStringLiteral("vis"), rightChoice);
        if (chosen)
            series.choose(chosen);
        QCOMPARE(series.judge(), right);
        QCOMPARE(series.rightCount(), right ? 1 : 0);
        QCOMPARE(series.wrongCount(), right ? 0 : 1);
        QCOMPARE(series.score(), right ? 1 : 0);
    }

    // clearChoice brings the choice back to 0, the value judge takes as no choice.
    void laterChoiceReplacesEarlier()
    {
        Series series;
        series.choose(2);
        series.choose(3);
        QCOMPARE(series.choice(), 3);
        series.clearChoice();
        QCOMPARE(series.choice(), 0);
    }

    // The bonus needs more than half right: 6 of 10 and 11 of 20 earn it, while 5 of 10 and 10 of
    // 20 do not. It is 3 on easy and 7 on hard.
    void bonus_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("rightAnswers");
        QTest::addColumn<bool>("hard");
        QTest::addColumn<int>("bonus");
        QTest::newRow("5 of 10") << "10" << 5 << false << 0;
        QTest::newRow("6 of 10 easy") << "10" << 6 << false << 3;
        QTest::newRow("6 of 10 hard") << "10" << 6 << true << 7;
        QTest::newRow("10 of 20") << "20" << 10 << true << 0;
        QTest::newRow("11 of 20 easy") << "20" << 11 << false << 3;
        QTest::newRow("11 of 20 hard") << "20" << 11 << true << 7;
        QTest::newRow("0 of 10") << "10" << 0 << false << 0;
    }

    void bonus()
    {
        QFETCH(QString, length);
        QFETCH(int, rightAnswers);
        QFETCH(bool, hard);
        QFETCH(int, bonus);

        Series series;
        series.setLengthText(length);
        series.setExercise(QStringLiteral("vis"), 1);
        const int total = length.toInt();
        bool ended = false;
        // Exactly total answers are counted, and countAnswered must report the end only on the
        // last of them: with "10", the tenth call returns true and the nine before it return
        // false.
        for (int i = 0; i < total; ++i) {
            QVERIFY(!ended);
            if (i < rightAnswers)
                series.choose(1);
            else
                series.clearChoice();
            series.judge();
            ended = series.countAnswered();
        }
        QVERIFY(ended);
        // addBonus returns the bonus and adds it to score, while scoreWithoutBonus keeps the right
        // answers alone, so 6 of 10 on hard gives a score of 13 and 6 without the bonus.
        QCOMPARE(series.addBonus(hard), bonus);
        QCOMPARE(series.score(), rightAnswers + bonus);
        QCOMPARE(series.scoreWithoutBonus(), rightAnswers);
    }

    // After 12 counted answers the length drops to "10", and the next 30 answers, 13 to 42, never
    // end the series.
    void lengthLoweredBelowTheAnswersLetsTheSeriesRunOn()
    {
        Series series;
        series.setLengthText(QStringLiteral("20"));
        for (int i = 0; i < 12; ++i)
            QVERIFY(!series.countAnswered());
        series.setLengthText(QStringLiteral("10"));
        for (int i = 0; i < 30; ++i)
            QVERIFY(!series.countAnswered());
    }

    // Captions are singular only for a count of exactly 1, and plural at 0 and at 2. reset brings
    // the counts back to 0, and with them the plural captions.
    void captionsFollowTheCounts()
    {
        Series series;
        series.setExercise(QStringLiteral("vis"), 1);
        QCOMPARE(series.rightCaption(), QStringLiteral("JUISTE antwoorden"));
        QCOMPARE(series.wrongCaption(), QStringLiteral("FOUTE antwoorden"));
        series.choose(1);
        series.judge();
        series.clearChoice();
        series.judge();
        QCOMPARE(series.rightCaption(), QStringLiteral("JUIST antwoord"));
        QCOMPARE(series.wrongCaption(), QStringLiteral("FOUT antwoord"));
        series.choose(1);
        series.judge();
        QCOMPARE(series.rightCaption(), QStringLiteral("JUISTE antwoorden"));
        series.reset();
        QCOMPARE(series.rightCount(), 0);
        QCOMPARE(series.wrongCaption(), QStringLiteral("FOUTE antwoorden"));
    }

    // The countdown starts at 10, and countdownStep returns true only on the step that reaches 0,
    // the tenth. The singular caption belongs to 1 alone; at 0 it is plural again.
    void countdown()
    {
        Series series;
        QCOMPARE(series.secondsLeft(), 10);
        QCOMPARE(series.secondsCaption(), QStringLiteral("seconden over"));
        for (int i = 0; i < 8; ++i)
            QVERIFY(!series.countdownStep());
        QVERIFY(!series.countdownStep());
        QCOMPARE(series.secondsLeft(), 1);
        QCOMPARE(series.secondsCaption(), QStringLiteral("seconde over"));
        QVERIFY(series.countdownStep());
        QCOMPARE(series.secondsLeft(), 0);
        QCOMPARE(series.secondsCaption(), QStringLiteral("seconden over"));
        series.restartCountdown();
        QCOMPARE(series.secondsLeft(), 10);
    }
};

QTEST_GUILESS_MAIN(TestSeries)
#include "tst_series.moc"
