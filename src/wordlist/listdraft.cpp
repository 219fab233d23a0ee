// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/listdraft.h"

#include "exercise/exerciselist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

namespace wordlist {

namespace {

// Every own picture is written as PNG by useOwnPicture, whatever format the chosen file had, so
// its copy always gets this suffix.
const QString OwnPictureSuffix = QStringLiteral(".png");
// Names tried for a copied picture before giving up: kat.png, kat-2.png, ...
constexpr int MostPictureNames = 1000;

QString shown(const QString &file)
{
    return QDir::toNativeSeparators(file);
}

// The picture scaled down to fit the square, in its middle: the game shows
// every picture in a square and would stretch any other shape.
QImage squared(const QImage &picture)
{
    // Small pictures are never enlarged, only large ones shrunk: a 200x100 picture gets side 200,
    // while a 600x400 one gets side 300, is scaled to 300x200 and drawn 50 pixels down.
    const int side = std::min(OwnPictureSide, std::max(picture.width(), picture.height()));
    const QImage scaled = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The transparent fill keeps the bands beside a non-square picture empty instead of black or
    // white.
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
    return square;
}

// A file in folder named after the word that does not exist yet.
QString freePictureName(const QString &folder, const QString &word)
{
    // The base goes through listFilePath, so characters a file name cannot hold are replaced as in
    // a list name; completeBaseName drops the list's suffix again.
    const QString base = QFileInfo(listFilePath(folder, word)).completeBaseName();
    for (int number = 1; number <= MostPictureNames; ++number) {
        // The first try carries no number: "kat" gives kat.png, then kat-2.png, kat-3.png.
        const QString name = number == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(number);
        const QString file = QDir(folder).filePath(name + OwnPictureSuffix);
        if (!QFileInfo::exists(file))
            return file;
    }
    // Empty when all MostPictureNames names are taken; useOwnPicture turns this into its message
    // about the folder.
    return QString();
}

} // namespace

ListDraft::ListDraft(const platform::Installation &installation, QObject *parent)
    : QObject(parent)
    , m_installation(installation)
    , m_checker(installation.applicationFolder())
{
    // Builds the header lines and the checker's verdict for an empty list, so checked() and
    // whyNotSavable() have an answer before any text is set.
    rebuild();
}

ListDraft::~ListDraft()
{
    // Deletes every copy still in m_copies; save clears that list, so copies a saved list holds
    // stay.
    removeCopies({});
}

void ListDraft::setText(const QString &text)
{
    // wordsOf trims and skips blank and "#" lines, so adding a blank line or spaces gives equal
    // words and neither rebuilds nor emits changed().
    const QStringList words = wordsOf(text.split(QLatin1Char('\n')));
    if (words == m_words)
        return;
    m_words = words;
    rebuild();
}

void ListDraft::setName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed == m_list.name)
        return;
    // Only the name and path change, so the proposals stay and no rebuild is needed; update()
    // still runs because the header lines are made from the name.
    m_list.name = trimmed;
    m_list.path = listFilePath(m_installation.wordListFolder(), trimmed);
    update();
}

QStringList ListDraft::pointChoices(qsizetype index) const
{
    const WordProposal &entry = word(index);
    // entry.proposal is dereferenced below only when choice equals chosen, which chosenPoint
    // returns as 0 or more only for a word with a proposal.
    const qsizetype chosen = chosenPoint(index);
    QStringList choices;
    for (qsizetype choice = 0; choice < entry.analysis.points.size(); ++choice) {
        const PointInWord &point = entry.analysis.points.at(choice);
        // The proposal for a list may gap another form of its point than a
        // single word's proposal would: the choice shows the gap it has.
        const QString gapped =
            choice == chosen ? entry.proposal->gappedWord : proposeExercise(entry.analysis, point, 1).gappedWord;
        choices.append(QStringLiteral("%1: %2").arg(spellingPointLabel(point.point), gapped));
    }
    return choices;
}

qsizetype ListDraft::chosenPoint(qsizetype index) const
{
    const WordProposal &entry = word(index);
    if (!entry.proposal)
        return -1;
    const QList<PointInWord> &points = entry.analysis.points;
    // A word can hold the same spelling point more than once, so the point alone is ambiguous: the
    // choice whose single-word gap matches the proposal's wins, else the first with the same
    // point, as when list balancing picked another form.
    qsizetype samePoint = -1;
    for (qsizetype choice = 0; choice < points.size(); ++choice) {
        if (points.at(choice).point != entry.proposal->point)
            continue;
        // Position 1 and form 0 are used only for the gap, which does not depend on where the
        // right group stands.
        if (proposeExercise(entry.analysis, points.at(choice), 1).gappedWord == entry.proposal->gappedWord)
            return choice;
        if (samePoint < 0)
            samePoint = choice;
    }
    return samePoint;
}

void ListDraft::choosePoint(qsizetype index, qsizetype choice)
{
    const WordProposal &entry = word(index);
    // Choosing the point already chosen returns at once, so it does not throw away wrong groups
    // the grown-up picked.
    if (!entry.proposal || choice < 0 || choice >= entry.analysis.points.size() || choice == chosenPoint(index))
        return;
    // The new exercise starts from the point's own wrong groups, keeping only the right group's
    // place.
    changeProposal(index, proposeExercise(entry.analysis, entry.analysis.points.at(choice), entry.proposal->rightPosition));
}

QString ListDraft::setWrongGroups(qsizetype index, const QString &first, const QString &second)
{
    const std::optional<ExerciseProposal> &proposal = word(index).proposal;
    if (!proposal)
        return QString();
    // Spaces around typed groups are trimmed first, so " aa " counts as "aa" in the comparisons
    // withWrongGroups makes.
    const std::optional<ExerciseProposal> changed = withWrongGroups(*proposal, first.trimmed(), second.trimmed());
    if (!changed) {
        return QStringLiteral(
                   "De foute lettergroepen moeten allebei ingevuld zijn, van elkaar en van de juiste \"%1\" verschillen "
                   "en geen | of .. bevatten.")
            .arg(proposal->rightGroup());
    }
    // Groups equal to the current ones record no change and emit nothing.
    if (*changed != *proposal)
        changeProposal(index, *changed);
    return QString();
}

void ListDraft::setRightPosition(qsizetype index, int position)
{
    const std::optional<ExerciseProposal> &proposal = word(index).proposal;
    // A position outside 1..3 or equal to the current one is ignored without a message.
    if (proposal && position != proposal->rightPosition && position >= 1 && position <= 3)
        changeProposal(index, withRightPosition(*proposal, position));
}

QString ListDraft::pictureFile(qsizetype index) const
{
    // The field is looked up from the folder the list is saved in and from the application folder,
    // so an own copy named only by its file name is found beside the list.
    return exerciselist::findPicture(picture(index), QFileInfo(m_list.path).absolutePath(), m_installation.applicationFolder());
}

QString ListDraft::shippedPicture(qsizetype index) const
{
    return wordlist::shippedPicture(word(index).analysis.word, m_installation.applicationFolder());
}

void ListDraft::useShippedPicture(qsizetype index)
{
    // A word without a shipped picture keeps the picture it has.
    if (const QString shipped = shippedPicture(index); !shipped.isEmpty())
        changePicture(index, shipped);
}

void ListDraft::useNoPicture(qsizetype index)
{
    changePicture(index, QString());
}

QString ListDraft::useOwnPicture(qsizetype index, const QString &file)
{
    QFile source(file);
    if (!QFileInfo(file).isFile() || !source.open(QIODevice::ReadOnly))
        return QStringLiteral("Het bestand %1 kan niet gelezen worden; kies een plaatje dat u kunt openen.").arg(shown(file));
    // The reader is given the opened device, so whether it is a picture is judged from its
    // contents, not its extension.
    QImageReader reader(&source);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        return QStringLiteral("%1 is geen plaatje dat Vindrel kan tonen; kies een GIF-, PNG- of JPEG-bestand.")
            .arg(QFileInfo(file).fileName());
    }

    const QString folder = m_installation.wordListFolder();
    const QString copy = freePictureName(folder, word(index).analysis.word);
    // The free name is sought before the folder is made; in a folder that does not exist yet the
    // first name is free.
    if (!QDir().mkpath(folder) || copy.isEmpty())
        return QStringLiteral("In de map %1 kan geen plaatje bewaard worden.").arg(shown(folder));
    // QSaveFile writes to a temporary file and renames it only on commit, so a failed save leaves
    // no half-written picture under the name.
    QSaveFile target(copy);
    if (!target.open(QIODevice::WriteOnly) || !squared(picture).save(&target, "PNG") || !target.commit())
        return QStringLiteral("Het plaatje kan niet bewaard worden als %1: %2.").arg(shown(copy), target.errorString());
    // The copy stays listed until a saved list holds it or no change refers to it any more.
    m_copies.append(copy);
    // Only the file name goes into the field: the copy lies in the word-list folder, where the
    // list is saved too.
    changePicture(index, QFileInfo(copy).fileName());
    return QString();
}

QString ListDraft::wordOf(const Finding &finding) const
{
    const qsizetype exercise = finding.line - 1 - exerciselist::headerLines(m_list.name, 0).size();
    if (finding.line <= 0 || exercise < 0)
        return QString();
    qsizetype seen = 0;
    for (const WordProposal &entry : m_list.proposals) {
        // Because of the &&, seen only counts words with a proposal, matching the lines
        // updateLines writes.
        if (entry.proposal && seen++ == exercise)
            return entry.proposal->word;
    }
    return QString();
}

QString ListDraft::whyNotSavable() const
{
    if (m_list.name.isEmpty())
        return QStringLiteral("Geef de lijst een naam.");
    if (m_list.exerciseCount() == 0)
        return QStringLiteral("Typ of plak de woorden, één per regel.");
    // Only errors block saving; findings of any other severity do not.
    const auto errors = std::count_if(m_checked.findings.begin(), m_checked.findings.end(),
                                      [](const Finding &finding) { return finding.severity == Finding::Severity::Error; });
    if (errors == 1)
        return QStringLiteral("Er is nog een fout; verbeter die eerst.");
    if (errors > 1)
        return QStringLiteral("Er zijn nog %1 fouten; verbeter die eerst.").arg(errors);
    return QString();
}

bool ListDraft::exists() const
{
    return QFileInfo::exists(m_list.path);
}

QString ListDraft::save(ExistingList existing)
{
    if (const QString why = whyNotSavable(); !why.isEmpty())
        return why;
    const QString problem = saveList(m_list, existing);
    if (problem.isEmpty()) {
        // The bytes saved are kept so hasUnsavedWork can compare against exactly what is on disk.
        m_savedContents = listFileContents(m_list.lines);
        // The pictures the list holds are its own now.
        removeCopies(m_list.pictures);
        m_copies.clear();
    }
    return problem;
}

bool ListDraft::hasUnsavedWork() const
{
    // A draft without words loses nothing even with a name typed; comparing bytes means undoing
    // every change back to the saved list counts as saved.
    return !m_words.isEmpty() && listFileContents(m_list.lines) != m_savedContents;
}

void ListDraft::rebuild()
{
    const QString name = m_list.name;
    // makeList proposes every word anew and balances across the whole list, so adding one word can
    // change other words' proposals; the grown-up's changes are laid back over them below.
    m_list = makeList(m_words, name, m_installation);
    for (qsizetype i = 0; i < m_list.proposals.size(); ++i) {
        const auto change = m_changes.constFind(m_list.proposals.at(i).analysis.word);
        if (change == m_changes.cend())
            continue;
        // A changed proposal is only applied to a word that still gets one, while a changed
        // picture is applied either way.
        if (change->proposal && m_list.proposals.at(i).proposal)
            m_list.proposals[i].proposal = change->proposal;
        if (change->picture)
            m_list.pictures[i] = *change->picture;
    }
    update();
}

void ListDraft::update()
{
    m_list.updateLines();
    // The checker sees the same bytes saveList would write, at the path the list would get.
    m_checked = m_checker.check(m_list.path, listFileContents(m_list.lines));
    Q_EMIT changed();
}

void ListDraft::changeProposal(qsizetype index, const ExerciseProposal &proposal)
{
    const QString key = word(index).analysis.word;
    // Changes are kept by word, so every line of the text holding the same word gets the same
    // exercise, now and after rebuilds.
    m_changes[key].proposal = proposal;
    for (WordProposal &entry : m_list.proposals) {
        if (entry.analysis.word == key)
            entry.proposal = proposal;
    }
    update();
}

void ListDraft::changePicture(qsizetype index, const QString &picture)
{
    const QString key = word(index).analysis.word;
    m_changes[key].picture = picture;
    for (qsizetype i = 0; i < m_list.proposals.size(); ++i) {
        if (m_list.proposals.at(i).analysis.word == key)
            m_list.pictures[i] = picture;
    }
    // Kept pictures come from every change, also of words no longer in the text, so bringing such
    // a word back restores its own picture; a copy no change names, such as one just replaced, is
    // deleted.
    QStringList kept;
    for (const Change &change : std::as_const(m_changes))
        kept.append(change.picture.value_or(QString()));
    removeCopies(kept);
    update();
}

void ListDraft::removeCopies(const QStringList &kept)
{
    for (auto copy = m_copies.begin(); copy != m_copies.end();) {
        // Fields of own pictures hold only a file name, so copies are matched by file name.
        if (kept.contains(QFileInfo(*copy).fileName())) {
            ++copy;
        } else {
            QFile::remove(*copy);
            // erase returns the next element, which keeps the loop valid while removing.
            copy = m_copies.erase(copy);
        }
    }
}

} // namespace wordlist
