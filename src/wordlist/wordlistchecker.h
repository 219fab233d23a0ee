// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A text's width on the main window at a size in points, in pixels of the
// design's 96 dots per inch, whatever the screen it is measured on.
int designWidth(const QString &text, qreal points);

// One thing the checker found in a word list, in Dutch for the teacher or
// parent who wrote it.
struct Finding
{
    enum class Severity { Error, Advice, Information };

    int line = 0; // 0 when it is about the file as a whole
    Severity severity = Severity::Error;
    QString problem;
    QString action; // what to do about it

    // "fout", "advies" or "ter informatie".
    QString severityName() const;

    bool operator==(const Finding &) const = default;
};

// What the checker found in one file.
struct CheckedFile
{
    QString file;         // as the user named it
    bool readable = true; // false: the file could not be read at all
    QList<Finding> findings;
    // Not yet Windows-1252 with CR LF like the program's own files, and
    // nothing in it keeps rewriteAsWindows1252() from making it so.
    bool convertible = false;

    // One line per finding: the file, the line number, the problem and what to do.
    QStringList reportLines() const;
    // Whether the file can be used, and how many errors, pieces of advice and
    // notes it has, in Dutch.
    QString verdict() const;
    // The verdict after the file's name.
    QString summary() const;
};

// The report of several files: every finding's line, then each file's summary.
QString reportText(const QList<CheckedFile> &files);
// 0 when every file is fully usable, 1 when something must be fixed, 2 when a
// file cannot be read.
int exitStatus(const QList<CheckedFile> &files);

// Tells line by line what would go wrong when the program used a word list
// that a teacher or parent made: it reads the file as the program reads an
// exercise file, looks for the pictures where the program looks, and measures
// the words against their places on the main window in the program's fonts.
// Measuring needs a QGuiApplication, no window.
class WordListChecker
{
public:
    // What a file is checked as. The two exercise files of "gemakkelijk" and
    // "moeilijk" keep their own rules: 75 lines, of which lines 2 and 3 are
    // never shown, and every picture in the application folder. Any other
    // file is a word list: 1 to 1000 exercises, comments on top, its
    // pictures beside it or among the program's own, and a card for none.
    enum class Kind { ExerciseFile, WordList };
    // The checker's window offers the rewrite under this name; the report
    // points there.
    static const QString ConvertButton;
    // By the file's name: vindrel.txt and vindrel2.txt are exercise files.
    static Kind kindOf(const QString &path);

    // Pictures are looked for in applicationFolder (and beside a list), as
    // the program does. choosableFolders: the folders whose lists the
    // settings offer, the user's own last; when given, a list elsewhere is
    // told so.
    explicit WordListChecker(const QString &applicationFolder, const QStringList &choosableFolders = {});

    CheckedFile check(const QString &path) const;
    // A list not yet saved: contents as they would be written to path.
    CheckedFile check(const QString &path, const QByteArray &contents) const;
    QList<CheckedFile> check(const QStringList &paths) const;

private:
    QString m_applicationFolder;
    QStringList m_choosableFolders;
};
