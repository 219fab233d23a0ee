// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Times what the answer log costs: writing one answer as the main window does
// when it judges it (the log already holding 100,000 answers), and opening
// the grown-ups' progress window on such a log, until it is on screen.

#include "classlog.h"
#include "design/widgetdialogs.h"
#include "platform/clock.h"
#include "progress/answerrecorder.h"
#include "progress/progressmodel.h"
#include "progress/ui/progressscreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int WriteRounds = 1000;
constexpr int OpenRounds = 7;

bool writeLog(const QString &path)
{
    const QByteArray bytes = classYearLog();
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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

    // Where the time of opening the window goes: reading the log, and what
    // the model learns from it.
    QElapsedTimer timer;
    std::vector<double> reads;
    std::vector<double> models;
    for (int round = 0; round < OpenRounds; ++round) {
        timer.start();
        QList<AnswerRecord> answers = AnswerLog(log).read();
        reads.push_back(double(timer.nsecsElapsed()) / 1000.0);
        timer.start();
        const ProgressModel model(std::move(answers));
        model.pointShares(model.lastName());
        models.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    report("Answer log read, 100,000 answers", reads);
    report("Progress model and estimates for one child", models);

    design::WidgetDialogs dialogs;
    std::vector<double> opens;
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
    const AnswerRecorder::Exercise exercise {QStringLiteral("trein"),
                                             QStringLiteral("ei/ij"),
                                             {QStringLiteral("ei"), QStringLiteral("ij"), QStringLiteral("e")},
                                             false};
    std::vector<double> writes;
    for (int round = 0; round < WriteRounds; ++round) {
        recorder.exerciseShown(exercise);
        timer.start();
        recorder.answerJudged(QStringLiteral("Daan"), 2, false, false);
        writes.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    report("Answer written to the log (answer check)", writes);
    return 0;
}
