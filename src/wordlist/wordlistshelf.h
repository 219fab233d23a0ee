// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Installation;
}

// The word lists a series may play instead of the two exercise files: those
// that come with the program (its Woordenlijsten folder) and those a
// grown-up made (the user's word-list folder), looked for afresh each time
// the settings open, so a list saved a minute ago is there.
namespace wordlistshelf {

struct Entry
{
    QString path;
    QString name; // as the settings show it and the answer log writes it
    // Why the list cannot be chosen, in one sentence that names it: the
    // checker finds an error in it. Empty when it can.
    QString problem;

    bool operator==(const Entry &) const = default;
};

// The folder of the lists that come with the program.
QString shippedFolder(const platform::Installation &installation);

// The folders whose lists the settings offer: the program's, then the
// grown-up's own.
QStringList folders(const platform::Installation &installation);

// The lists on the shelf with what the checker says of each. Checking a
// list measures its words and opens its pictures, which takes long enough
// to hold up the settings; so the verdict on a list is kept, and made
// again only when the list's text differs or a picture it shows was added,
// removed or changed. A list is read each time all the same: it is small,
// and its own text says which pictures count.
class Shelf
{
public:
    // The lists of one folder, by name; a folder that does not exist has
    // none. Pictures are looked for beside each list and in applicationFolder.
    QList<Entry> listsIn(const QString &folder, const QString &applicationFolder);
    // The program's lists, then the grown-up's own.
    QList<Entry> allLists(const platform::Installation &installation);

private:
    // A picture file as it was when the verdict was made: its place, or
    // none when no file answers the name, and its size and time.
    struct PictureState
    {
        QString found;
        qint64 size = -1;
        QDateTime modified;

        bool operator==(const PictureState &) const = default;
    };
    struct Verdict
    {
        QByteArray bytes;
        QString applicationFolder;
        QList<PictureState> pictures;
        QDateTime madeAt;
        Entry entry;
    };

    static QList<PictureState> picturesOf(const QString &path, const QByteArray &bytes, const QString &applicationFolder);
    bool stillHolds(const Verdict &verdict, const QByteArray &bytes, const QString &applicationFolder,
                    const QList<PictureState> &pictures) const;

    QHash<QString, Verdict> m_verdicts; // by the list's path
};

// Why practice "op maat" cannot be chosen with these lists, in one sentence:
// it draws from the lists that can serve, and there is none. Empty when it can.
QString tailoredProblem(const QList<Entry> &lists);
// The paths of the lists that can be chosen, which practice "op maat" draws from.
QStringList servingLists(const QList<Entry> &lists);

} // namespace wordlistshelf
