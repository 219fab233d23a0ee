// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

// One answer as the log keeps it: who answered which exercise when, what was
// chosen and how it was judged.
struct AnswerRecord
{
    enum class Outcome { Right, Wrong, TimeUp };
    // With the countdown on, an exercise not answered within this time is TimeUp.
    static constexpr int TimeLimitSeconds = 10;

    QDate date;
    QTime time;
    QString name;
    // What the child practised: "gemakkelijk" or "moeilijk" for the two
    // exercise files, a word list's name for a list.
    QString level;
    QString word;
    QString spellingPoint; // empty for an exercise line that names none
    QString chosen;        // the letter group chosen; empty when none was
    Outcome outcome = Outcome::Wrong;
    double seconds = 0;    // from the exercise appearing to its judgement

    bool right() const { return outcome == Outcome::Right; }
    friend bool operator==(const AnswerRecord &, const AnswerRecord &) = default;
};

// The log of every answer given on this computer, for the grown-ups' progress
// window: UTF-8 comma-separated values with a header line, quoted where a
// field holds a comma or a quote, one answer a line. Appends hold the same
// lock as a deletion, and a deletion replaces the file in one step, so that
// two copies of the program, a crash or a deletion lose no answer and never
// leave half a line among the others.
class AnswerLog
{
public:
    explicit AnswerLog(const QString &path);

    QString path() const { return m_path; }
    QString lockPath() const;

    // Adds the answer at the end, creating the file (and its folder) with its
    // header line when there is none. False when it could not be written.
    bool append(const AnswerRecord &answer) const;

    // Every complete answer in the file, oldest first; lines that cannot be
    // read (a last line that a killed writer left half-written) are skipped.
    QList<AnswerRecord> read() const;

    // Removes every answer of the child called name and nothing else.
    bool removeName(const QString &name) const;

private:
    QString m_path;
};

// The first line of the file, naming the fields.
QByteArray answerLogHeader();
// One answer as a line of the file, line end included. Line breaks in a field
// become spaces: a line is an answer, which keeps a torn line easy to spot.
QByteArray formatAnswerLine(const AnswerRecord &answer);
// One line of the file without its line end (a CR before it may stay); nothing when it is not an answer.
std::optional<AnswerRecord> parseAnswerLine(QByteArrayView line);
// All answers of a file's bytes; only lines ended by a line end count.
QList<AnswerRecord> parseAnswerLog(QByteArrayView bytes);
