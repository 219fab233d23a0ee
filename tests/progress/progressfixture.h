// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>

// A log of two children: Daan, with 22 answers on "ei/ij" (the oldest two
// wrong, then 15 of 20 right), 4 on "aa/a" (one right, one a time-out) and 2
// on an exercise without a spelling point, in ISO weeks 51 and 53 of 2026 and
// week 1 of 2027; and Anna, "Annie" (a name with a comma and quotes), with 3
// answers on "ei/ij", two of them in week 53 of 2026 on 1 January 2027.
inline QString fixtureLog()
{
    return QStringLiteral(VINDREL_TEST_DIR "/data/antwoorden.csv");
}

inline const QString Daan = QStringLiteral("Daan");
inline const QString Anna = QStringLiteral("Anna, \"Annie\"");
