// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/listmaker.h"

#include "exercise/exerciselist.h"
#include "platform/codepage.h"
#include "platform/installation.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace wordlist {

namespace {

// The first extension found wins: with both kaas.gif and kaas.png, kaas.gif is used.
const QStringList PictureExtensions = {QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg")};

QString lineOf(const ExerciseLine &exercise)
{
    // The field order is fixed and "|" separates the fields, which is why withWrongGroups refuses
    // groups that hold "|".
    return QStringList{exercise.picturePath, exercise.word, exercise.gappedWord, exercise.choices[0], exercise.choices[1],
                       exercise.choices[2], exercise.rightChoice, exercise.spellingPoint}
        .join(QLatin1Char('|'));
}

} // namespace

int MadeList::exerciseCount() const
{
    int count = 0;
    for (const WordProposal &entry : proposals)
        count += entry.proposal ? 1 : 0;
    return count;
}

void MadeList::updateLines()
{
    // pictures.value(i) gives an empty field when the pictures list is shorter than the proposals.
    lines = exerciselist::headerLines(name, 0);
    for (qsizetype i = 0; i < proposals.size(); ++i) {
        // Words without a proposal write no line, so exercise lines do not follow word indices;
        // wordOf counts the same way.
        if (const std::optional<ExerciseProposal> &proposal = proposals.at(i).proposal)
            lines.append(lineOf(proposal->toExerciseLine(pictures.value(i))));
    }
}

QStringList wordsOf(const QStringList &lines)
{
    QStringList words;
    for (const QString &line : lines) {
        if (!exerciselist::isRemark(line))
            words.append(line.trimmed());
    }
    return words;
}

QString shippedPicture(const QString &word, const QString &applicationFolder)
{
    const QDir pictures(QDir(applicationFolder).filePath(QStringLiteral("Beeld")));
    for (const QString &extension : PictureExtensions) {
        // The word is lowercased, so "Kaas" finds kaas.gif; the field is written with backslashes
        // on every platform.
        const QString file = word.toLower() + QLatin1Char('.') + extension;
        if (QFileInfo(pictures.filePath(file)).isFile())
            return QStringLiteral("\\Beeld\\") + file;
    }
    return QString();
}

QString listFilePath(const QString &folder, const QString &name)
{
    // Matches slash, backslash, colon, * ? " < > |, and control characters 0 to 31; each becomes
    // "-", so "ja/nee" is saved as "ja-nee".
    static const QRegularExpression NotInAFileName(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    QString file = QString(name).replace(NotInAFileName, QStringLiteral("-")).trimmed();
    // An empty name gives "lijst" and ".x" gives "lijst.x", so the file neither lacks a base name
    // nor starts with a dot.
    if (file.isEmpty() || file.startsWith(QLatin1Char('.')))
        file.prepend(QStringLiteral("lijst"));
    return QDir(folder).filePath(file + exerciselist::FileSuffix);
}

MadeList makeList(const QStringList &words, const QString &name, const platform::Installation &installation)
{
    MadeList list;
    list.name = name;
    list.path = listFilePath(installation.wordListFolder(), name);
    list.proposals = proposeList(words);
    for (const WordProposal &entry : std::as_const(list.proposals))
        list.pictures.append(entry.proposal ? shippedPicture(entry.proposal->word, installation.applicationFolder()) : QString());
    list.updateLines();
    return list;
}

QString proposalReport(const MadeList &list)
{
    QString report = QStringLiteral("Woordenlijst \"%1\": %2 van de %3 woorden %4 een oefening.\n\n")
                         .arg(list.name)
                         .arg(list.exerciseCount())
                         .arg(list.proposals.size())
                         .arg(list.exerciseCount() == 1 ? QStringLiteral("kreeg") : QStringLiteral("kregen"));
    for (qsizetype i = 0; i < list.proposals.size(); ++i) {
        const WordProposal &entry = list.proposals.at(i);
        if (!entry.proposal) {
            report += QStringLiteral("  %1: geen oefening. %2\n").arg(entry.analysis.word, entry.problem());
            continue;
        }
        const ExerciseProposal &proposal = *entry.proposal;
        report += QStringLiteral("  %1: %2, %3 (juist: %4), spellingpunt %5, %6\n")
                      .arg(proposal.word, proposal.gappedWord,
                           QStringList(proposal.groups.begin(), proposal.groups.end()).join(QStringLiteral(" | ")),
                           QString::number(proposal.rightPosition), proposal.label(),
                           list.pictures.at(i).isEmpty() ? QStringLiteral("geen plaatje (een lege kaart)")
                                                         : QStringLiteral("plaatje %1").arg(list.pictures.at(i)));
    }
    return report;
}

QByteArray listFileContents(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += platform::toWindows1252(line) + "\r\n";
    return bytes;
}

QString takenName(const MadeList &list)
{
    // Only whether a file exists at the path is checked, not what it holds.
    if (!QFileInfo::exists(list.path))
        return QString();
    return QStringLiteral("Er is al een lijst %1; kies een andere naam met --naam, of gooi de oude lijst eerst weg.")
        .arg(QDir::toNativeSeparators(list.path));
}

QString saveList(const MadeList &list, ExistingList existing)
{
    // With Replace no check is made; the commit below puts the new file in place of the old one.
    if (existing == ExistingList::Keep) {
        if (const QString taken = takenName(list); !taken.isEmpty())
            return taken;
    }
    const QString shown = QDir::toNativeSeparators(list.path);
    // mkpath also succeeds when the folder exists already.
    if (!QDir().mkpath(QFileInfo(list.path).absolutePath()))
        return QStringLiteral("De map %1 kan niet gemaakt worden.").arg(QDir::toNativeSeparators(QFileInfo(list.path).absolutePath()));
    const QByteArray bytes = listFileContents(list.lines);
    QSaveFile file(list.path);
    // A short write counts as a failure too; without a successful commit the file at the path
    // stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("De lijst kan niet bewaard worden als %1: %2.").arg(shown, file.errorString());
    return QString();
}

} // namespace wordlist
