// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "scores/lockedfile.h"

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
    // exercise files, a word list's name for a list, "op maat" for practice
    // drawn from all lists.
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
// two copies of the program, a crash, a full disk or a deletion lose no
// answer and never leave half a line among the others. Lines may end in LF,
// CR LF or a lone CR, as a spreadsheet may have saved the file; new lines
// take the file's own line end. The answers are private: the file is
// readable by its owner only, and so is its folder.
class AnswerLog
{
public:
    // Voortgang reads at most the newest this many bytes, some 400,000
    // answers: years of a whole class. Time and memory stay bounded however
    // large the file has grown.
    static constexpr qint64 LargestReadBytes = 32 * 1024 * 1024;
    // A deletion rewrites the whole file, up to this size.
    static constexpr qint64 LargestRewriteBytes = 256 * 1024 * 1024;

    explicit AnswerLog(const QString &path);

    QString path() const { return m_path; }
    QString lockPath() const;

    // Adds the answer at the end, creating the file (and its folder) with its
    // header line when there is none. A last line that a killed writer left
    // half-written is cut off first; a last answer that lacks only its line
    // end gets one. False when it could not be written; failure, when given,
    // then says why. The lock is waited for as long as lockWait.
    bool append(const AnswerRecord &answer, FileFailure *failure = nullptr, int lockWait = LockWaitMilliseconds) const;

    // What could be read of the file.
    struct Contents
    {
        QList<AnswerRecord> answers; // oldest first
        FileFailure failure;         // why the file could not be read at all
        bool onlyTheNewest = false;  // the file is larger than LargestReadBytes: only its end was read
    };
    // Every complete answer in the file (at most its newest LargestReadBytes);
    // lines that cannot be read (a last line that a killed writer left
    // half-written) are skipped. A missing file holds no answers.
    Contents readContents() const;
    QList<AnswerRecord> read() const { return readContents().answers; }

    // Removes every answer of the child called name and nothing else. False,
    // with the file as it was, when it could not be done; failure, when given,
    // then says why.
    bool removeName(const QString &name, FileFailure *failure = nullptr) const;

private:
    QString m_path;
};

// The first line of the file, naming the fields.
QByteArray answerLogHeader();
// One answer as a line of the file, line end (LF) included. Line breaks in a
// field become spaces: a line is an answer, which keeps a torn line easy to
// spot. A field that a spreadsheet would take for a formula (it starts with
// =, +, - or @) starts with an apostrophe, which reading takes off again.
QByteArray formatAnswerLine(const AnswerRecord &answer);
// One line of the file without its line end (a CR before it may stay); nothing when it is not an answer.
std::optional<AnswerRecord> parseAnswerLine(QByteArrayView line);
// All answers of a file's bytes, with lines ended by LF, CR LF or a lone CR;
// a last line without a line end counts when it holds a whole answer.
QList<AnswerRecord> parseAnswerLog(QByteArrayView bytes);
