// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Times what the answer log costs: writing one answer as the main window does
// when it judges it (the log already holding 100,000 answers), and opening
// the grown-ups' progress window on such a log, until it is on screen. Then
// how opening the window grows with the number of spelling points a child
// answered, in time and peak memory; each case runs in a process of its own,
// so that its peak memory is its own.

#include "classlog.h"
#include "design/widgetdialogs.h"
#include "platform/clock.h"
#include "progress/answerrecorder.h"
#include "progress/progressmodel.h"
#include "progress/ui/progressscreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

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

// One child who answered each of points spelling points twice.
bool writePointsLog(const QString &path, int points)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = answerLogHeader();
    for (int i = 0; i < 2 * points; ++i) {
        const AnswerRecord answer{QDate(2026, 3, 2), QTime(9, 0).addSecs(i % 3600), QStringLiteral("Kind"), QStringLiteral("gemakkelijk"),
                                  QStringLiteral("woord"), QStringLiteral("punt %1").arg(i % points), QStringLiteral("ei"),
                                  i % 3 == 0 ? AnswerRecord::Outcome::Wrong : AnswerRecord::Outcome::Right, 2.0};
        bytes += formatAnswerLine(answer);
    }
    return file.write(bytes) == bytes.size();
}

// Runs one case (--points N) in this process and prints
// "milliseconds peak-kilobytes".
int runCase(int points)
{
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("antwoorden.csv"));
    if (!folder.isValid() || !writePointsLog(log, points))
        return 1;
    design::WidgetDialogs dialogs;
    QElapsedTimer timer;
    timer.start();
    auto *window = new ProgressScreen(dialogs, log);
    window->show();
    window->repaint();
    QApplication::processEvents();
    delete window;
    const qint64 elapsed = timer.elapsed();
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld\n", static_cast<long long>(elapsed), usage.ru_maxrss);
    return 0;
}

void reportGrowth(const QString &program)
{
    for (int points : {100, 400, 1000, 3000, 30000}) {
        QProcess run;
        run.start(program, {QStringLiteral("--points"), QString::number(points)});
        const QString what = QStringLiteral("Voortgang window open, %1 spelling points").arg(points);
        if (!run.waitForFinished(600000) || run.exitCode() != 0) {
            std::printf("%-52s failed\n", qPrintable(what));
            continue;
        }
        const QStringList figures = QString::fromLatin1(run.readAllStandardOutput()).split(QLatin1Char(' '));
        std::printf("%-52s %9.1f ms  peak %7.1f MB\n", qPrintable(what), figures.value(0).toDouble(), figures.value(1).toDouble() / 1024.0);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc == 3 && QLatin1String(argv[1]) == QLatin1String("--points"))
        return runCase(QString::fromLocal8Bit(argv[2]).toInt());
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
    const AnswerRecorder::Exercise exercise{QStringLiteral("trein"), QStringLiteral("ei/ij"),
                                            {QStringLiteral("ei"), QStringLiteral("ij"), QStringLiteral("e")}, QStringLiteral("gemakkelijk")};
    std::vector<double> writes;
    for (int round = 0; round < WriteRounds; ++round) {
        recorder.exerciseShown(exercise);
        timer.start();
        recorder.answerJudged(QStringLiteral("Daan"), 2, false, false);
        writes.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    report("Answer written to the log (answer check)", writes);
    reportGrowth(QApplication::applicationFilePath());
    return 0;
}
