// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "wordlist/listproposal.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Installation;
}

namespace wordlist {

// A word list made from plain words, one per line, as `vindrel --maak`
// makes it: each word with a proposal becomes an exercise, with the
// program's picture of that word when there is one; the list is saved in
// the user's word-list folder under its name.
struct MadeList
{
    QString name;
    QString path;                   // where it is, or would be, saved
    QList<WordProposal> proposals;  // one per word, in order
    QStringList pictures;           // per word: the picture field, empty for none
    QStringList lines;              // the list's lines: the header, then one exercise per proposal

    // How many words became an exercise.
    int exerciseCount() const;
    // Makes the lines anew from the name, the proposals and the pictures.
    void updateLines();
};

// The words of a text: one per line, trimmed, blank lines and "#" lines
// passed over.
QStringList wordsOf(const QStringList &lines);

// The program's own picture of a word ("\Beeld\kaas.gif"), by the word's
// name with any of the extensions the program shows; empty when there is none.
QString shippedPicture(const QString &word, const QString &applicationFolder);

// The name a list is saved under as a file in folder: the name with the
// characters a file name cannot hold replaced, and ".txt".
QString listFilePath(const QString &folder, const QString &name);

MadeList makeList(const QStringList &words, const QString &name, const platform::Installation &installation);

// What the terminal shows: one line per word with its exercise or why it
// has none.
QString proposalReport(const MadeList &list);

// What saving does with a list already saved under the same name.
enum class ExistingList { Keep, Replace };

// Writes the list's lines as Windows-1252 with CR LF, the folder made
// first; an existing file is replaced only when asked to, and then at once,
// never torn. An empty text when saved, else why not, in Dutch.
// Why the list cannot be saved under its name without replacing another,
// in Dutch; empty when the name is free.
QString takenName(const MadeList &list);

QString saveList(const MadeList &list, ExistingList existing = ExistingList::Keep);

// The list's lines as saveList writes them.
QByteArray listFileContents(const QStringList &lines);

} // namespace wordlist
