// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The spelling analysis and the exercises it proposes, on any text: each
// line a word as a grown-up might type or paste it, and the lines as a list.

#include "exercise/exerciselayout.h"
#include "wordlist/listproposal.h"

#include "fuzzsupport.h"

#include <QGuiApplication>

namespace {

// A list longer than this says nothing more about a line, and would only
// slow the fuzzer down.
constexpr qsizetype MostWords = 64;

void checkWord(const QString &text)
{
    const wordlist::WordAnalysis analysis = wordlist::analyseWord(text);
    FUZZ_CHECK(analysis.isAnalysed() || analysis.points.isEmpty());
    FUZZ_CHECK(!analysis.isAnalysed() || analysis.word.size() <= wordlist::LongestWord);
    for (const wordlist::PointInWord &point : analysis.points) {
        FUZZ_CHECK(!point.forms.isEmpty());
        for (qsizetype form = 0; form < point.forms.size(); ++form) {
            const wordlist::GapForm &gap = point.forms.at(form);
            FUZZ_CHECK(gap.start >= 0 && gap.length > 0 && gap.start + gap.length <= analysis.word.size());
            const QString right = analysis.word.mid(gap.start, gap.length);
            FUZZ_CHECK(gap.wrongGroups.size() >= 2 && !gap.wrongGroups.contains(right));
            const wordlist::ExerciseProposal proposal = wordlist::proposeExercise(analysis, point, 1 + int(form % 3), form);
            FUZZ_CHECK(proposal.gappedWord.count(QStringLiteral("..")) == 1);
            QString filled = proposal.gappedWord;
            FUZZ_CHECK(filled.replace(filled.indexOf(QStringLiteral("..")), 2, proposal.rightGroup()) == analysis.word);
        }
    }
    FUZZ_CHECK(wordlist::proposeExercise(analysis).has_value() == wordlist::chosenPoint(analysis).has_value());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The proposals measure their letter groups in the screens' font.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer may end the process at any input.
    static const QGuiApplication *const application = new QGuiApplication(*argc, *argv);
    Q_UNUSED(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkWord(text);
    const QStringList lines = text.split(QLatin1Char('\n')).mid(0, MostWords);
    for (const QString &line : lines)
        checkWord(line);

    const QList<wordlist::WordProposal> list = wordlist::proposeList(lines);
    FUZZ_CHECK(list.size() == lines.size());
    for (const wordlist::WordProposal &entry : list) {
        FUZZ_CHECK(entry.proposal.has_value() == entry.problem().isEmpty());
        if (entry.proposal) {
            const std::array<QString, 3> &groups = entry.proposal->groups;
            FUZZ_CHECK(groups[0] != groups[1] && groups[1] != groups[2] && groups[0] != groups[2]);
            for (qsizetype i = 0; i < 3; ++i)
                FUZZ_CHECK(exerciselayout::fitsChoiceOval(groups.at(i), i));
        }
    }
    return 0;
}
