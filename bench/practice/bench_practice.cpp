// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Times practice "op maat" on an answer log of 100,000 answers: learning the
// mastery model from the log, as a series does once at its start, and picking
// an exercise from the shipped lists per spelling point (and from those with
// a grown-up's own list of 1000 words beside them). Beside them, as the
// reference, reading the same log with parseAnswerLog, which the Voortgang
// window already does.

#include "seededrandom.h"
#include "shippedexercises.h"

#include "progress/masterymodel.h"
#include "progress/practicepicker.h"
#include "progress/answerlog.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int LogAnswers = 100000;
constexpr int Children = 12;
constexpr int OwnWords = 1000;
constexpr int BuildRounds = 11;
constexpr int PickRounds = 1000;

QString childName(int child)
{
    return QStringLiteral("Kind %1, klas 3").arg(child);
}

// A year of play by a class of children on the shipped lists: two series of
// ten a school day each, more often right than wrong, now and then out of time.
QByteArray logBytes(const QList<ListWord> &words)
{
    std::mt19937_64 engine(2026);
    std::uniform_real_distribution<double> uniform;
    QByteArray bytes = answerLogHeader();
    const QDateTime first(QDate(2026, 1, 5), QTime(8, 30));
    for (int i = 0; i < LogAnswers; ++i) {
        const QDateTime when = first.addSecs(qint64(i) * 300);
        const ListWord &word = words[qsizetype(uniform(engine) * double(words.size()))];
        const double draw = uniform(engine);
        const AnswerRecord answer {when.date(),
                                   when.time(),
                                   childName(i / 10 % Children),
                                   QStringLiteral("gemakkelijk"),
                                   word.word,
                                   word.spellingPoint,
                                   QStringLiteral("ei"),
                                   draw < 0.05      ? AnswerRecord::Outcome::TimeUp
                                       : draw < 0.3 ? AnswerRecord::Outcome::Wrong
                                                    : AnswerRecord::Outcome::Right,
                                   1 + 8 * uniform(engine)};
        bytes += formatAnswerLine(answer);
    }
    return bytes;
}

void report(const char *what, int rounds, const std::function<void()> &work)
{
    std::vector<double> micros;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        work();
        micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%-58s median %9.1f us  99%% %9.1f us  max %9.1f us  (n=%d)\n", what, micros[micros.size() / 2],
                micros[micros.size() * 99 / 100], micros.back(), rounds);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QList<ListWord> words = readShippedLists();
    if (words.isEmpty())
        return 1;
    const QByteArray bytes = logBytes(words);
    const QList<AnswerRecord> answers = parseAnswerLog(bytes);
    if (answers.size() != LogAnswers) {
        std::fprintf(stderr, "the log for the benchmark holds %lld answers\n", static_cast<long long>(answers.size()));
        return 1;
    }

    QList<PracticeCandidate> shipped;
    for (const ListWord &word : words)
        shipped.append(PracticeCandidate {word.word, word.spellingPoint, word.title, word.groep, int(shipped.size())});
    QList<PracticeCandidate> withOwnList = shipped;
    for (int i = 0; i < OwnWords; ++i) {
        const ListWord &word = words[i % words.size()];
        withOwnList.append(PracticeCandidate {QStringLiteral("%1%2").arg(word.word).arg(i), word.spellingPoint,
                                              QStringLiteral("Woorden van deze week"), 0, int(withOwnList.size())});
    }

    report("Reference: parseAnswerLog, 100,000 answers", BuildRounds, [&] { parseAnswerLog(bytes); });
    report("Mastery model learnt from 100,000 answers", BuildRounds, [&] { MasteryModel {answers}; });

    const MasteryModel model(answers);
    const QDateTime now = answers.constLast().date.startOfDay().addDays(1);
    testsupport::SeededRandom random;
    const QString name = childName(3);
    const auto firstPick = [&](const QList<PracticeCandidate> &pool) {
        return [&, pool] {
            PracticePicker picker(model, name, pool, random, now);
            picker.next();
        };
    };
    QStringList points;
    for (const ListWord &word : words) {
        if (!points.contains(word.spellingPoint))
            points.append(word.spellingPoint);
    }
    std::printf("(picking from %lld shipped words on %lld spelling points, and from %d words of an own list beside them)\n",
                static_cast<long long>(shipped.size()), static_cast<long long>(points.size()), OwnWords);
    report("First pick of a series: picker made, one pick (shipped)", PickRounds, firstPick(shipped));
    report("First pick of a series: as above, with an own list", PickRounds, firstPick(withOwnList));
    PracticePicker picker(model, name, withOwnList, random, now);
    report("A later pick, with an own list (one series of 20)", 20, [&] { picker.next(); });
    return 0;
}
