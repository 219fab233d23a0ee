// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "scores/scorefile.h"

// Takes candidate into the table when the current score (the score without
// the end-of-series bonus) is higher than the points of at least one row.
// The six rows are then ordered by points, highest first, with rows of equal
// points in the order the exchange below leaves them, and the last one drops
// out. Returns whether the table changed; a result that does not enter leaves
// it as it was.
bool enterBestResult(BestResultTable &table, int currentScore, const BestResult &candidate);
