// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "platform/installation.h"
#include "wordlist/listmaker.h"
#include "wordlist/wordlistchecker.h"

#include <QHash>
#include <QObject>
#include <QStringList>

namespace wordlist {

// The side, in pixels, of the square an own picture is kept in: that of the
// program's own pictures, which stay sharp in the exercise's box up to a
// game maximised on a large screen.
constexpr int OwnPictureSide = 300;

// A word list a grown-up is making from plain words in the window "Woordenlijst
// maken": the words, the exercise proposed for each, what the grown-up changed
// of it, the picture of each word and what the checker says of the list as it
// would be saved. Every change says so once through changed().
class ListDraft : public QObject
{
    Q_OBJECT
public:
    explicit ListDraft(const platform::Installation &installation, QObject *parent = nullptr);
    // Own pictures copied for a list that was never saved are taken away again.
    ~ListDraft() override;

    // The words, one per line; blank lines and "#" lines are passed over. A
    // word keeps the changes made to it while it stays in the text.
    void setText(const QString &text);
    void setName(const QString &name);
    QString name() const { return m_list.name; }
    // Where the list is saved.
    QString path() const { return m_list.path; }

    qsizetype wordCount() const { return m_list.proposals.size(); }
    const WordProposal &word(qsizetype index) const { return m_list.proposals.at(index); }
    int exerciseCount() const { return m_list.exerciseCount(); }

    // The spelling points found in the word, each as "aa/a: m..n", and which
    // of them the exercise is on (-1 for a word without an exercise).
    QStringList pointChoices(qsizetype index) const;
    qsizetype chosenPoint(qsizetype index) const;
    // The exercise on another of the word's points, its right group staying
    // in its place.
    void choosePoint(qsizetype index, qsizetype choice);
    // Other wrong groups, in the order they stand; an empty text when they
    // are taken, else why not, in Dutch.
    QString setWrongGroups(qsizetype index, const QString &first, const QString &second);
    void setRightPosition(qsizetype index, int position);

    // The exercise's picture as the list writes it ("\Beeld\kat.gif",
    // "kat.png"), empty for none, and the file it is.
    QString picture(qsizetype index) const { return m_list.pictures.value(index); }
    QString pictureFile(qsizetype index) const;
    // The program's own picture of the word; empty when it has none.
    QString shippedPicture(qsizetype index) const;
    void useShippedPicture(qsizetype index);
    void useNoPicture(qsizetype index);
    // Copies a picture file into the user's word-list folder, scaled down to
    // at most OwnPictureSide on a transparent square and kept as PNG, under
    // a name no other file has. An empty text when done, else why not, in Dutch.
    QString useOwnPicture(qsizetype index, const QString &file);

    // What the checker says of the list as it would be saved.
    const CheckedFile &checked() const { return m_checked; }
    // The word a finding is about; empty for one about the whole list.
    QString wordOf(const Finding &finding) const;
    // Why the list cannot be saved now, in Dutch; empty when it can.
    QString whyNotSavable() const;
    // Whether a list of this name is saved already.
    bool exists() const;
    // Saves the list (see saveList); an empty text when saved, else why not.
    QString save(ExistingList existing);
    // Whether there are words whose list, as it stands, was not saved: what
    // closing the window would lose.
    bool hasUnsavedWork() const;

Q_SIGNALS:
    void changed();

private:
    // What the grown-up changed of a word's exercise, kept by the word.
    struct Change
    {
        std::optional<ExerciseProposal> proposal;
        std::optional<QString> picture;
    };

    void rebuild();
    void update();
    void changeProposal(qsizetype index, const ExerciseProposal &proposal);
    void changePicture(qsizetype index, const QString &picture);
    // Removes the pictures this draft copied but those in kept.
    void removeCopies(const QStringList &kept);

    platform::Installation m_installation;
    WordListChecker m_checker;
    QStringList m_words;
    MadeList m_list;
    QHash<QString, Change> m_changes;
    // The pictures this draft copied that no saved list holds yet.
    QStringList m_copies;
    CheckedFile m_checked;
    QByteArray m_savedContents; // of the list as it was last saved
};

} // namespace wordlist
