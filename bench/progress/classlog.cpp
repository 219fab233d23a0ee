// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "classlog.h"

#include "practice/shippedexercises.h"
#include "progress/answerlog.h"

#include <QDateTime>
#include <QMap>

#include <random>

namespace {

const QStringList Children {QStringLiteral("Anna"),  QStringLiteral("Daan"), QStringLiteral("Emma"),  QStringLiteral("Finn"),
                            QStringLiteral("Julia"), QStringLiteral("Levi"), QStringLiteral("Lucas"), QStringLiteral("Milan"),
                            QStringLiteral("Noor"),  QStringLiteral("Sara"), QStringLiteral("Sem"),   QStringLiteral("Tess")};
constexpr int AnswersPerTurn = 10;
constexpr int SecondsBetweenAnswers = 300;

} // namespace

QByteArray classYearLog()
{
    // QMap keeps the points sorted by name, so that order decides which point counts as first and
    // last for the chances below; a word listed twice under a point is drawn twice as often.
    QMap<QString, QStringList> wordsByPoint;
    for (const ListWord &word : readShippedLists())
        wordsByPoint[word.spellingPoint].append(word.word);
    const QStringList points = wordsByPoint.keys();
    // With no readable lists the result is empty, which the callers treat as failure.
    if (points.isEmpty())
        return QByteArray();

    // The fixed seed makes every run draw the same sequence and so produce the same bytes.
    std::mt19937_64 engine(2026);
    std::uniform_real_distribution<double> uniform;
    QByteArray bytes = answerLogHeader();
    const QDateTime first(QDate(2026, 1, 5), QTime(8, 30));
    for (int i = 0; i < ClassLogAnswers; ++i) {
        const QDateTime when = first.addSecs(qint64(i) * SecondsBetweenAnswers);
        // The children take turns of a series each; the turn of the last answer is the last child's.
        const int turnsLeft = (ClassLogAnswers - 1 - i) / AnswersPerTurn;
        // For example, i = 99999 gives turnsLeft 0 and child 11, i = 99989 gives child 10, and i =
        // 0 gives turnsLeft 9999, 9999 % 12 = 3 and child 8.
        const int child = int(Children.size()) - 1 - turnsLeft % int(Children.size());
        // uniform draws from [0, 1), so the index runs from 0 to size - 1; the word is drawn the
        // same way within that point.
        const int point = int(uniform(engine) * double(points.size()));
        const QStringList &words = wordsByPoint[points.at(point)];
        const QString &word = words.at(qsizetype(uniform(engine) * double(words.size())));
        // The last child runs from nothing right on the first point to all
        // right on the last; the others lie in between, each differently.
        const double steps = double(points.size() - 1);
        // The last child goes from chance 0 on the first point to 1 on the last. The others get
        // 0.3 + 0.65 × ((child × 7 + point × 5) % n) / (n − 1), so they lie between 0.3 and 0.95;
        // child 0 on point 0 gets 0.3.
        const double chance
            = child == Children.size() - 1 ? point / steps : 0.3 + 0.65 * double((child * 7 + point * 5) % points.size()) / steps;
        const double draw = uniform(engine);
        // A draw below chance is right, the next 0.05 is time up, and the rest is wrong; at chance
        // 1 every answer is right, and at chance 0 about 5% are time up and 95% wrong.
        const AnswerRecord::Outcome outcome = draw < chance ? AnswerRecord::Outcome::Right
            : draw < chance + 0.05                          ? AnswerRecord::Outcome::TimeUp
                                                            : AnswerRecord::Outcome::Wrong;
        // The last value is drawn in [1, 9).
        const AnswerRecord answer {when.date(), when.time(), Children.at(child), QStringLiteral("gemakkelijk"), word, points.at(point),
                                   QStringLiteral("ei"), outcome, 1 + 8 * uniform(engine)};
        bytes += formatAnswerLine(answer);
    }
    return bytes;
}
