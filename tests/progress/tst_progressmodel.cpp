// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progressfixture.h"
#include "progress/progressmodel.h"

#include <QTest>

using PointShare = ProgressModel::PointShare;
using WordMistakes = ProgressModel::WordMistakes;
using WeekShare = ProgressModel::WeekShare;

class TestProgressModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAndLastPlayer();
    void perChild_data();
    void perChild();
    void onlyTheLastAnswersOfAPointCount();
    void weakWordsAreLimited();
};

namespace {

AnswerRecord answer(const QString &word, const QString &point, bool right, QDate date = QDate(2026, 12, 14))
{
    return AnswerRecord{date, QTime(9, 0), Daan, QStringLiteral("gemakkelijk"), word, point, QString(),
                        right ? AnswerRecord::Outcome::Right : AnswerRecord::Outcome::Wrong, 1};
}

} // namespace

void TestProgressModel::namesAndLastPlayer()
{
    const ProgressModel model(AnswerLog(fixtureLog()).read());
    QCOMPARE(model.names(), QStringList({Anna, Daan}));
    QCOMPARE(model.lastName(), Anna);

    const ProgressModel empty;
    QVERIFY(empty.isEmpty());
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

    // Weak words: most often wrong first, then the word answered less often,
    // then alphabetical.
    QTest::newRow("Daan") << Daan
                          << QList<PointShare>{{QString(), 2, 2},
                                                {QStringLiteral("aa/a"), 1, 4},
                                                {QStringLiteral("ei/ij"), 15, 20}}
                          << QList<WordMistakes>{{QStringLiteral("wijn"), 6, 6},
                                                  {QStringLiteral("maan"), 1, 1},
                                                  {QStringLiteral("taart"), 1, 1},
                                                  {QStringLiteral("kaas"), 1, 2},
                                                  {QStringLiteral("mei"), 1, 6}}
                          << QList<WeekShare>{{2026, 51, 9, 14}, {2026, 53, 7, 10}, {2027, 1, 2, 4}};
    QTest::newRow("Anna") << Anna << QList<PointShare>{{QStringLiteral("ei/ij"), 2, 3}}
                          << QList<WordMistakes>{{QStringLiteral("bijl"), 1, 1}}
                          << QList<WeekShare>{{2026, 53, 1, 2}, {2027, 1, 1, 1}};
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
    for (int i = 0; i < 50; ++i)
        answers << answer(QStringLiteral("mei"), QStringLiteral("ei/ij"), false);
    for (int i = 0; i < ProgressModel::RecentAnswers; ++i) {
        answers << answer(QStringLiteral("mei"), QStringLiteral("ei/ij"), true)
                << answer(QStringLiteral("kaas"), QStringLiteral("aa/a"), false);
    }
    const ProgressModel model(answers);
    QCOMPARE(model.pointShares(Daan),
             (QList<PointShare>{{QStringLiteral("aa/a"), 0, ProgressModel::RecentAnswers},
                                 {QStringLiteral("ei/ij"), ProgressModel::RecentAnswers, ProgressModel::RecentAnswers}}));
    QCOMPARE(model.pointShares(Daan).constLast().share(), 1.0);
    QCOMPARE(model.weakWords(Daan).constFirst(), (WordMistakes{QStringLiteral("mei"), 50, 50 + ProgressModel::RecentAnswers}));
}

void TestProgressModel::weakWordsAreLimited()
{
    QList<AnswerRecord> answers;
    for (int i = 0; i < ProgressModel::WeakWordCount + 5; ++i)
        answers << answer(QStringLiteral("woord%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("aa/a"), false);
    const QList<WordMistakes> weak = ProgressModel(answers).weakWords(Daan);
    QCOMPARE(weak.size(), ProgressModel::WeakWordCount);
    QCOMPARE(weak.constFirst().word, QStringLiteral("woord00"));
}

QTEST_GUILESS_MAIN(TestProgressModel)
#include "tst_progressmodel.moc"
