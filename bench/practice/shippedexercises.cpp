// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "shippedexercises.h"

#include "exercise/exercisefile.h"
#include "exercise/exerciseline.h"
#include "platform/textfilereader.h"

#include <QFile>

#include <cstdio>

QList<ListWord> readShippedLists()
{
    QList<ListWord> words;
    // The path is fixed at compile time from VINDREL_SOURCE_DIR, so the benchmarks read the list
    // file in the source tree rather than any installed copy.
    QFile file(QStringLiteral(VINDREL_SOURCE_DIR "/tools/lists.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
        return words;
    }
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        // readLine keeps the line end; chopping it keeps the newline out of the fourth field.
        if (line.endsWith(u'\n'))
            line.chop(1);
        if (line.startsWith(u'#') || line.isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        // Lines with fewer than four tab-separated fields are skipped without a remark, and any
        // fields past the fourth are ignored; a second field that is not a number gives groep 0.
        if (fields.size() < 4)
            continue;
        words.append(ListWord {fields[0], fields[1].toInt(), fields[2], fields[3]});
    }
    return words;
}

QList<FileLine> readExerciseFile(const QString &path)
{
    QList<FileLine> lines;
    platform::TextFileReader reader;
    // Unlike readShippedLists, a file that cannot be opened gives an empty list with no remark.
    if (!reader.open(path, ExerciseFile::LargestFileBytes))
        return lines;
    // The number counts every line read, including those that hold no exercise, so FileLine::line
    // matches the line in the file.
    for (int number = 1; !reader.atEnd(); ++number) {
        const std::optional<ExerciseLine> exercise = parseExerciseLine(reader.readLine().value_or(QString()));
        if (exercise)
            lines.append(FileLine {number, exercise->word, exercise->spellingPoint});
    }
    return lines;
}
