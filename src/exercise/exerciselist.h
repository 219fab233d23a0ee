// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/exerciseline.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A word list: one that comes with the program or one a grown-up made. Its
// exercise lines are those of an exercise file (Windows-1252 with CR LF, and
// UTF-8 is read too), from 1 to MostExercises of them, and a series shows
// every one. Comment lines starting with "#" may stand above them; two say
// what the list is:
//
//     # titel: Dieren op de boerderij
//     # groep: 4
//
// Blank lines and comments further down are passed over. The two exercise
// files of the design are no lists: they keep their own rules.
namespace exerciselist {

inline constexpr int MostExercises = 1000;
inline const QString FileSuffix = QStringLiteral(".txt");

// What the comments above the first exercise say.
struct Header
{
    QString title;     // after "# titel:", trimmed; empty when there is none
    QString groepText; // after "# groep:", trimmed; empty when there is none
    int groep = 0;     // groepText as 3 to 6; 0 for none or anything else

    static constexpr int LowestGroep = 3;
    static constexpr int HighestGroep = 6;
};

// Whether a list's line holds no exercise: blank, or a comment.
bool isRemark(const QString &line);
bool isComment(const QString &line);
// The header of a list's lines: the comments before its first exercise.
Header readHeader(const QStringList &lines);
// The comment lines that say the header, as a list begins with them.
QStringList headerLines(const QString &title, int groep);

// The name a list is shown and logged by: its title, or else its file name
// without ".txt".
QString nameOf(const QString &path, const QString &title);

// Where the picture that field 0 of a list's exercise names lies: its pieces
// (a plain file name such as "kat.png", or pieces written the Windows way,
// "\Beeld\maan.gif") beside the list first, then in the application folder,
// where the program's own pictures are. Empty when the field is empty or
// neither folder has the file.
QString findPicture(const QString &field, const QString &listFolder, const QString &applicationFolder);

} // namespace exerciselist

// A word list read whole, as a series plays it.
class ExerciseList
{
public:
    struct Entry
    {
        int line = 0; // in the file, from 1
        ExerciseLine exercise;
    };

    struct Read;

    // Reads the list at path. A list that cannot serve a series gives a
    // problem instead: a file that cannot be read, no exercise or more than
    // MostExercises of them, or a line that holds no exercise.
    static Read read(const QString &path);
    // The same from the lines of the file at path.
    static Read fromLines(const QString &path, const QStringList &lines);

    QString path() const { return m_path; }
    QString folder() const;
    QString name() const { return exerciselist::nameOf(m_path, m_header.title); }
    const exerciselist::Header &header() const { return m_header; }
    const QList<Entry> &exercises() const { return m_exercises; }

private:
    QString m_path;
    exerciselist::Header m_header;
    QList<Entry> m_exercises;
};

struct ExerciseList::Read
{
    std::optional<ExerciseList> list;
    QString name;    // the list's name, also when it cannot serve
    QString problem; // why there is no list, in Dutch for a grown-up; empty when there is one
};

// The order in which a series goes through a list: from a random exercise,
// one after the other, back to the first after the last. A list shorter than
// the series comes round again.
class ListOrder
{
public:
    // count exercises; the start is drawn from a uniform value in [0, 1).
    void start(int count, double uniformValue);
    // The index of the next exercise to show.
    int next();
    int startIndex() const { return m_start; }

private:
    int m_count = 0;
    int m_start = 0;
    int m_next = 0;
};
