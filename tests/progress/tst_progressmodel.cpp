// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progressfixture.h"
#include "progress/progressmodel.h"

#include <QTest>

using PointShare = ProgressModel::PointShare;
using WordMistakes = ProgressModel::WordMistakes;
using WeekShare = ProgressModel::WeekShare;

// Each slot checks one part of ProgressModel, mostly on the fixture answer log read through
// AnswerLog, and the _data slots give the rows.
class TestProgressModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAndLastPlayer();
    void perChild_data();
    void perChild();
    void onlyTheLastAnswersOfAPointCount();
    void weakestPointFirst();
    void weakWordsAreLimited();
    void colourBands_data();
    void colourBands();
    void texts_data();
    void texts();
    void labelledWeeks_data();
    void labelledWeeks();
};

namespace {

// A Daan answer at 9:00 on the given day, by default 14 December 2026, at level "gemakkelijk",
// with an empty field after the point and 1 as the last field.
AnswerRecord answer(const QString &word, const QString &point, bool right, QDate date = QDate(2026, 12, 14))
{
    return AnswerRecord{date, QTime(9, 0), Daan, QStringLiteral("gemakkelijk"), word, point, QString(),
                        right ? AnswerRecord::Outcome::Right : AnswerRecord::Outcome::Wrong, 1};
}

// Each point as label, share text and mastery text, joined by " | ", e.g. "aa/a 25 % van 20 nog
// oefenen", so one comparison checks both content and order.
QString labelsOf(const QList<PointShare> &points)
{
    QStringList labels;
    for (const PointShare &point : points)
        labels << QStringLiteral("%1 %2 %3").arg(point.label(), point.shareText(), masteryText(point.mastery));
    return labels.join(QStringLiteral(" | "));
}

} // namespace

void TestProgressModel::namesAndLastPlayer()
{
    const ProgressModel model(AnswerLog(fixtureLog()).read());
    // lastName is the child who played last in the fixture, here Anna, not the last name of the
    // list.
    QCOMPARE(model.names(), QStringList({Anna, Daan}));
    QCOMPARE(model.lastName(), Anna);

    // A default-constructed model has no answers, and every query on it returns an empty result.
    const ProgressModel empty;
    QVERIFY(!empty.hasAnswers());
    QVERIFY(empty.names().isEmpty());
    QVERIFY(empty.lastName().isEmpty());
    QVERIFY(empty.pointShares(Daan).isEmpty());
}

void TestProgressModel::perChild_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<PointShare>>("points");
    QTest::addColumn<QList<WordMistakes>>("weakWords");
    QTest::addColumn<QList<WeekShare>>("weeks");

    // Points: the lowest share right first. Weak words: most often wrong
    // first, then most often out of time, then the word answered less often,
    // then alphabetical; a time-out is not counted as wrong.
    QTest::newRow("Daan") << Daan
                          << QList<PointShare>{{QStringLiteral("aa/a"), 1, 4, Mastery::Practise},
                                                {QStringLiteral("ei/ij"), 15, 20, Mastery::Almost},
                                                {QString(), 2, 2, Mastery::Practise}}
                          << QList<WordMistakes>{{QStringLiteral("wijn"), 6, 0, 6},
                                                  {QStringLiteral("taart"), 1, 0, 1},
                                                  {QStringLiteral("kaas"), 1, 0, 2},
                                                  {QStringLiteral("mei"), 1, 0, 6},
                                                  {QStringLiteral("maan"), 0, 1, 1}}
                          << QList<WeekShare>{{2026, 51, 9, 14}, {2026, 53, 7, 10}, {2027, 1, 2, 4}};
    QTest::newRow("Anna") << Anna << QList<PointShare>{{QStringLiteral("ei/ij"), 2, 3, Mastery::Practise}}
                          << QList<WordMistakes>{{QStringLiteral("bijl"), 1, 0, 1}}
                          << QList<WeekShare>{{2026, 53, 1, 2}, {2027, 1, 1, 1}};
    // Names match case-sensitively: "daan" finds none of Daan's answers, so all three lists come
    // back empty.
    QTest::newRow("nobody") << QStringLiteral("daan") << QList<PointShare>() << QList<WordMistakes>() << QList<WeekShare>();
}

void TestProgressModel::perChild()
{
    QFETCH(QString, name);
    QFETCH(QList<PointShare>, points);
    QFETCH(QList<WordMistakes>, weakWords);
    QFETCH(QList<WeekShare>, weeks);

    const ProgressModel model(AnswerLog(fixtureLog()).read());
    QCOMPARE(model.pointShares(name), points);
    QCOMPARE(model.weakWords(name), weakWords);
    QCOMPARE(model.weekShares(name), weeks);
}

void TestProgressModel::onlyTheLastAnswersOfAPointCount()
{
    // Answers on one point from long ago do not hold back a child who now
    // gets it right, however many there were.
    QList<AnswerRecord> answers;
    // Fifty wrong answers on mei, then RecentAnswers rounds of mei right and kaas wrong.
    for (int i = 0; i < 50; ++i)
        answers << answer(QStringLiteral("mei"), QStringLiteral("ei/ij"), false);
    for (int i = 0; i < ProgressModel::RecentAnswers; ++i) {
        answers << answer(QStringLiteral("mei"), QStringLiteral("ei/ij"), true)
                << answer(QStringLiteral("kaas"), QStringLiteral("aa/a"), false);
    }
    const ProgressModel model(answers);
    // The estimate, from every answer, still finds ei/ij to practise.
    QCOMPARE(labelsOf(model.pointShares(Daan)), QStringLiteral("aa/a 0 % van 20 nog oefenen | ei/ij 100 % van 20 nog oefenen"));
    QCOMPARE(model.pointShares(Daan).constLast().share(), 1.0);
    // The weak words count every answer, old ones included: 50 wrong out of 50 + RecentAnswers.
    QCOMPARE(model.weakWords(Daan).constFirst(), (WordMistakes{QStringLiteral("mei"), 50, 0, 50 + ProgressModel::RecentAnswers}));
}

void TestProgressModel::weakestPointFirst()
{
    // Of two points with the same share right, the one the estimate finds
    // weaker comes first; of two alike, the alphabetical first.
    QList<AnswerRecord> answers;
    // oo/o: thirty right, so its last 20 are all right. aa/a and ei/ij are right where i % 4 == 0;
    // in the last 20 (i from 10 to 29) that is i = 12, 16, 20, 24 and 28, five of 20, 25 %.
    for (int i = 0; i < 30; ++i)
        answers << answer(QStringLiteral("boom"), QStringLiteral("oo/o"), true);
    for (int i = 0; i < 30; ++i)
        answers << answer(QStringLiteral("kaas"), QStringLiteral("aa/a"), i % 4 == 0)
                << answer(QStringLiteral("mei"), QStringLiteral("ei/ij"), i % 4 == 0)
                << answer(QStringLiteral("bed"), QStringLiteral("d/t"), i % 4 != 3);
    // A point that was long wrong and is now right in its recent answers:
    // the same share as oo/o, a weaker estimate.
    for (int i = 0; i < 60; ++i)
        answers << answer(QStringLiteral("muur"), QStringLiteral("uu/u"), false);
    for (int i = 0; i < ProgressModel::RecentAnswers; ++i)
        answers << answer(QStringLiteral("muur"), QStringLiteral("uu/u"), true);
    answers << answer(QStringLiteral("hond"), QStringLiteral("nd/nt"), false);
    // Expected order: nd/nt at 0 % of its single answer, then aa/a before ei/ij, both at 25 %,
    // alphabetically; then d/t; then uu/u before oo/o, both at 100 %, because the estimate still
    // has uu/u to practise.
    const QList<PointShare> points = ProgressModel(answers).pointShares(Daan);
    QCOMPARE(labelsOf(points), QStringLiteral("nd/nt 0 % van 1 nog oefenen | aa/a 25 % van 20 nog oefenen | "
                                              "ei/ij 25 % van 20 nog oefenen | d/t 75 % van 20 bijna | "
                                              "uu/u 100 % van 20 nog oefenen | oo/o 100 % van 20 kan het"));
}

void TestProgressModel::weakWordsAreLimited()
{
    QList<AnswerRecord> answers;
    // Five more words than are listed, each wrong once; the two-digit padding keeps alphabetical
    // order equal to numeric order while there are fewer than 100 of them.
    for (int i = 0; i < ProgressModel::WeakWordCount + 5; ++i)
        answers << answer(QStringLiteral("woord%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("aa/a"), false);
    const QList<WordMistakes> weak = ProgressModel(answers).weakWords(Daan);
    QCOMPARE(weak.size(), ProgressModel::WeakWordCount);
    // With every word tied on mistakes and answers, the alphabetical order keeps woord00 first.
    QCOMPARE(weak.constFirst().word, QStringLiteral("woord00"));
}

void TestProgressModel::colourBands_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("colour");
    const QString red = QStringLiteral("#d73027");
    const QString orange = QStringLiteral("#fc8d59");
    const QString lightGreen = QStringLiteral("#91cf60");
    const QString green = QStringLiteral("#1a9850");
    // The bands: below 0.5 red, from 0.5 up to AlmostSuccess orange, from there up to
    // MasteredSuccess light green, and from MasteredSuccess up green; each row sits on a boundary
    // or just below it.
    QTest::newRow("nothing right") << 0.0 << red;
    QTest::newRow("just below half") << 0.49 << red;
    QTest::newRow("half") << 0.5 << orange;
    QTest::newRow("below almost") << 0.64 << orange;
    QTest::newRow("almost") << MasteryModel::AlmostSuccess << lightGreen;
    QTest::newRow("below mastered") << 0.79 << lightGreen;
    QTest::newRow("mastered") << MasteryModel::MasteredSuccess << green;
    QTest::newRow("all right") << 1.0 << green;
}

void TestProgressModel::colourBands()
{
    QFETCH(double, share);
    QFETCH(QString, colour);
    QCOMPARE(ProgressModel::shareColour(share).name(), colour);
    // A PointShare rebuilt from the share in hundredths, e.g. 0.49 as 49 of 100, must land in the
    // same band as shareColour of the plain share.
    QCOMPARE((PointShare{QStringLiteral("aa/a"), qRound(share * 100), 100}.colour().name()), colour);
}

void TestProgressModel::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("point") << PointShare{QStringLiteral("ei/ij"), 15, 20}.label() << QStringLiteral("ei/ij");
    // An empty label is shown as "zonder spellingpunt"; the share text rounds, so 2 of 3 reads 67
    // %.
    QTest::newRow("no point") << PointShare{QString(), 2, 2}.label() << QStringLiteral("zonder spellingpunt");
    QTest::newRow("share") << PointShare{QString(), 2, 3}.shareText() << QStringLiteral("67 % van 3");
    QTest::newRow("wrong") << WordMistakes{QStringLiteral("wijn"), 6, 0, 6}.text()
                           << QStringLiteral("wijn – 6 van de 6 keer fout");
    QTest::newRow("wrong and time-up") << WordMistakes{QStringLiteral("maan"), 2, 1, 5}.text()
                                       << QStringLiteral("maan – 2 van de 5 keer fout, 1 keer tijd om");
    QTest::newRow("time-up") << WordMistakes{QStringLiteral("maan"), 0, 1, 1}.text()
                             << QStringLiteral("maan – 1 van de 1 keer tijd om");
    QTest::newRow("week") << WeekShare{2026, 51, 1, 2}.label(false) << QStringLiteral("week 51");
    // With the year asked for, it goes on a second line after the week number.
    QTest::newRow("week and year") << WeekShare{2027, 1, 1, 2}.label(true) << QStringLiteral("week 1\n2027");
}

void TestProgressModel::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestProgressModel::labelledWeeks_data()
{
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<qsizetype>("room");
    QTest::addColumn<QList<qsizetype>>("labelled");
    // labelledWeeks returns the indices of the weeks that get a label: all of them when there is
    // room, otherwise evenly spaced indices counting back from the newest. For 10 weeks and room 8
    // that is every other week ending at 9; for 52 weeks, steps of seven from 51 down to 2; with
    // room for one, only 51.
    QTest::newRow("no weeks") << qsizetype(0) << qsizetype(8) << QList<qsizetype>();
    QTest::newRow("room for all") << qsizetype(3) << qsizetype(8) << QList<qsizetype>{0, 1, 2};
    QTest::newRow("every other") << qsizetype(10) << qsizetype(8) << QList<qsizetype>{1, 3, 5, 7, 9};
    QTest::newRow("a year") << qsizetype(52) << qsizetype(8) << QList<qsizetype>{2, 9, 16, 23, 30, 37, 44, 51};
    QTest::newRow("room for one") << qsizetype(52) << qsizetype(1) << QList<qsizetype>{51};
}

void TestProgressModel::labelledWeeks()
{
    QFETCH(qsizetype, count);
    QFETCH(qsizetype, room);
    QFETCH(QList<qsizetype>, labelled);
    QCOMPARE(ProgressModel::labelledWeeks(count, room), labelled);
}

QTEST_GUILESS_MAIN(TestProgressModel)
#include "tst_progressmodel.moc"
