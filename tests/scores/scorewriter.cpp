// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Usage: scorewriter FILE NAME FIRST STEP COUNT [TELL_AFTER]
// Enters COUNT results for NAME into the score file FILE, with the points
// FIRST, FIRST + STEP, FIRST + 2 STEP and so on. After each saved result it
// reads the file back: the row must be there, or five rows at least as good
// that pushed it out. With TELL_AFTER it prints "TELL_AFTER\n" on its standard
// output once that many results are entered, and writes on: a test that waits
// for the line and then kills the writer kills it somewhere in an update.
// Exit status 0 when all went well, 1 on bad arguments, 2 when a result could
// not be saved (the reason then stands on the standard error), 3 when a saved
// row went missing, 4 when the file read back was not a whole table.

#include "scores/bestresultsfile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>

namespace {

bool keptOrPushedOut(const ScoreFileContent &content, const BestResult &row)
{
    const BestResultTable table = content.table();
    return std::find(table.cbegin(), table.cend(), row) != table.cend()
        || std::all_of(table.cbegin(), table.cend(), [&row](const BestResult &other) { return other.points >= row.points; });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = app.arguments();
    bool firstOk = false, stepOk = false, countOk = false, tellOk = arguments.size() == 6;
    const int first = arguments.value(3).toInt(&firstOk);
    const int step = arguments.value(4).toInt(&stepOk);
    const int count = arguments.value(5).toInt(&countOk);
    const int tellAfter = arguments.size() == 7 ? arguments.at(6).toInt(&tellOk) : 0;
    if (arguments.size() < 6 || arguments.size() > 7 || !firstOk || !stepOk || !countOk || count < 1 || !tellOk
        || tellAfter < 0) {
        errors << "usage: scorewriter FILE NAME FIRST STEP COUNT [TELL_AFTER]\n";
        return 1;
    }

    const BestResultsFile file(arguments.at(1));
    QTextStream told(stdout);
    for (int i = 0; i < count; ++i) {
        if (tellAfter > 0 && i == tellAfter)
            told << i << Qt::endl;
        const int points = first + i * step;
        const BestResult row{arguments.at(2), points, 0, points};
        FileFailure failure;
        const BestResultsFile::UpdateOutcome outcome = file.update(points, row, &failure);
        if (outcome == BestResultsFile::UpdateOutcome::CannotSave) {
            errors << "cannot save " << points << ": " << failure.path << ": " << failure.sentences() << '\n';
            return 2;
        }
        if (outcome == BestResultsFile::UpdateOutcome::Unchanged)
            continue;
        const ScoreFileContent content = file.read();
        if (!content.clean) {
            errors << "torn table after " << points << '\n';
            return 4;
        }
        if (!keptOrPushedOut(content, row)) {
            errors << "lost row " << points << '\n';
            return 3;
        }
    }
    return 0;
}
