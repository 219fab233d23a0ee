// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/wordlistshelf.h"

#include "exercise/exerciselist.h"
#include "platform/installation.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

namespace wordlistshelf {

QString shippedFolder(const platform::Installation &installation)
{
    return installation.applicationFile(QStringLiteral("Woordenlijsten"));
}

// Every readable file with the list suffix is listed, including files that cannot be read as a
// list. Those keep their path and name, and carry a Dutch sentence with the reason in problem.
QList<Entry> listsIn(const QString &folder)
{
    QList<Entry> lists;
    const QDir dir(folder);
    for (const QString &file : dir.entryList({QLatin1Char('*') + exerciselist::FileSuffix}, QDir::Files | QDir::Readable)) {
        const ExerciseList::Read read = ExerciseList::read(dir.filePath(file));
        Entry entry{dir.filePath(file), read.name, QString()};
        if (!read.list)
            entry.problem = QStringLiteral("De lijst \"%1\" kan niet gekozen worden: %2").arg(read.name, read.problem);
        lists.append(entry);
    }
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric, case-insensitive collation puts "lijst 2" before "Lijst 10". The stable sort keeps
    // directory order for names that compare equal.
    std::stable_sort(lists.begin(), lists.end(), [&collator](const Entry &a, const Entry &b) { return collator.compare(a.name, b.name) < 0; });
    return lists;
}

QList<Entry> allLists(const platform::Installation &installation)
{
    // Each folder is sorted on its own, so the shipped lists always come before the installation's
    // own word lists rather than being merged with them.
    return listsIn(shippedFolder(installation)) + listsIn(installation.wordListFolder());
}

QString tailoredProblem(const QList<Entry> &lists)
{
    // One usable list is enough for the message to be empty; an empty list set gives the message.
    const bool anyServes = std::any_of(lists.begin(), lists.end(), [](const Entry &list) { return list.problem.isEmpty(); });
    return anyServes ? QString()
                     : QStringLiteral("Oefenen \"%1\" kan pas gekozen worden als er een woordenlijst is die gekozen kan worden.")
                           .arg(TailoredName);
}

} // namespace wordlistshelf
