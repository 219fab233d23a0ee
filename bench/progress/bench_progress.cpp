// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Times what the answer log costs: writing one answer as the main window does
// when it judges it (the log already holding 100,000 answers), and opening
// the grown-ups' progress window on such a log, until it is on screen.

#include "platform/clock.h"
#include "design/widgetdialogs.h"
#include "progress/ui/progressscreen.h"
#include "progress/answerrecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int LogAnswers = 100000;
constexpr int Children = 12;
constexpr int SpellingPoints = 15;
constexpr int Words = 300;
constexpr int WriteRounds = 1000;
constexpr int OpenRounds = 7;

// A year of play by a class of children: every child on every point, more
// often right than wrong, now and then out of time.
bool writeLog(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = answerLogHeader();
    const QDateTime first(QDate(2026, 1, 5), QTime(8, 30));
    for (int i = 0; i < LogAnswers; ++i) {
        const QDateTime when = first.addSecs(qint64(i) * 300);
        const int word = (i * 7) % Words;
        const AnswerRecord answer{when.date(), when.time(), QStringLiteral("Kind %1, klas 3").arg(i % Children), i % 2 == 0,
                                  QStringLiteral("woord%1").arg(word), QStringLiteral("punt %1").arg(word % SpellingPoints),
                                  QStringLiteral("ei"),
                                  i % 11 == 0 ? AnswerRecord::Outcome::TimeUp
                                  : i % 3 == 0 ? AnswerRecord::Outcome::Wrong : AnswerRecord::Outcome::Right,
                                  double(i % 90) / 10.0};
        bytes += formatAnswerLine(answer);
    }
    return file.write(bytes) == bytes.size();
}

void report(const char *what, std::vector<double> micros)
{
    std::sort(micros.begin(), micros.end());
    std::printf("%-52s median %9.1f us  99%% %9.1f us  max %9.1f us  (n=%zu)\n", what, micros[micros.size() / 2],
                micros[micros.size() * 99 / 100], micros.back(), micros.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("antwoorden.csv"));
    if (!folder.isValid() || !writeLog(log)) {
        std::fprintf(stderr, "cannot write the answer log for the benchmark\n");
        return 1;
    }

    design::WidgetDialogs dialogs;
    std::vector<double> opens;
    QElapsedTimer timer;
    for (int round = 0; round < OpenRounds; ++round) {
        timer.start();
        auto *window = new ProgressScreen(dialogs, log);
        window->show();
        window->repaint();
        QApplication::processEvents();
        opens.push_back(double(timer.nsecsElapsed()) / 1000.0);
        delete window;
    }
    report("Voortgang window open, 100,000 answers", opens);

    platform::SystemClock clock;
    AnswerRecorder recorder(clock, log);
    const AnswerRecorder::Exercise exercise{QStringLiteral("trein"), QStringLiteral("ei/ij"),
                                            {QStringLiteral("ei"), QStringLiteral("ij"), QStringLiteral("e")}, QStringLiteral("gemakkelijk")};
    std::vector<double> writes;
    for (int round = 0; round < WriteRounds; ++round) {
        recorder.exerciseShown(exercise);
        timer.start();
        recorder.answerJudged(QStringLiteral("Kind 1, klas 3"), 2, false, false);
        writes.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    report("Answer written to the log (answer check)", writes);
    return 0;
}
