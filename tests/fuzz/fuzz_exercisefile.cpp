// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Exercise files as a series reads them, and each of their lines on its own.

#include "exercise/exercisefile.h"
#include "platform/codepage.h"

#include "fuzzsupport.h"

#include <QStringList>

namespace {

constexpr int ExercisesRead = 25; // more than a series of 20, so the line counter wraps

void checkLine(const QString &line)
{
    const std::optional<ExerciseLine> exercise = parseExerciseLine(line);
    FUZZ_CHECK(exercise.has_value() == (line.count(QLatin1Char('|')) >= 6));
    if (!exercise)
        return;
    // Fields are taken exactly as they stand: joined again they give back
    // the line up to its seventh field.
    const QString joined = QStringList{exercise->picturePath, exercise->word, exercise->gappedWord, exercise->choices[0],
                                       exercise->choices[1], exercise->choices[2], exercise->rightChoice}
                               .join(QLatin1Char('|'));
    FUZZ_CHECK(line.startsWith(joined));
    FUZZ_CHECK(line.size() == joined.size() || line.at(joined.size()) == QLatin1Char('|'));
    if (const std::optional<int> number = exercise->rightChoiceNumber())
        FUZZ_CHECK(exercise->rightChoice == QString::number(*number));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzFolder folder;
    const char *bytes = reinterpret_cast<const char *>(data);

    for (const QString &line : platform::splitLines(platform::fromWindows1252(QByteArray(bytes, qsizetype(size)))))
        checkLine(line);

    ExerciseFile file;
    // The size picks the start line, so that every line gets read by some input.
    file.start(folder.write(QStringLiteral("Data/vindrel.txt"), bytes, size),
               double(size % ExerciseFile::LastLine) / ExerciseFile::LastLine);
    for (int i = 0; i < ExercisesRead; ++i) {
        const ExerciseFile::Loaded loaded = file.loadNext();
        FUZZ_CHECK(file.lineToRead() >= 1 && file.lineToRead() <= ExerciseFile::LastLine);
        FUZZ_CHECK(loaded.exercise.has_value() == loaded.problem.isEmpty());
        if (loaded.exercise)
            FUZZ_CHECK(loaded.exercise->rightChoiceNumber().has_value());
    }
    return 0;
}
