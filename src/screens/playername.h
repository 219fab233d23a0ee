#pragma once

#include <QString>

// The name typed at start-up, or "vriendje" when none was given. Set once by
// the start-up step; the goodbye screen and the best results read it.
extern QString PlayerName;

// The name a start-up answer gives: kept exactly as typed, only the empty
// answer becomes "vriendje".
QString playerNameFromAnswer(const QString &answer);
