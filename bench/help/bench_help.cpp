// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Times one tick of a help window: the frame built in the buffer, copied to
// the scroll area and painted, for a short and for the longest help text, at
// the original size and at zoom 2, as on a large screen.

#include "help/ui/helpwindow.h"

#include "platform/installation.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "design/designzoom.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

// Timers that tick only when the benchmark says so.
class SteppedTimer : public platform::Timer
{
public:
    using platform::Timer::Timer;

    void setInterval(int milliseconds) override { m_interval = milliseconds; }
    int interval() const override { return m_interval; }
    void start() override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    void fire()
    {
        if (m_active)
            Q_EMIT timeout();
    }

private:
    int m_interval = 0;
    bool m_active = false;
};

class SteppedClock : public platform::Clock
{
public:
    platform::Timer *createTimer(QObject *parent) override
    {
        m_last = new SteppedTimer(parent);
        return m_last;
    }

    SteppedTimer *last() const { return m_last; }

private:
    SteppedTimer *m_last = nullptr;
};

// Help text lines of an ordinary width, as the shipped text has them.
bool writeHelpText(const QString &folder, int lineCount)
{
    if (!QDir(folder).mkpath(QStringLiteral("Data")))
        return false;
    QFile file(folder + QStringLiteral("/Data/Help.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QString text;
    for (int i = 1; i <= lineCount; ++i)
        text += QStringLiteral("Regel %1: klik op de knop met de juiste letters.\r\n").arg(i);
    return file.write(platform::toWindows1252(text)) > 0;
}

struct Timing
{
    double meanMs;
    double medianMs;
    double maxMs;
};

// Runs the help window until its area is full of text, then times ticks.
Timing timeTicks(SteppedClock &clock, const platform::Installation &installation, design::FixedZoom zoom, int warmUpTicks,
                 int timedTicks)
{
    auto *help = new HelpWindow(clock, installation, zoom);
    help->show();
    SteppedTimer *timer = clock.last();
    for (int i = 0; i < warmUpTicks; ++i) {
        timer->fire();
        QCoreApplication::processEvents();
    }

    std::vector<qint64> spans;
    spans.reserve(timedTicks);
    QElapsedTimer elapsed;
    for (int i = 0; i < timedTicks; ++i) {
        elapsed.start();
        timer->fire();
        QCoreApplication::processEvents();
        spans.push_back(elapsed.nsecsElapsed());
    }
    delete help;

    // The median shows the tick itself; the mean and maximum also catch
    // whatever else the machine was doing meanwhile.
    const double total = std::accumulate(spans.begin(), spans.end(), 0.0);
    std::sort(spans.begin(), spans.end());
    return {total / 1e6 / spans.size(), spans[spans.size() / 2] / 1e6, spans.back() / 1e6};
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    SteppedClock clock;
    QTemporaryDir folder;
    const platform::Installation installation(folder.path(), folder.path(), folder.path());

    // 50 lines fill the area after about 300 ticks and leave it after 1200;
    // 3000 lines keep it full from tick 300 on.
    // At zoom 2 the text moves two screen pixels a tick and the area holds
    // twice as many pixels each way; warming up takes as many ticks.
    const struct
    {
        int lines;
        int zoom;
        int warmUp;
        int timed;
    } runs[] = {{50, 1, 300, 500}, {3000, 1, 300, 2000}, {3000, 2, 300, 2000}};

    for (const auto &run : runs) {
        if (!writeHelpText(folder.path(), run.lines)) {
            std::fprintf(stderr, "cannot write the help text in %s\n", qPrintable(folder.path()));
            return 1;
        }
        const Timing timing = timeTicks(clock, installation, run.zoom, run.warmUp, run.timed);
        std::printf("%4d lines, zoom %d: per tick %.3f ms median, %.3f ms mean, %.3f ms at most (%d ticks)\n", run.lines,
                    run.zoom, timing.medianMs, timing.meanMs, timing.maxMs, run.timed);
    }
    return 0;
}
