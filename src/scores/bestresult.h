// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>

// One row of the best-results table.
struct BestResult
{
    QString name;
    int right = 0;
    int wrong = 0;
    int points = 0;

    friend bool operator==(const BestResult &, const BestResult &) = default;
};
