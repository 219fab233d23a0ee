// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Times the two pieces of work behind a click that touch files: reading the
// next exercise from a 75-line exercise file, and updating the best-results
// table after an answer, both when the result does not enter (the file is
// only read) and when it does (the file is replaced under its lock).

#include "exercise/exercisefile.h"
#include "scores/bestresults.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

namespace {

constexpr int Rounds = 2000;

void report(const char *what, const std::function<void(int)> &work)
{
    std::vector<double> micros;
    micros.reserve(Rounds);
    QElapsedTimer timer;
    for (int round = 0; round < Rounds; ++round) {
        timer.start();
        work(round);
        micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    const double mean = std::accumulate(micros.begin(), micros.end(), 0.0) / double(micros.size());
    std::printf("%-46s median %8.1f us  mean %8.1f us  99%% %8.1f us  max %8.1f us  (n=%d)\n", what, micros[micros.size() / 2],
                mean, micros[micros.size() * 99 / 100], micros.back(), Rounds);
}

bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir(folder.path()).mkdir(QStringLiteral("Data"))) {
        std::fprintf(stderr, "cannot make a folder for the benchmark\n");
        return 1;
    }
    const QString exercises = folder.filePath(QStringLiteral("Data/vindrel.txt"));
    const QString scores = folder.filePath(QStringLiteral("Data/vindrel.sco"));
    if (!copyFile(QStringLiteral(VINDREL_DATA_DIR "/Data/vindrel.txt"), exercises)
        || !copyFile(QStringLiteral(VINDREL_DATA_DIR "/Data/vindrel.sco"), scores)) {
        std::fprintf(stderr, "cannot copy the shipped data into %s\n", qPrintable(folder.path()));
        return 1;
    }

    ExerciseFile series;
    series.start(exercises, 0.0);
    report("loadExercise (next of 75 lines)", [&](int) {
        if (!series.loadNext().exercise)
            std::abort();
    });

    // A score of 0 beats no row of the fresh table: read only.
    BestResultsUpdater updater(scores);
    report("updateBestResults, result does not enter", [&](int) {
        updater.update(0, BestResult{QStringLiteral("Zo\u00eb"), 0, 1, 0});
    });
    // Ever higher scores enter every time: read, lock, replace.
    report("updateBestResults, result enters", [&](int round) {
        const int score = round + 1;
        if (!updater.update(score, BestResult{QStringLiteral("Zo\u00eb"), score, 0, score}).saved)
            std::abort();
    });
    return 0;
}
