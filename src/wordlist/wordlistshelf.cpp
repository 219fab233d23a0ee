// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/wordlistshelf.h"

#include "exercise/exerciselist.h"
#include "exercise/series.h"
#include "platform/installation.h"
#include "wordlist/wordlistchecker.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

namespace wordlistshelf {

QString shippedFolder(const platform::Installation &installation)
{
    // The Woordenlijsten folder as the installation resolves it.
    return installation.applicationFile(QStringLiteral("Woordenlijsten"));
}

namespace {

// Why a list cannot be chosen, in one sentence: the checker's first error,
// and how many there are.
QString problemOf(const QString &name, const CheckedFile &checked, const QString &unreadable)
{
    // A copy with only the errors kept. Advice and notes never keep a list from being chosen.
    QList<Finding> errors = checked.findings;
    errors.removeIf([](const Finding &finding) { return finding.severity != Finding::Severity::Error; });
    // Without checker errors, the reason ExerciseList::read gave decides; when that is empty too,
    // the list can be chosen.
    if (errors.isEmpty())
        return unreadable.isEmpty() ? QString() : QStringLiteral("De lijst \"%1\" kan niet gekozen worden: %2").arg(name, unreadable);
    // A line's error says more than what follows from it for the whole list.
    const auto onALine = std::find_if(errors.cbegin(), errors.cend(), [](const Finding &finding) { return finding.line > 0; });
    const Finding &first = onALine != errors.cend() ? *onALine : errors.first();
    const QString where = first.line > 0 ? QStringLiteral("regel %1: ").arg(first.line) : QString();
    // The count includes the error shown. Three errors give " (3 fouten; \"Woordenlijst
    // controleren\" noemt ze alle)".
    const QString more = errors.size() > 1 ? QStringLiteral(" (%1 fouten; \"Woordenlijst controleren\" noemt ze alle)").arg(errors.size())
                                           : QString();
    QString problem = first.problem;
    // The problem's own full stop is dropped, because the sentence ends after the count.
    if (problem.endsWith(QLatin1Char('.')))
        problem.chop(1);
    return QStringLiteral("De lijst \"%1\" kan niet gekozen worden, %2%3%4.").arg(name, where, problem, more);
}

} // namespace

QList<Entry> listsIn(const QString &folder, const QString &applicationFolder)
{
    QList<Entry> lists;
    const QDir dir(folder);
    // Built without choosable folders, so the checker does not remark on where the list lies.
    const WordListChecker checker(applicationFolder);
    // Only readable files with the exercise-list suffix are taken; subfolders are skipped.
    for (const QString &file : dir.entryList({QLatin1Char('*') + exerciselist::FileSuffix}, QDir::Files | QDir::Readable)) {
        const QString path = dir.filePath(file);
        const ExerciseList::Read read = ExerciseList::read(path);
        lists.append({path, read.name, problemOf(read.name, checker.check(path), read.problem)});
    }
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric and case-blind, so "Lijst 2" comes before "lijst 10". The stable sort keeps the
    // folder's own order for equal names.
    std::stable_sort(lists.begin(), lists.end(), [&collator](const Entry &a, const Entry &b) { return collator.compare(a.name, b.name) < 0; });
    return lists;
}

QStringList folders(const platform::Installation &installation)
{
    // This order decides the order in allLists.
    return {shippedFolder(installation), installation.wordListFolder()};
}

QList<Entry> allLists(const platform::Installation &installation)
{
    QList<Entry> lists;
    for (const QString &folder : folders(installation))
        lists += listsIn(folder, installation.applicationFolder());
    return lists;
}

QString tailoredProblem(const QList<Entry> &lists)
{
    // A list serves when it has no problem.
    const bool anyServes = std::any_of(lists.begin(), lists.end(), [](const Entry &list) { return list.problem.isEmpty(); });
    return anyServes ? QString()
                     : QStringLiteral("Oefenen \"%1\" kan pas gekozen worden als er een woordenlijst is die gekozen kan worden.")
                           .arg(SeriesSettings::TailoredName);
}

QStringList servingLists(const QList<Entry> &lists)
{
    QStringList paths;
    for (const Entry &list : lists) {
        // The same test as in tailoredProblem, so the two always agree.
        if (list.problem.isEmpty())
            paths.append(list.path);
    }
    return paths;
}

} // namespace wordlistshelf
