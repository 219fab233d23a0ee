// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/wordlistshelf.h"

#include "exercise/exercisefile.h"
#include "exercise/exerciselist.h"
#include "exercise/series.h"
#include "platform/codepage.h"
#include "platform/installation.h"
#include "platform/regularfile.h"
#include "wordlist/wordlistchecker.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace wordlistshelf {

QString shippedFolder(const platform::Installation &installation)
{
    return installation.applicationFile(QStringLiteral("Woordenlijsten"));
}

namespace {

// Why a list cannot be chosen, in one sentence: the checker's first error,
// and how many there are.
QString problemOf(const QString &name, const CheckedFile &checked, const QString &unreadable)
{
    QList<Finding> errors = checked.findings;
    errors.removeIf([](const Finding &finding) { return finding.severity != Finding::Severity::Error; });
    if (errors.isEmpty())
        return unreadable.isEmpty() ? QString() : QStringLiteral("De lijst \"%1\" kan niet gekozen worden: %2").arg(name, unreadable);
    // A line's error says more than what follows from it for the whole list.
    const auto onALine = std::find_if(errors.cbegin(), errors.cend(), [](const Finding &finding) { return finding.line > 0; });
    const Finding &first = onALine != errors.cend() ? *onALine : errors.first();
    const QString where = first.line > 0 ? QStringLiteral("regel %1: ").arg(first.line) : QString();
    const QString more = errors.size() > 1 ? QStringLiteral(" (%1 fouten; \"Woordenlijst controleren\" noemt ze alle)").arg(errors.size())
                                           : QString();
    QString problem = first.problem;
    if (problem.endsWith(QLatin1Char('.')))
        problem.chop(1);
    return QStringLiteral("De lijst \"%1\" kan niet gekozen worden, %2%3%4.").arg(name, where, problem, more);
}

} // namespace

// A file whose time lies this close to the moment it was looked at may
// change again within the same tick of the file system's clock, keeping
// its time (and perhaps its size): its verdict is not trusted.
constexpr qint64 FileClockTickMs = 2000;

QList<Shelf::PictureState> Shelf::picturesOf(const QString &path, const QByteArray &bytes, const QString &applicationFolder)
{
    // Every first field counts, also of a line that holds no exercise: the
    // checker may look at its picture all the same.
    const bool exerciseFile = WordListChecker::kindOf(path) == WordListChecker::Kind::ExerciseFile;
    const QString listFolder = QFileInfo(path).absolutePath();
    QList<PictureState> pictures;
    for (const QString &line : platform::splitLines(platform::decodeText(bytes))) {
        if (exerciselist::isRemark(line))
            continue;
        const QString field = line.section(QLatin1Char('|'), 0, 0);
        const QString found = exerciseFile ? platform::localPath(applicationFolder, field)
                                           : exerciselist::findPicture(field, listFolder, applicationFolder);
        const QFileInfo info(found);
        pictures.append(info.isFile() ? PictureState {found, info.size(), info.lastModified()}
                                      : PictureState {found, -1, QDateTime()});
    }
    return pictures;
}

bool Shelf::stillHolds(const Verdict &verdict, const QByteArray &bytes, const QString &applicationFolder,
                       const QList<PictureState> &pictures) const
{
    if (verdict.bytes != bytes || verdict.applicationFolder != applicationFolder || verdict.pictures != pictures)
        return false;
    // The file system's times, so the system's clock, not the program's.
    const QDateTime trustedBefore = verdict.madeAt.addMSecs(-FileClockTickMs);
    return std::all_of(pictures.begin(), pictures.end(), [&](const PictureState &picture) {
        return !picture.modified.isValid() || picture.modified < trustedBefore;
    });
}

QList<Entry> Shelf::listsIn(const QString &folder, const QString &applicationFolder)
{
    QList<Entry> lists;
    const QDir dir(folder);
    const WordListChecker checker(applicationFolder);
    for (const QString &file : dir.entryList({QLatin1Char('*') + exerciselist::FileSuffix}, QDir::Files | QDir::Readable)) {
        const QString path = dir.filePath(file);
        const platform::FileContent content = platform::readRegularFile(path, ExerciseFile::LargestFileBytes);
        if (!content.isRead()) {
            // Nothing to keep: the checker says why it cannot be read.
            m_verdicts.remove(path);
            const ExerciseList::Read read = ExerciseList::read(path);
            lists.append({path, read.name, problemOf(read.name, checker.check(path), read.problem)});
            continue;
        }
        const QList<PictureState> pictures = picturesOf(path, content.bytes, applicationFolder);
        const auto kept = m_verdicts.constFind(path);
        if (kept != m_verdicts.cend() && stillHolds(*kept, content.bytes, applicationFolder, pictures)) {
            lists.append(kept->entry);
            continue;
        }
        const QDateTime madeAt = QDateTime::currentDateTimeUtc();
        const ExerciseList::Read read = ExerciseList::read(path);
        const Entry entry {path, read.name, problemOf(read.name, checker.check(path, content.bytes), read.problem)};
        m_verdicts.insert(path, {content.bytes, applicationFolder, pictures, madeAt, entry});
        lists.append(entry);
    }
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lists.begin(), lists.end(), [&collator](const Entry &a, const Entry &b) { return collator.compare(a.name, b.name) < 0; });
    return lists;
}

QStringList folders(const platform::Installation &installation)
{
    return {shippedFolder(installation), installation.wordListFolder()};
}

QList<Entry> Shelf::allLists(const platform::Installation &installation)
{
    QList<Entry> lists;
    for (const QString &folder : folders(installation))
        lists += listsIn(folder, installation.applicationFolder());
    return lists;
}

QString tailoredProblem(const QList<Entry> &lists)
{
    const bool anyServes = std::any_of(lists.begin(), lists.end(), [](const Entry &list) { return list.problem.isEmpty(); });
    return anyServes ? QString()
                     : QStringLiteral("Oefenen \"%1\" kan pas gekozen worden als er een woordenlijst is die gekozen kan worden.")
                           .arg(SeriesSettings::TailoredName);
}

QStringList servingLists(const QList<Entry> &lists)
{
    QStringList paths;
    for (const Entry &list : lists) {
        if (list.problem.isEmpty())
            paths.append(list.path);
    }
    return paths;
}

} // namespace wordlistshelf
