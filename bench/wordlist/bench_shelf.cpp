// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Opening the settings: the shelf of lists with the checker's verdict on
// each, for the lists that come with the program. The first opening checks
// every list, as every opening did before verdicts were kept; it is the
// reference the later openings are set beside.

#include "wordlist/wordlistshelf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Rounds = 15;

struct Timing
{
    double median = 0;
    double max = 0;
};

Timing summary(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QString applicationFolder = QStringLiteral(VINDREL_DATA_DIR);
    const QString folder = QDir(applicationFolder).filePath(QStringLiteral("Woordenlijsten"));

    // Loads the fonts once, as the game has before its settings first open.
    const qsizetype listCount = wordlistshelf::Shelf().listsIn(folder, applicationFolder).size();
    if (listCount == 0) {
        std::fprintf(stderr, "bench_shelf: no lists in %s\n", qPrintable(folder));
        return 1;
    }

    std::vector<double> first, later;
    QElapsedTimer timer;
    for (int round = 0; round < Rounds; ++round) {
        wordlistshelf::Shelf shelf;
        timer.start();
        const QList<wordlistshelf::Entry> checked = shelf.listsIn(folder, applicationFolder);
        first.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        if (shelf.listsIn(folder, applicationFolder) != checked)
            std::abort();
        later.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const Timing reference = summary(first), kept = summary(later);
    std::printf("%-66s median %7.2f ms  max %7.2f ms  (n=%d)\n",
                qPrintable(QStringLiteral("Reference: first opening, %1 shipped lists all checked").arg(listCount)),
                reference.median, reference.max, Rounds);
    std::printf("%-66s median %7.2f ms  max %7.2f ms  (n=%d)\n", "Later openings, nothing changed (verdicts kept)", kept.median,
                kept.max, Rounds);
    return 0;
}
