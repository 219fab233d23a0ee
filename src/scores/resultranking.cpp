// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "scores/resultranking.h"

#include <algorithm>
#include <utility>

bool enterBestResult(BestResultTable &table, int currentScore, const BestResult &candidate)
{
    const bool beatsARow = std::any_of(table.cbegin(), table.cend(),
                                       [currentScore](const BestResult &row) { return row.points < currentScore; });
    if (!beatsARow)
        return false;

    std::array<BestResult, BestResultCount + 1> rows;
    std::copy(table.cbegin(), table.cend(), rows.begin());
    rows.back() = candidate;
    // Kept as this plain exchange rather than a library sort: it decides
    // where rows of equal points end up, and the table must keep that order.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        for (std::size_t l = 0; l < rows.size(); ++l) {
            if (rows[k].points > rows[l].points)
                std::swap(rows[k], rows[l]);
        }
    }
    std::copy_n(rows.cbegin(), BestResultCount, table.begin());
    return true;
}
