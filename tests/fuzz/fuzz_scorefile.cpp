// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Score files as the program reads them, rewrites them and takes new results
// into them.

#include "platform/codepage.h"
#include "scores/resultranking.h"
#include "scores/scorefile.h"

#include "fuzzsupport.h"

#include <algorithm>

namespace {

constexpr qsizetype NameBytes = 40;
constexpr int HardBonus = 7;

bool orderedByPoints(const BestResultTable &table)
{
    return std::is_sorted(table.begin(), table.end(),
                          [](const BestResult &a, const BestResult &b) { return a.points > b.points; });
}

// A table as the program writes it reads back clean, each name as the
// program stores names, and writing it again changes nothing.
void checkRewrite(const BestResultTable &table)
{
    const QByteArray written = formatScoreFile(table);
    const ScoreFileContent reread = parseScoreFile(written);
    FUZZ_CHECK(reread.clean);
    BestResultTable stored = table;
    for (BestResult &row : stored)
        row.name = writableName(row.name);
    FUZZ_CHECK(reread.table() == stored);
    FUZZ_CHECK(formatScoreFile(reread.table()) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const ScoreFileContent content = parseScoreFile(bytes);
    for (const std::optional<BestResult> &record : content.records) {
        if (record)
            FUZZ_CHECK(record->right >= 0 && record->wrong >= 0 && record->points >= 0);
    }
    const BestResultTable table = content.table();
    checkRewrite(table);

    // Any name a player types, here the input's start, is stored so that it
    // reads back as one field.
    const QString name = storableName(platform::fromWindows1252(bytes.left(NameBytes)));
    const int score = int(size % 25);
    const BestResult candidate{name, score, int(size % 3), score + (size % 2 ? HardBonus : 0)};
    BestResultTable updated = table;
    if (enterBestResult(updated, score, candidate)) {
        FUZZ_CHECK(std::find(updated.begin(), updated.end(), candidate) != updated.end());
        FUZZ_CHECK(orderedByPoints(updated));
        checkRewrite(updated);
    } else {
        FUZZ_CHECK(updated == table);
    }
    return 0;
}
