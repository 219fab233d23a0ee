// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Installation;
}

// The word lists a series may play instead of the two exercise files: those
// that come with the program (its Woordenlijsten folder) and those a
// grown-up made (the user's word-list folder), read afresh each time the
// settings open, so a list saved a minute ago is there.
namespace wordlistshelf {

struct Entry
{
    QString path;
    QString name; // as the settings show it and the answer log writes it
    // Why the list cannot be chosen, in one sentence that names it: the
    // checker finds an error in it. Empty when it can.
    QString problem;
};

// The folder of the lists that come with the program.
QString shippedFolder(const platform::Installation &installation);

// The lists of one folder, by name; a folder that does not exist has none.
// Pictures are looked for beside each list and in applicationFolder.
QList<Entry> listsIn(const QString &folder, const QString &applicationFolder);

// The folders whose lists the settings offer: the program's, then the
// grown-up's own.
QStringList folders(const platform::Installation &installation);

// The program's lists, then the grown-up's own.
QList<Entry> allLists(const platform::Installation &installation);

// Why practice "op maat" cannot be chosen with these lists, in one sentence:
// it draws from the lists that can serve, and there is none. Empty when it can.
QString tailoredProblem(const QList<Entry> &lists);
// The paths of the lists that can be chosen, which practice "op maat" draws from.
QStringList servingLists(const QList<Entry> &lists);

} // namespace wordlistshelf
