// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// How good and how fast the proposed exercises are, on a list of words
// annotated by hand (words.txt): the share of words whose proposal puts its
// gap on a real spelling point, completes the word with its right group,
// offers two mistakes a child could make there, and does not keep the
// right group in one place for a point. Then the time to propose exercises
// for 100 words, beside the time the word-list checker takes to check those
// 100 exercises, the step that follows every proposal in the same window.

#include "wordlist/wordlistchecker.h"
#include "platform/codepage.h"
#include "wordlist/listproposal.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace wordlist;

namespace {

// The speed measurements run on this many words, taken from the annotated list and repeated from
// its start when the list is shorter. For example, a list of 40 words gives words 0 to 39, then 0
// to 39 again, then 0 to 19.
constexpr int TimedWords = 100;
// Each timed piece of work runs this many times, and timeMs reports the median and the slowest of
// the runs.
constexpr int Rounds = 30;
// A gap may take in this many letters around the point's own.
constexpr qsizetype GapMargin = 2;
// This file is only read if it opens. Without it the dictionary comparison is skipped and the rest
// of the bench still runs.
const QString DutchWordList = QStringLiteral("/usr/share/dict/dutch");

// One hand-marked spelling point of a word. start is the index in the plain word of the first
// bracketed letter, length is the number of bracketed letters, and misspellings holds whole
// misspelled words a child could write at this point.
struct AnnotatedPoint
{
    SpellingPoint point;
    qsizetype start = 0;
    qsizetype length = 0;
    QSet<QString> misspellings;
};

// The word as written, with its points in the order they appear on its line.
struct AnnotatedWord
{
    QString word;
    QList<AnnotatedPoint> points;
};

// Exits with status 1, so an unreadable annotation or an unwritable exercise file ends the bench
// before any result is printed.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "bench_wordlist: %s\n", qPrintable(message));
    std::exit(1);
}

// Each line that is neither blank nor starting with '#' reads "word | field | field ...". Each
// field splits on ": " into a label, the word with the point's letters in brackets, and its
// misspellings separated by spaces, for example "LABEL: k[ou]d: kaud kout".
QList<AnnotatedWord> readAnnotations(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(path));
    QList<AnnotatedWord> words;
    // Blank and '#' lines are counted too, so the line numbers in error messages match the file.
    int lineNumber = 0;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The separator includes its spaces. A word with no fields gets no points, and fault then
        // finds no spelling point for its gap.
        const QStringList fields = line.split(QStringLiteral(" | "));
        AnnotatedWord entry {fields.first().trimmed(), {}};
        for (const QString &field : fields.mid(1)) {
            const QStringList parts = field.split(QStringLiteral(": "));
            // A field that does not split into exactly three parts, or whose label is not known,
            // gives no point and fails below.
            const std::optional<SpellingPoint> point = parts.size() == 3 ? spellingPointFromLabel(parts.at(0)) : std::nullopt;
            // value() gives an empty string where parts has no second entry, so this line never
            // reads out of range.
            const QString &marked = parts.value(1);
            // Only the first '[' and the first ']' count.
            const qsizetype open = marked.indexOf(QLatin1Char('[')), close = marked.indexOf(QLatin1Char(']'));
            QString plain = marked;
            plain.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            // Once the brackets are removed, the marked word must equal the word itself, so open
            // and close become positions in the word.
            if (!point || open < 0 || close < open || plain != entry.word)
                fail(QStringLiteral("%1:%2: cannot read \"%3\"").arg(path).arg(lineNumber).arg(field));
            // Splitting on single spaces with empty parts skipped means doubled spaces add no
            // empty misspelling.
            const QStringList misspellings = parts.at(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // For k[ou]d, open is 1 and close is 4, which gives start 1 and length 4 - 1 - 1 = 2,
            // the "ou" of "koud".
            entry.points.append({*point, open, close - open - 1, QSet<QString>(misspellings.begin(), misspellings.end())});
        }
        words.append(entry);
    }
    return words;
}

// Puts group in place of the first ".." of the gapped word. For example, "k..d" with "ou" gives
// "koud".
QString filledIn(const ExerciseProposal &proposal, const QString &group)
{
    QString word = proposal.gappedWord;
    return word.replace(word.indexOf(QStringLiteral("..")), 2, group);
}

// Why the proposal is not good, or nothing when it is; the right group's
// place is judged over the whole list.
std::optional<QString> fault(const AnnotatedWord &entry, const WordProposal &made)
{
    // With no proposal at all, the reason comes from made.problem().
    if (!made.proposal)
        return QStringLiteral("no proposal (%1)").arg(made.problem());
    const ExerciseProposal &proposal = *made.proposal;
    // Reads like "k..d ou/au/oe (LABEL)": the gapped word, the three groups in order and the
    // point's label.
    const QString shown
        = QStringLiteral("%1 %2 (%3)")
              .arg(proposal.gappedWord, QStringList(proposal.groups.begin(), proposal.groups.end()).join(QLatin1Char('/')),
                   proposal.label());
    if (filledIn(proposal, proposal.rightGroup()) != entry.word)
        return QStringLiteral("%1: the right group does not make the word").arg(shown);
    // The gap covers gapStart up to gapEnd in the filled-in word; its length is that of the right
    // group.
    const qsizetype gapStart = proposal.gappedWord.indexOf(QStringLiteral(".."));
    const qsizetype gapEnd = gapStart + proposal.rightGroup().size();
    // A point matches when it is the proposal's point, the gap overlaps its letters, and the gap
    // reaches no more than GapMargin letters past them on either side. For a point with start 1
    // and length 2, a gap from 0 to 3 overlaps it and stays within -1 to 5, so it matches; a gap
    // from 3 to 5 does not overlap.
    const auto annotated = std::find_if(entry.points.begin(), entry.points.end(), [&](const AnnotatedPoint &point) {
        return point.point == proposal.point && gapStart < point.start + point.length && gapEnd > point.start
            && gapStart >= point.start - GapMargin && gapEnd <= point.start + point.length + GapMargin;
    });
    if (annotated == entry.points.end())
        return QStringLiteral("%1: the gap is on no spelling point of the word").arg(shown);
    // rightPosition counts from 1, so i == rightPosition - 1 skips the right group. The loop reads
    // three groups.
    QStringList notMistakes;
    for (int i = 0; i < 3; ++i) {
        if (i == proposal.rightPosition - 1)
            continue;
        const QString &group = proposal.groups.at(i);
        // A wrong group counts as no mistake when it is the right group again, or when the word it
        // makes is not among the point's annotated misspellings.
        if (group == proposal.rightGroup() || !annotated->misspellings.contains(filledIn(proposal, group)))
            notMistakes.append(filledIn(proposal, group));
    }
    // Checked after notMistakes is built, so two equal groups are reported in preference to the
    // misspelling message.
    if (proposal.groups[0] == proposal.groups[1] || proposal.groups[1] == proposal.groups[2]
        || proposal.groups[0] == proposal.groups[2])
        return QStringLiteral("%1: two groups are the same").arg(shown);
    if (!notMistakes.isEmpty())
        return QStringLiteral("%1: %2 is no mistake a child makes here").arg(shown, notMistakes.join(QStringLiteral(", ")));
    return std::nullopt;
}

struct Timing
{
    double median = 0;
    double max = 0;
};

// The median is ms[size / 2]: with 30 rounds that is index 15 of the sorted times. The maximum is
// the last one.
Timing timeMs(const std::function<void()> &work)
{
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int round = 0; round < Rounds; ++round) {
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

// Counts, over all proposals, the wrong groups whose filled-in word is in the dictionary. The
// comparison is exact, and the dictionary holds lower-cased lines.
int wrongGroupsThatAreWords(const QList<WordProposal> &list, const QSet<QString> &dictionary)
{
    int count = 0;
    for (const WordProposal &made : list) {
        if (!made.proposal)
            continue;
        for (int i = 0; i < 3; ++i) {
            if (i != made.proposal->rightPosition - 1
                && dictionary.contains(filledIn(*made.proposal, made.proposal->groups.at(i))))
                ++count;
        }
    }
    return count;
}

} // namespace

int main(int argc, char *argv[])
{
    // The word-list checker below loads fonts, which needs a QGuiApplication to exist first.
    QGuiApplication application(argc, argv);
    // Another annotated list, for example an independent one, may be given.
    const QStringList arguments = QCoreApplication::arguments();
    // With no argument, the list is the one whose path is given by VINDREL_BENCH_WORDS at build
    // time.
    const QList<AnnotatedWord> annotated
        = readAnnotations(arguments.size() > 1 ? arguments.at(1) : QStringLiteral(VINDREL_BENCH_WORDS));
    QStringList words;
    for (const AnnotatedWord &entry : annotated)
        words.append(entry.word);
    // Stopping here also keeps the percentage below and the modulo that fills hundred from
    // dividing by zero.
    if (words.isEmpty())
        fail(QStringLiteral("the list holds no words"));

    // The loop below pairs list.at(i) with annotated.at(i), so proposeList must return one entry
    // per word, in the same order.
    const QList<WordProposal> list = proposeList(words);
    // places holds the set of right positions used for each point, and perPoint the number of
    // exercises proposed on that point.
    QHash<SpellingPoint, QSet<int>> places;
    QHash<SpellingPoint, int> perPoint;
    for (const WordProposal &made : list) {
        if (made.proposal) {
            places[made.proposal->point].insert(made.proposal->rightPosition);
            ++perPoint[made.proposal->point];
        }
    }
    QStringList faults;
    int good = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        std::optional<QString> why = fault(annotated.at(i), list.at(i));
        const std::optional<ExerciseProposal> &proposal = list.at(i).proposal;
        // The place goal is judged only when fault found nothing, so proposal is known to exist
        // here. If three exercises on one point all put the right group in place 2, places holds
        // {2} and perPoint 3, so each of those words fails. A point with a single exercise is
        // exempt.
        if (!why && perPoint.value(proposal->point) > 1 && places.value(proposal->point).size() == 1)
            why = QStringLiteral("the right group is in place %1 in every exercise on %2")
                      .arg(proposal->rightPosition)
                      .arg(proposal->label());
        if (why)
            faults.append(QStringLiteral("  %1: %2").arg(words.at(i), *why));
        else
            ++good;
    }

    std::printf("Proposals that meet every goal: %d of %lld words (%.1f %%)\n", good, static_cast<long long>(words.size()),
                100.0 * good / double(words.size()));
    if (!faults.isEmpty())
        std::printf("Words whose proposal misses a goal:\n%s\n", qPrintable(faults.join(QLatin1Char('\n'))));
    // Points are listed in the order spellingPoints() gives, and only those that were proposed, as
    // in "LABEL 3x (places 1,2)". The places are sorted as text.
    QStringList pointsUsed;
    for (const SpellingPointInfo &info : spellingPoints()) {
        if (perPoint.contains(info.point)) {
            QStringList used;
            for (const int place : places.value(info.point))
                used.append(QString::number(place));
            used.sort();
            pointsUsed.append(QStringLiteral("%1 %2x (places %3)")
                                  .arg(info.label)
                                  .arg(perPoint.value(info.point))
                                  .arg(used.join(QLatin1Char(','))));
        }
    }
    std::printf("Points proposed: %s\n", qPrintable(pointsUsed.join(QStringLiteral("; "))));

    QFile dictionaryFile(DutchWordList);
    if (dictionaryFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QSet<QString> dictionary;
        QTextStream in(&dictionaryFile);
        while (!in.atEnd())
            dictionary.insert(in.readLine().trimmed().toLower());
        // The list made with default options is compared with a second list that uses the
        // dictionary as its word check.
        ProposalOptions withList;
        withList.isWord = [&](const QString &word) { return dictionary.contains(word); };
        std::printf("Wrong groups that make a word of %s: %d without it, %d with it as the word check\n",
                    qPrintable(DutchWordList), wrongGroupsThatAreWords(list, dictionary),
                    wrongGroupsThatAreWords(proposeList(words, withList), dictionary));
    }

    // Speed: proposals for 100 words, and checking the 100 exercises they make.
    QStringList hundred;
    while (hundred.size() < TimedWords)
        hundred.append(words.at(hundred.size() % words.size()));
    // The temporary folder and the exercise file in it are removed when folder goes out of scope
    // at the end of main.
    QTemporaryDir folder;
    const QString exerciseFile = folder.filePath(QStringLiteral("woorden.txt"));
    QByteArray bytes;
    for (const WordProposal &made : proposeList(hundred)) {
        if (made.proposal) {
            // Each exercise becomes one line of eight fields joined by '|', encoded in
            // Windows-1252 and ended by CR LF. The picture path is built from the word.
            const ExerciseLine line = made.proposal->toExerciseLine(QStringLiteral("\\Beeld\\%1.gif").arg(made.proposal->word));
            bytes += platform::toWindows1252(QStringList {line.picturePath, line.word, line.gappedWord, line.choices[0],
                                                          line.choices[1], line.choices[2], line.rightChoice, line.spellingPoint}
                                                 .join(QLatin1Char('|')))
                + "\r\n";
        }
    }
    QFile out(exerciseFile);
    // The folder is only checked here, after its path was used to name the file, so a folder that
    // could not be made is reported as a file that cannot be written.
    if (!folder.isValid() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(exerciseFile));
    out.close();

    const WordListChecker checker(QStringLiteral(VINDREL_DATA_DIR));
    checker.check(exerciseFile); // loads the fonts once, as the window has before its first proposal
    // A proposal count other than 100 aborts the run, so a time for the wrong amount of work is
    // never printed.
    const Timing proposing = timeMs([&] {
        if (proposeList(hundred).size() != TimedWords)
            std::abort();
    });
    // The analysis results are discarded; only the time counts.
    const Timing analysing = timeMs([&] {
        for (const QString &word : hundred)
            analyseWord(word);
    });
    const Timing checking = timeMs([&] {
        // An unreadable result aborts the run, so a time for a failed check is never reported.
        if (!checker.check(exerciseFile).readable)
            std::abort();
    });
    std::printf("%-62s median %7.2f ms  max %7.2f ms  (n=%d)\n", "Proposals for 100 words (proposeList, goal: under 50 ms)",
                proposing.median, proposing.max, Rounds);
    std::printf("%-62s median %7.2f ms  max %7.2f ms  (n=%d)\n", "  of which the analysis of the 100 words", analysing.median,
                analysing.max, Rounds);
    std::printf("%-62s median %7.2f ms  max %7.2f ms  (n=%d)\n", "Reference: the word-list checker on those 100 exercises",
                checking.median, checking.max, Rounds);
    return 0;
}
