#pragma once

#include "scores/bestresult.h"

class QWidget;

namespace platform {
class Dialogs;
}

// Takes a result into the score file of the application folder when its
// current score (the score without the end-of-series bonus) beats a stored
// row; candidate is the row stored then. Never fails towards the caller: when
// the file cannot be written, messageParent gets a Dutch message naming the
// file that failed, once per run for each such file, and the exercise goes
// on. Returns whether the file was rewritten.
bool updateBestResults(platform::Dialogs &dialogs, QWidget *messageParent, int currentScore, const BestResult &candidate);
