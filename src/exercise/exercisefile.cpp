// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/exercisefile.h"

#include "platform/textfilereader.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

QString ExerciseFile::pathFor(Difficulty difficulty, const QString &startFolder)
{
    return QDir(startFolder)
        .filePath(difficulty == Difficulty::Easy ? QStringLiteral("Data/vindrel.txt") : QStringLiteral("Data/vindrel2.txt"));
}

QString ExerciseFile::difficultyName(Difficulty difficulty)
{
    return difficulty == Difficulty::Easy ? QStringLiteral("gemakkelijk") : QStringLiteral("moeilijk");
}

int ExerciseFile::lineAfter(int line)
{
    return line + LineStep > LastLine ? 1 : line + LineStep;
}

void ExerciseFile::start(const QString &path, double uniformValue)
{
    m_path = path;
    m_startLine = std::clamp(static_cast<int>(std::floor(uniformValue * LastLine + 1)), 1, LastLine);
    m_lineCounter = m_startLine;
    m_reportedLines.clear();
}

ExerciseFile::Loaded ExerciseFile::loadNext()
{
    // The counter moves on before reading, so the first line read is the one after the start line,
    // and a failed read still moves on.
    m_lineCounter = lineAfter(m_lineCounter);
    m_lineToRead = m_lineCounter;
    const int lineNumber = m_lineToRead;
    const QString shownPath = QDir::toNativeSeparators(m_path);

    platform::TextFileReader reader;
    // A missing or unopenable file sets the third field, fileUnreadable; later problems concern
    // one line only.
    if (!QFileInfo::exists(m_path))
        return {std::nullopt, QStringLiteral("Het oefenbestand \"%1\" ontbreekt of kan niet gelezen worden.").arg(shownPath), true};
    if (!reader.open(m_path, LargestFileBytes))
        return {std::nullopt, QStringLiteral("Het oefenbestand \"%1\" %2.").arg(shownPath, reader.problem()), true};

    // Skips the lines before the wanted one; a file too short leaves readLine with nothing.
    for (int toSkip = m_lineToRead; toSkip > 1; --toSkip)
        reader.skipLine();
    const std::optional<QString> line = reader.readLine();
    reader.close();

    if (!line)
        return {std::nullopt, QStringLiteral("Het oefenbestand \"%1\" is te kort: regel %2 ontbreekt.").arg(shownPath).arg(lineNumber)};

    std::optional<ExerciseLine> exercise = parseExerciseLine(*line);
    if (!exercise)
        return {std::nullopt, QStringLiteral("Regel %2 van het oefenbestand \"%1\" heeft geen zeven velden, gescheiden door \"|\".")
                                  .arg(shownPath)
                                  .arg(lineNumber)};
    if (!exercise->rightChoiceNumber())
        return {std::nullopt, QStringLiteral("Regel %2 van het oefenbestand \"%1\": het nummer van het juiste antwoord is \"%3\", "
                                             "maar moet 1, 2 of 3 zijn.")
                                  .arg(shownPath)
                                  .arg(lineNumber)
                                  .arg(exercise->rightChoice)};
    return {exercise, QString()};
}

ExerciseFile::Loaded ExerciseFile::loadNextPassingOverBadLines()
{
    Loaded loaded = loadNext();
    // When the file cannot be read, trying other lines cannot help.
    if (loaded.exercise || loaded.fileUnreadable)
        return loaded;

    const QString firstProblem = loaded.problem;
    // m_reportedLines is emptied by start, so each bad line's problem is reported once per run of
    // the file.
    const bool reportedBefore = m_reportedLines.contains(m_lineToRead);
    m_reportedLines.insert(m_lineToRead);
    // The sequence comes round again within LastLine steps, so by then every
    // line it can reach has been tried.
    for (int tried = 1; !loaded.exercise && !loaded.fileUnreadable && tried < LastLine; ++tried)
        loaded = loadNext();
    if (loaded.exercise)
        loaded.problem = reportedBefore ? QString() : firstProblem;
    else if (!loaded.fileUnreadable)
        loaded.problem = firstProblem;
    return loaded;
}
