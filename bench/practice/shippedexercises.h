// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QList>
#include <QString>

// The program's own exercises as the benchmarks of practice "op maat" use
// them: the words of the lists per spelling point, and the lines of the two
// exercise files.

struct ListWord
{
    QString spellingPoint;
    int groep = 0;
    QString title;
    QString word;
};

// The words of the source tree's tools/lists.tsv in its order; empty, with a
// remark on standard error, when it cannot be read.
QList<ListWord> readShippedLists();

struct FileLine
{
    int line = 0; // from 1
    QString word;
    QString spellingPoint;
};

// Every line of an exercise file that holds an exercise, in file order.
QList<FileLine> readExerciseFile(const QString &path);
