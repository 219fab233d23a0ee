// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/exerciseline.h"

#include <QSet>
#include <QString>

// The exercises of one series: which file, which start line, and which line
// each further exercise reads. Every exercise opens the file anew and reads
// from the top, so nothing stays open between exercises.
class ExerciseFile
{
public:
    static constexpr int LastLine = 75;
    static constexpr int LineStep = 3;
    // Seventy-five lines take a few kilobytes; a file far larger is no
    // exercise file, and is not read into memory.
    static constexpr qint64 LargestFileBytes = 1024 * 1024;

    enum class Difficulty { Easy, Hard };
    // "gemakkelijk" or "moeilijk", as the settings panel and the answer log
    // call them.
    static QString difficultyName(Difficulty difficulty);

    // The folder the program was started in, followed by "\Data\vindrel.txt" or
    // "\Data\vindrel2.txt".
    static QString pathFor(Difficulty difficulty, const QString &startFolder);

    // The line a series reads after line: three on, and past the last line
    // back at line 1.
    static int lineAfter(int line);

    // Fixes the file for the series and draws the start line from a uniform
    // value in [0, 1).
    void start(const QString &path, double uniformValue);

    struct Loaded
    {
        std::optional<ExerciseLine> exercise;
        QString problem; // a Dutch sentence naming the file and the line when exercise is empty
        bool fileUnreadable = false; // the file itself could not be opened
    };

    // Moves on three lines (back to line 1 past the last line) and reads that
    // line. A line that cannot serve as an exercise gives a problem instead.
    Loaded loadNext();

    // The exercise after the first of a series: as loadNext, but a line that
    // cannot serve is passed over for the next line of the sequence, so that
    // one bad line costs the child one exercise, not the series. The problem
    // names the first line passed over, once a series however often the
    // sequence comes back to it; the exercise is empty only when the file
    // cannot be read or no line of the sequence can serve.
    Loaded loadNextPassingOverBadLines();

    QString path() const { return m_path; }
    int startLine() const { return m_startLine; }
    int lineCounter() const { return m_lineCounter; }
    int lineToRead() const { return m_lineToRead; }

private:
    QString m_path;
    int m_startLine = 1;
    qint32 m_lineCounter = 1;
    qint32 m_lineToRead = 1;
    QSet<int> m_reportedLines;
};
