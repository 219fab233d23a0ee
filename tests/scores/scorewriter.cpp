// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Usage: scorewriter FILE NAME FIRST STEP COUNT
// Enters COUNT results for NAME into the score file FILE, with the points
// FIRST, FIRST + STEP, FIRST + 2 STEP and so on (COUNT 0: until killed). After
// each saved result it reads the file back: the row must be there, or five
// rows at least as good that pushed it out. Exit status 0 when all went well,
// 1 on bad arguments, 2 when a result could not be saved, 3 when a saved row
// went missing, 4 when the file read back was not a whole table.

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
    bool firstOk = false, stepOk = false, countOk = false;
    const int first = arguments.value(3).toInt(&firstOk);
    const int step = arguments.value(4).toInt(&stepOk);
    const int count = arguments.value(5).toInt(&countOk);
    if (arguments.size() != 6 || !firstOk || !stepOk || !countOk) {
        errors << "usage: scorewriter FILE NAME FIRST STEP COUNT\n";
        return 1;
    }

    const BestResultsFile file(arguments.at(1));
    for (int i = 0; count == 0 || i < count; ++i) {
        const int points = first + i * step;
        const BestResult row{arguments.at(2), points, 0, points};
        const BestResultsFile::UpdateOutcome outcome = file.update(points, row);
        if (outcome == BestResultsFile::UpdateOutcome::CannotSave) {
            errors << "cannot save " << points << '\n';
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
