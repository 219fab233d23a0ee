// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Exercises proposed from plain words: the gap, the mistakes children make
// there, the grown-up's changes, and a whole list that no cue gives away.

#include "wordlist/spellingcues.h"
#include "wordlist/listproposal.h"

#include <QSet>
#include <QTest>

using namespace wordlist;

namespace {

// The right or any group is put in place of the first "..": "m..n" filled with "aa" gives "maan".
QString filledIn(const ExerciseProposal &proposal, const QString &group)
{
    QString word = proposal.gappedWord;
    return word.replace(word.indexOf(QStringLiteral("..")), 2, group);
}

// Positions are 1-based, and the wrong groups keep their order: groups o, oo, oe with the right
// one at 1 give oo, oe.
QStringList wrongGroups(const ExerciseProposal &proposal)
{
    QStringList wrong;
    for (int i = 0; i < 3; ++i) {
        if (i + 1 != proposal.rightPosition)
            wrong.append(proposal.groups.at(i));
    }
    return wrong;
}

// A week's words of groep 4 as a teacher might bring them: several of a
// kind, as lists are made to practise a point.
const QStringList WeekWords = {
    QStringLiteral("maan"),   QStringLiteral("kat"),    QStringLiteral("raam"),   QStringLiteral("dak"),
    QStringLiteral("haas"),   QStringLiteral("pan"),    QStringLiteral("hond"),   QStringLiteral("paard"),
    QStringLiteral("hand"),   QStringLiteral("bed"),    QStringLiteral("kaart"),  QStringLiteral("kikker"),
    QStringLiteral("bakker"), QStringLiteral("emmer"),  QStringLiteral("kussen"), QStringLiteral("tafel"),
    QStringLiteral("lepel"),  QStringLiteral("hamer"),  QStringLiteral("boter"),  QStringLiteral("regen"),
    QStringLiteral("berg"),   QStringLiteral("dag"),    QStringLiteral("lachen"), QStringLiteral("bank"),
    QStringLiteral("ring"),   QStringLiteral("school"), QStringLiteral("schaap"), QStringLiteral("ijs"),
    QStringLiteral("trein"),  QStringLiteral("pijl"),   QStringLiteral("visje"),  QStringLiteral("boekje"),
    QStringLiteral("huis"),   QStringLiteral("koe"),    QStringLiteral("neus"),   QStringLiteral("zout"),
    QStringLiteral("boom"),   QStringLiteral("zon"),    QStringLiteral("vis"),    QStringLiteral("mier"),
};

} // namespace

// QTest runs each private slot as a test; a slot ending in _data fills the table that the slot of
// the same name reads once per row.
class TstExerciseProposal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The mistakes children make on each point.
    void proposal_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("gapped");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QStringList>("wrong");
        QTest::addColumn<QString>("label");
        // Each row is named after its word, so a failure names the word; the two wrong groups are
        // listed in the order the proposal must give them.
        const auto row = [](const char *word, const char *gapped, const char *right, const char *first, const char *second,
                            const char *label) {
            QTest::newRow(word) << QString::fromUtf8(word) << QString::fromUtf8(gapped) << QString::fromUtf8(right)
                                << QStringList {QString::fromUtf8(first), QString::fromUtf8(second)} << QString::fromUtf8(label);
        };
        // maan becomes m..n with aa right and a, ee wrong, under the label "aa/a"; the rows below
        // follow the same pattern, one spelling point each.
        row("maan", "m..n", "aa", "a", "ee", "aa/a");
        row("hond", "hon..", "d", "t", "dt", "d/t aan het eind");
        row("bank", "ba..", "nk", "ng", "ngk", "ng/nk");
        row("kikker", "k..er", "ikk", "ik", "iek", "dubbele medeklinker");
        row("tafel", "t..el", "af", "aaf", "aff", "open lettergreep");
        row("ijs", "..s", "ij", "ei", "ie", "ei/ij");
        row("visje", "vis..", "je", "tje", "ie", "verkleinwoord");
        row("berg", "ber..", "g", "ch", "k", "g/ch/k");
        row("school", "..ool", "sch", "sg", "s", "sch");
        row("meeuw", "m..", "eeuw", "euw", "eew", "eeuw/ieuw");
        row("zonnig", "zonn..", "ig", "ug", "ich", "-ig/-lijk");
        row("web", "we..", "b", "p", "bb", "b/p aan het eind");
    }

    void proposal()
    {
        QFETCH(QString, word);
        QFETCH(QString, gapped);
        QFETCH(QString, right);
        QFETCH(QStringList, wrong);
        QFETCH(QString, label);
        // Without further options proposeExercise picks the point and places on its own.
        const std::optional<ExerciseProposal> proposal = proposeExercise(analyseWord(word));
        QVERIFY(proposal);
        QCOMPARE(proposal->gappedWord, gapped);
        QCOMPARE(proposal->rightGroup(), right);
        // The wrong groups are compared as a list, so their order in the proposal matters as well
        // as which ones they are.
        QCOMPARE(wrongGroups(*proposal), wrong);
        QCOMPARE(proposal->label(), label);
        // Filling the gap with the right group must give back the word, which checks that gap and
        // groups belong together.
        QCOMPARE(filledIn(*proposal, right), word);
    }

    // The problem texts are compared in full, so a change in wording must be made here too.
    void noProposal_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no point") << QStringLiteral(
            "baby") << QStringLiteral("Vindrel vindt in dit woord geen spellingpunt dat het zeker weet, dus het komt niet in de lijst; kies een ander woord.");
        QTest::newRow("no word") << QStringLiteral("12")
                                 << QStringLiteral("Er staat een cijfer in; schrijf het woord in letters.");
    }

    void noProposal()
    {
        QFETCH(QString, word);
        QFETCH(QString, problem);
        // A word with no proposal fails the same way alone and in a list: the list still keeps one
        // entry, without a proposal, with the problem text.
        QVERIFY(!proposeExercise(analyseWord(word)));
        const QList<WordProposal> list = proposeList({word});
        QCOMPARE(list.size(), 1);
        QVERIFY(!list.first().proposal);
        QCOMPARE(list.first().problem(), problem);
    }

    // A grown-up picks another point, another place, other groups.
    void changes()
    {
        // As the checks show, hond has two points; the second is the one on its vowel.
        const WordAnalysis hond = analyseWord(QStringLiteral("hond"));
        QCOMPARE(hond.points.size(), 2);
        // The third argument is the right group's 1-based place: 3 puts "o" last, and the lines
        // below show 7 clamped to 3 and -1 to 1.
        const ExerciseProposal vowel = proposeExercise(hond, hond.points.at(1), 3);
        QCOMPARE(vowel.gappedWord, QStringLiteral("h..nd"));
        QCOMPARE(vowel.groups, (std::array<QString, 3> {QStringLiteral("oo"), QStringLiteral("oe"), QStringLiteral("o")}));
        QCOMPARE(vowel.label(), QStringLiteral("oo/o"));
        QCOMPARE(proposeExercise(hond, hond.points.at(1), 7).rightPosition, 3);
        QCOMPARE(proposeExercise(hond, hond.points.at(1), -1).rightPosition, 1);

        // Moving the right group to place 1 keeps the wrong ones in their order: oo, oe, o becomes
        // o, oo, oe.
        const ExerciseProposal moved = withRightPosition(vowel, 1);
        QCOMPARE(moved.groups, (std::array<QString, 3> {QStringLiteral("o"), QStringLiteral("oo"), QStringLiteral("oe")}));
        QCOMPARE(moved.rightGroup(), QStringLiteral("o"));

        // The new wrong groups fill the places left of the right one in the order given. Refused
        // below: a wrong group equal to the right one, two equal wrong groups, an empty one, one
        // holding "|", and the gap mark "..".
        const std::optional<ExerciseProposal> others = withWrongGroups(moved, QStringLiteral("u"), QStringLiteral("oo"));
        QVERIFY(others);
        QCOMPARE(others->groups, (std::array<QString, 3> {QStringLiteral("o"), QStringLiteral("u"), QStringLiteral("oo")}));
        for (const auto &[first, second] :
             {std::pair {QStringLiteral("o"), QStringLiteral("oo")}, std::pair {QStringLiteral("u"), QStringLiteral("u")},
              std::pair {QString(), QStringLiteral("oo")}, std::pair {QStringLiteral("o|o"), QStringLiteral("u")},
              std::pair {QStringLiteral("u"), QStringLiteral("..")}})
            QVERIFY2(!withWrongGroups(moved, first, second), qPrintable(first + QLatin1Char(' ') + second));

        // The open syllable also asks for the vowel alone.
        const WordAnalysis tafel = analyseWord(QStringLiteral("tafel"));
        // With the extra argument only the vowel is gapped, t..fel instead of t..el, and the right
        // "a" stands in place 2.
        const ExerciseProposal vowelOnly = proposeExercise(tafel, tafel.points.first(), 2, 1);
        QCOMPARE(vowelOnly.gappedWord, QStringLiteral("t..fel"));
        QCOMPARE(vowelOnly.groups, (std::array<QString, 3> {QStringLiteral("aa"), QStringLiteral("a"), QStringLiteral("e")}));
    }

    // Points a groep does not know yet give way.
    void forAGroep()
    {
        // Groep 3 does not get the double consonant kikker is proposed for by default, so its
        // vowel point is asked instead.
        const WordAnalysis kikker = analyseWord(QStringLiteral("kikker"));
        ProposalOptions groep3;
        groep3.groep = 3;
        const std::optional<ExerciseProposal> proposal = proposeExercise(kikker, groep3);
        QVERIFY(proposal);
        QCOMPARE(proposal->label(), QStringLiteral("ie/i"));
        QCOMPARE(proposal->gappedWord, QStringLiteral("k..kker"));
        // Without options the double consonant is still the default choice.
        QCOMPARE(proposeExercise(kikker)->label(), QStringLiteral("dubbele medeklinker"));
        // A word with only later points keeps them.
        QCOMPARE(chosenPoint(analyseWord(QStringLiteral("bezig")), 3)->point, SpellingPoint::IgLijk);
    }

    // A list on one point asks each word about that point, or not at all:
    // paard is a d word for anyone, an aa word in the aa/a list.
    void forAListsPoints()
    {
        // Restricting the points to aa/a gaps paard on its vowel; vis has no such point, so it
        // gets no proposal and a problem text instead.
        ProposalOptions longShortA;
        longShortA.points = {SpellingPoint::LongShortA};
        const QList<WordProposal> list = proposeList({QStringLiteral("paard"), QStringLiteral("vis")}, longShortA);
        QVERIFY(list.at(0).proposal);
        QCOMPARE(list.at(0).proposal->label(), QStringLiteral("aa/a"));
        QCOMPARE(list.at(0).proposal->gappedWord, QStringLiteral("p..rd"));
        QVERIFY(!list.at(1).proposal);
        QVERIFY(!list.at(1).problem().isEmpty());
        // Without the restriction paard is asked about its final d.
        QCOMPARE(proposeExercise(analyseWord(QStringLiteral("paard")))->label(), QStringLiteral("d/t aan het eind"));
    }

    // A mistake that makes another word goes after one that makes none,
    // but the contrast the point is about stays.
    void avoidsOtherWords()
    {
        const WordAnalysis maan = analyseWord(QStringLiteral("maan"));
        // The set acts as the dictionary: "man" and "meen" are words, so the wrong groups "a" and
        // "ee" would each make one.
        const QSet<QString> known {QStringLiteral("man"), QStringLiteral("meen")};
        const WordCheck isWord = [&](const QString &word) { return known.contains(word); };
        QCOMPARE(wrongGroupCandidates(maan, maan.points.first()),
                 (QStringList {QStringLiteral("a"), QStringLiteral("ee"), QStringLiteral("e")}));
        // With the word check "ee" goes after "e" because "meen" is a word, while "a" stays first
        // although "man" is one, as "a" against "aa" is the point itself.
        QCOMPARE(wrongGroupCandidates(maan, maan.points.first(), 0, isWord),
                 (QStringList {QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("ee")}));
        ProposalOptions options;
        options.isWord = isWord;
        // The proposal takes the first two candidates, so a and e.
        QCOMPARE(wrongGroups(*proposeExercise(maan, options)), (QStringList {QStringLiteral("a"), QStringLiteral("e")}));
    }

    void capitalKept()
    {
        // The capital of Fiets stays in the word, and the groups are capitals too: V, F, W, with
        // the right F in place 2.
        const WordAnalysis fiets = analyseWord(QStringLiteral("Fiets"));
        const auto start = std::find_if(fiets.points.begin(), fiets.points.end(),
                                        [](const PointInWord &point) { return point.point == SpellingPoint::StartFOrV; });
        QVERIFY(start != fiets.points.end());
        const ExerciseProposal proposal = proposeExercise(fiets, *start, 2);
        QCOMPARE(proposal.word, QStringLiteral("Fiets"));
        QCOMPARE(proposal.gappedWord, QStringLiteral("..iets"));
        QCOMPARE(proposal.groups, (std::array<QString, 3> {QStringLiteral("V"), QStringLiteral("F"), QStringLiteral("W")}));
    }

    void exerciseLine()
    {
        // The picture path goes into the line as given; rightChoiceNumber is 1-based, hence the
        // minus one below.
        const ExerciseLine line
            = proposeExercise(analyseWord(QStringLiteral("hond")))->toExerciseLine(QStringLiteral("\\Beeld\\hond.gif"));
        QCOMPARE(line.picturePath, QStringLiteral("\\Beeld\\hond.gif"));
        QCOMPARE(line.word, QStringLiteral("hond"));
        QCOMPARE(line.gappedWord, QStringLiteral("hon.."));
        QVERIFY(line.rightChoiceNumber());
        QCOMPARE(line.choices.at(*line.rightChoiceNumber() - 1), QStringLiteral("d"));
        QCOMPARE(line.spellingPoint, QStringLiteral("d/t aan het eind"));
    }

    // Proposed one by one, the week's words give cues away; proposed as a
    // list they do not, and each point's right group changes place.
    void listGivesNoCueAway()
    {
        // Each word alone gets its default proposal; at least one cue must then show, either a
        // lopsided set or a share of odd-length right groups outside the bounds. The shares are
        // compared by multiplying rather than dividing: 3 right of 10 against a least of 40
        // percent gives 300 < 400.
        QList<ExerciseLine> oneByOne;
        for (const QString &word : WeekWords)
            oneByOne.append(proposeExercise(analyseWord(word))->toExerciseLine(QString()));
        const SpellingCues separate = analyseSpellingCues(oneByOne);
        QVERIFY(!separate.lopsidedSets.isEmpty()
                || separate.oddLengthRight * 100 < LeastPercentOddLengthRight * separate.oddLengthExercises
                || separate.oddLengthRight * 100 > MostPercentOddLengthRight * separate.oddLengthExercises);

        // As a list, every word gets a proposal whose right group fills its gap; more than five
        // odd-length exercises make the share check meaningful, the share lies within both bounds,
        // and no set is lopsided.
        const QList<WordProposal> list = proposeList(WeekWords);
        QCOMPARE(list.size(), WeekWords.size());
        QList<ExerciseLine> lines;
        QHash<SpellingPoint, QSet<int>> places;
        QHash<SpellingPoint, int> exercises;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const std::optional<ExerciseProposal> &proposal = list.at(i).proposal;
            QVERIFY2(proposal, qPrintable(WeekWords.at(i)));
            QCOMPARE(proposal->word, WeekWords.at(i));
            QCOMPARE(filledIn(*proposal, proposal->rightGroup()), WeekWords.at(i));
            lines.append(proposal->toExerciseLine(QString()));
            places[proposal->point].insert(proposal->rightPosition);
            ++exercises[proposal->point];
        }
        const SpellingCues cues = analyseSpellingCues(lines);
        QVERIFY(cues.oddLengthExercises > 5);
        QVERIFY2(cues.oddLengthRight * 100 >= LeastPercentOddLengthRight * cues.oddLengthExercises
                     && cues.oddLengthRight * 100 <= MostPercentOddLengthRight * cues.oddLengthExercises,
                 qPrintable(QStringLiteral("%1 of %2").arg(cues.oddLengthRight).arg(cues.oddLengthExercises)));
        QVERIFY(cues.lopsidedSets.isEmpty());
        // Every point asked more than once must have its right group in at least two different
        // places.
        for (auto point = exercises.cbegin(); point != exercises.cend(); ++point) {
            if (point.value() > 1)
                QVERIFY2(places.value(point.key()).size() > 1, qPrintable(spellingPointLabel(point.key())));
        }
        // The same words give the same list.
        for (qsizetype i = 0; i < list.size(); ++i)
            QCOMPARE(proposeList(WeekWords).at(i).proposal, list.at(i).proposal);
    }

    // Words without a proposal keep their place in the list.
    void listKeepsEveryWord()
    {
        // An empty word and "baby" keep their places with a problem and no proposal; a proposed
        // word has no problem text.
        const QList<WordProposal> list
            = proposeList({QStringLiteral("maan"), QString(), QStringLiteral("baby"), QStringLiteral("hond")});
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.at(0).proposal->word, QStringLiteral("maan"));
        QVERIFY(!list.at(1).proposal && !list.at(1).problem().isEmpty());
        QVERIFY(!list.at(2).proposal && !list.at(2).problem().isEmpty());
        QCOMPARE(list.at(3).proposal->word, QStringLiteral("hond"));
        QVERIFY(list.at(0).problem().isEmpty());
    }
};

// The tests run on a QCoreApplication, with no windows.
QTEST_GUILESS_MAIN(TstExerciseProposal)
#include "tst_exerciseproposal.moc"
