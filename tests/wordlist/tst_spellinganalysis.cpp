// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The spelling analysis: syllables, the points a word holds and where, the
// places where Dutch spelling cannot be read from the letters alone, and
// text that is no Dutch word at all.

#include "exercise/exercisefile.h"
#include "exercise/exerciseline.h"
#include "platform/textfilereader.h"
#include "wordlist/spellinganalysis.h"
#include "wordlist/wordshape.h"

#include <QTest>

using namespace wordlist;

namespace {

// The word with ".." on the point's usual gap.
QString gapped(const WordAnalysis &analysis, const PointInWord &point)
{
    // Replaces the point's span with "..". For "kat", a point with start 1 and length 1 gives
    // "k..t".
    return analysis.word.left(point.start()) + QStringLiteral("..") + analysis.word.mid(point.start() + point.length());
}

// Gives "word: label gapped, ..." for every point in order, for example "hond: d/t aan het eind
// hon.., oo/o h..nd". It is used only in failure messages.
QString describe(const WordAnalysis &analysis)
{
    QStringList points;
    for (const PointInWord &point : analysis.points)
        points.append(QStringLiteral("%1 %2").arg(spellingPointLabel(point.point), gapped(analysis, point)));
    return analysis.word + QStringLiteral(": ") + points.join(QStringLiteral(", "));
}

// Collects the word field of every line in both shipped exercise files. Each file is read with the
// ExerciseFile::LargestFileBytes limit. Lines that parseExerciseLine rejects are skipped without
// notice, and a file that cannot be opened stops the run.
QStringList shippedWords()
{
    QStringList words;
    for (const char *file : {"vindrel.txt", "vindrel2.txt"}) {
        platform::TextFileReader reader;
        if (!reader.open(QStringLiteral(VINDREL_DATA_DIR "/Data/") + QLatin1String(file), ExerciseFile::LargestFileBytes))
            qFatal("cannot read %s", file);
        // The loop ends when readLine returns an empty optional.
        while (const std::optional<QString> line = reader.readLine()) {
            if (const std::optional<ExerciseLine> exercise = parseExerciseLine(*line))
                words.append(exercise->word);
        }
    }
    return words;
}

} // namespace

class TstSpellingAnalysis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected hyphenation joins syllables with "-". A word with no vowel, such as "brr", stays
    // whole, as does a single syllable.
    void syllables_data()
    {
        // Rows pin the splitting rules: one consonant starts the next syllable, a double consonant
        // is split, and of several the last one starts. Clusters such as ch, sch and schr start a
        // syllable, while ng and x close one.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("hyphenated");
        QTest::newRow("one consonant starts the next") << QStringLiteral("tafel") << QStringLiteral("ta-fel");
        QTest::newRow("two are split") << QStringLiteral("kikker") << QStringLiteral("kik-ker");
        QTest::newRow("of more the last starts") << QStringLiteral("kerstboom") << QStringLiteral("kerst-boom");
        QTest::newRow("a consonant with r") << QStringLiteral("zebra") << QStringLiteral("ze-bra");
        QTest::newRow("ch is one") << QStringLiteral("lachen") << QStringLiteral("la-chen");
        QTest::newRow("ng closes") << QStringLiteral("zingen") << QStringLiteral("zing-en");
        QTest::newRow("x closes") << QStringLiteral("taxi") << QStringLiteral("tax-i");
        QTest::newRow("sch starts") << QStringLiteral("misschien") << QStringLiteral("mis-schien");
        QTest::newRow("schr starts") << QStringLiteral("boodschrift") << QStringLiteral("bood-schrift");
        QTest::newRow("prefix op") << QStringLiteral("opruimen") << QStringLiteral("op-rui-men");
        QTest::newRow("vowel groups") << QStringLiteral("meeuwen") << QStringLiteral("meeuw-en");
        QTest::newRow("diaeresis") << QStringLiteral("knie\u00ebn") << QStringLiteral("knie-\u00ebn");
        QTest::newRow("two vowels apart") << QStringLiteral("radio") << QStringLiteral("ra-di-o");
        QTest::newRow("latin ending") << QStringLiteral("museum") << QStringLiteral("mu-se-um");
        QTest::newRow("one syllable") << QStringLiteral("schrift") << QStringLiteral("schrift");
        QTest::newRow("no vowel") << QStringLiteral("brr") << QStringLiteral("brr");
    }

    // Only WordShape's hyphenation is checked here; spelling points are not involved.
    void syllables()
    {
        QFETCH(QString, word);
        QFETCH(QString, hyphenated);
        QCOMPARE(WordShape(word).hyphenated(), hyphenated);
    }

    // The point an exercise on the word goes to, and its gap.
    void chosenPoint_data()
    {
        // Each row is named after its word and checks only the first point the analysis gives.
        // That first point is the one an exercise on the word goes to.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("gapped");
        // The lambda takes UTF-8 so rows can hold letters such as ë.
        const auto row = [](const char *word, const char *label, const char *gapped) {
            QTest::newRow(word) << QString::fromUtf8(word) << QString::fromUtf8(label) << QString::fromUtf8(gapped);
        };
        row("maan", "aa/a", "m..n");
        row("kat", "aa/a", "k..t"); // its t gives way to the vowel
        row("zee", "ee/e", "z..");
        row("kerk", "ee/e", "k..rk");
        row("fiets", "ie/i", "f..ts");
        row("ijs", "ei/ij", "..s");
        row("pauw", "ou/au", "p..w");
        row("koe", "oe", "k..");
        row("kraai", "aai/ooi/oei", "kr..");
        row("nieuw", "eeuw/ieuw", "n..");
        row("tafel", "open lettergreep", "t..el");
        row("olifant", "open lettergreep", "..ifant");
        row("kikker", "dubbele medeklinker", "k..er");
        row("vertellen", "dubbele medeklinker", "vert..en");
        row("hond", "d/t aan het eind", "hon..");
        row("hemd", "d/t aan het eind", "hem..");
        row("krab", "b/p aan het eind", "kra..");
        row("berg", "g/ch/k", "ber..");
        row("lachen", "g/ch/k", "la..en");
        row("bank", "ng/nk", "ba..");
        row("engel", "ng/nk", "e..el");
        row("school", "sch", "..ool");
        row("schroef", "schr", "..oef");
        row("zonnig", "-ig/-lijk", "zonn..");
        row("vrolijk", "-ig/-lijk", "vro..");
        row("visje", "verkleinwoord", "vis..");
        row("lampje", "verkleinwoord", "lamp..");
        row("boompje", "verkleinwoord", "boom..");
        row("balletje", "verkleinwoord", "bal..");
        row("ringetje", "verkleinwoord", "ring..");
        // c/s and c/k rows put the gap at the very start, so the gapped form begins with "..".
        row("citroen", "c/s", "..itroen");
        row("clown", "c/k", "..lown");
        row("douche", "ch/sj (onthoudwoord)", "dou..e");
        row("parachute", "ch/sj (onthoudwoord)", "para..ute");
        row("sjaal", "ch/sj (onthoudwoord)", "..aal");
        row("bosuil", "ui", "bos..l");
        // The hyphen of "zee-egel" stays in the gapped form, and the point is the e after it.
        row("zee-egel", "open lettergreep", "zee-..el");
        // An initial capital is kept in the gapped form ("V..el"), so the analysis works on the
        // word as written.
        row("Vogel", "open lettergreep", "V..el");
    }

    // Requires an analysed word with at least one point. The order of analysis.points matters,
    // because only the first is compared.
    void chosenPoint()
    {
        QFETCH(QString, word);
        QFETCH(QString, label);
        QFETCH(QString, gapped);
        const WordAnalysis analysis = analyseWord(word);
        QVERIFY2(analysis.isAnalysed(), qPrintable(analysis.problem));
        QVERIFY2(!analysis.points.isEmpty(), qPrintable(word));
        const PointInWord &point = analysis.points.first();
        QCOMPARE(spellingPointLabel(point.point), label);
        // The :: prefix reaches the free function gapped(), which the fetched QString named gapped
        // hides inside this method.
        QCOMPARE(::gapped(analysis, point), gapped);
    }

    // Where the letters alone would mislead: the e of an ending or a
    // prefix, the parts of a compound, loans, endings that look like
    // diminutives. A point there would teach a wrong rule.
    void noPointWhereTheRuleDoesNotHold_data()
    {
        // Each row names a label that must not appear. It applies either anywhere in the word or
        // only on a point covering character index at.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("label");
        QTest::addColumn<qsizetype>("at"); // -1: anywhere in the word
        const auto row = [](const char *name, const char *word, const char *label, qsizetype at) {
            QTest::newRow(name) << QString::fromUtf8(word) << QString::fromUtf8(label) << at;
        };
        // In "tafel" no ee/e point may exist anywhere, because the e of the ending is unstressed.
        row("unstressed ending", "tafel", "ee/e", -1);
        // "lepel" indexes as l0 e1 p2 e3. Only the second e, of the ending, must not be an
        // open-syllable point; the first e may still be one.
        row("unstressed ending, open", "lepel", "open lettergreep", 3);
        // In "telefoon", index 3 is the second e (t0 e1 l2 e3), which is unstressed. The first e
        // is not ruled out here.
        row("unstressed middle", "telefoon", "open lettergreep", 3);
        row("prefix", "gezicht", "open lettergreep", -1);
        // Index 1 is the e of the prefix "ver". Other e's in "vertellen" may still carry ee/e.
        row("prefix closed", "vertellen", "ee/e", 1);
        row("compound before l", "zaklamp", "open lettergreep", -1);
        row("compound before a vowel", "bosuil", "open lettergreep", -1);
        row("long vowel ends a part", "paasei", "aa/a", -1);
        row("n and g in two parts", "ongeluk", "ng/nk", -1);
        row("n after an unstressed e", "pannenkoek", "ng/nk", -1);
        row("french ch", "parachute", "g/ch/k", -1);
        row("ij of -lijk", "vrolijk", "ei/ij", -1);
        row("i of -ig", "zonnig", "ie/i", -1);
        row("g of -ig", "zonnig", "g/ch/k", -1);
        row("stressed lijk", "gelijk", "-ig/-lijk", -1);
        row("one syllable ig", "big", "-ig/-lijk", -1);
        row("no -je added", "oranje", "verkleinwoord", -1);
        row("t of the word or of -tje", "taartje", "verkleinwoord", -1);
        row("english vowel", "clown", "oo/o", -1);
        row("latin ending", "museum", "eu", -1);
        row("uw", "ruw", "uu/u", -1);
        row("s before a consonant", "slak", "z/s vooraan", -1);
        row("-isch", "logisch", "sch", -1);
        row("final t after s", "kast", "d/t aan het eind", -1);
    }

    // A point fails the row only if both its label matches and it covers the index. With at = -1
    // every point with that label fails.
    void noPointWhereTheRuleDoesNotHold()
    {
        QFETCH(QString, word);
        QFETCH(QString, label);
        QFETCH(qsizetype, at);
        const WordAnalysis analysis = analyseWord(word);
        QVERIFY(analysis.isAnalysed());
        for (const PointInWord &point : analysis.points) {
            // Covering means start <= at < start + length. For "lepel", a point at start 3 with
            // length 1 covers 3, and a point at start 1 does not.
            const bool there = at < 0 || (point.start() <= at && at < point.start() + point.length());
            QVERIFY2(!(spellingPointLabel(point.point) == label && there), qPrintable(describe(analysis)));
        }
    }

    // Where a word holds several points, all are offered to the grown-up.
    void otherPointsFound_data()
    {
        // Every point the analysis finds, in its order, written as "label gapped". The first entry
        // is the one chosenPoint would see.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("gaps"); // "label gapped", in order
        QTest::newRow("hond") << QStringLiteral("hond")
                              << QStringList {QStringLiteral("d/t aan het eind hon.."), QStringLiteral("oo/o h..nd")};
        QTest::newRow("banaan") << QStringLiteral("banaan")
                                << QStringList {QStringLiteral("open lettergreep b..aan"), QStringLiteral("aa/a ban..n")};
        QTest::newRow("bosuil") << QStringLiteral("bosuil")
                                << QStringList {QStringLiteral("ui bos..l"), QStringLiteral("oo/o b..suil")};
        // "cactus" shows one label twice (c/k at index 0 and index 2) as separate points, each
        // with its own gap.
        QTest::newRow("cactus") << QStringLiteral("cactus")
                                << QStringList {QStringLiteral("c/k ..actus"), QStringLiteral("c/k ca..tus"),
                                                QStringLiteral("aa/a c..ctus"), QStringLiteral("uu/u cact..s")};
    }

    // The whole ordered list is compared, so an extra, missing or reordered point fails the row.
    void otherPointsFound()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, gaps);
        const WordAnalysis analysis = analyseWord(word);
        QStringList found;
        for (const PointInWord &point : analysis.points)
            found.append(spellingPointLabel(point.point) + QLatin1Char(' ') + gapped(analysis, point));
        QCOMPARE(found, gaps);
    }

    // Words that are analysed but hold no point, unlike notAWord, where analysis refuses the text
    // with a problem.
    void noPoint_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("loan with y") << QStringLiteral("baby");
        QTest::newRow("english ea") << QStringLiteral("team");
        QTest::newRow("accents") << QStringLiteral("\u00e9\u00e9n");
        QTest::newRow("no vowel") << QStringLiteral("brr");
        QTest::newRow("an unstressed e alone") << QStringLiteral("de");
    }

    // isAnalysed must still hold, so an empty points list here means "no point", not "refused".
    void noPoint()
    {
        QFETCH(QString, word);
        const WordAnalysis analysis = analyseWord(word);
        QVERIFY(analysis.isAnalysed());
        QVERIFY2(analysis.points.isEmpty(), qPrintable(describe(analysis)));
    }

    // The exact problem text analyseWord returns for text that is not one Dutch word.
    void notAWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        // %1 is the offending character. A control character is shown by its code ("U+0000")
        // instead of itself, and an emoji is shown whole though it takes two UTF-16 units.
        const QString letters
            = QStringLiteral("Het teken \"%1\" hoort niet in een Nederlands woord; schrijf het woord met gewone letters.");
        QTest::newRow("empty") << QString() << QStringLiteral("Hier staat geen woord.");
        QTest::newRow("spaces") << QStringLiteral(" \t ") << QStringLiteral("Hier staat geen woord.");
        QTest::newRow("two words") << QStringLiteral("rode kool")
                                   << QStringLiteral("Hier staan meer woorden; zet elk woord op een eigen regel.");
        QTest::newRow("digits") << QStringLiteral("123")
                                << QStringLiteral("Er staat een cijfer in; schrijf het woord in letters.");
        QTest::newRow("digit inside") << QStringLiteral("k4t")
                                      << QStringLiteral("Er staat een cijfer in; schrijf het woord in letters.");
        QTest::newRow("cyrillic") << QStringLiteral("\u043a\u043e\u0442") << letters.arg(QStringLiteral("\u043a"));
        QTest::newRow("emoji") << QStringLiteral("kat\U0001F431") << letters.arg(QStringLiteral("\U0001F431"));
        QTest::newRow("bar") << QStringLiteral("kat|") << letters.arg(QStringLiteral("|"));
        // The string is built in three parts because a QStringLiteral cannot carry the null
        // character in the middle.
        QTest::newRow("control character") << QStringLiteral("ka") + QChar(0) + QStringLiteral("t")
                                           << letters.arg(QStringLiteral("U+0000"));
        QTest::newRow("dash first") << QStringLiteral("-kat")
                                    << QStringLiteral("Een streepje of een apostrof hoort tussen twee letters.");
        QTest::newRow("two dashes") << QStringLiteral("zee--egel")
                                    << QStringLiteral("Een streepje of een apostrof hoort tussen twee letters.");
        // LongestWord + 1 letters is refused, while the "longest" row in writtenOtherwise accepts
        // exactly LongestWord. Together they pin the boundary that the message gives as 40.
        QTest::newRow("too long") << QString(LongestWord + 1, QLatin1Char('a'))
                                  << QStringLiteral(
                                         "Dit woord is langer dan 40 letters; zo'n lang woord past niet op het scherm.");
        // A far longer input must give the same message as one letter too many.
        QTest::newRow("far too long") << QString(100000, QLatin1Char('k'))
                                      << QStringLiteral(
                                             "Dit woord is langer dan 40 letters; zo'n lang woord past niet op het scherm.");
    }

    // A refused text must also carry no points.
    void notAWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        const WordAnalysis analysis = analyseWord(text);
        QCOMPARE(analysis.problem, problem);
        QVERIFY(analysis.points.isEmpty());
    }

    // Input that is accepted but changed: surrounding white space is trimmed, and e followed by a
    // combining diaeresis (U+0308) becomes the single character ë.
    void writtenOtherwise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::newRow("spaces around") << QStringLiteral("  kat \t") << QStringLiteral("kat");
        QTest::newRow("diaeresis as two characters") << QStringLiteral("knie\u0065\u0308n") << QStringLiteral("knie\u00ebn");
        QTest::newRow("longest") << QString(LongestWord, QLatin1Char('a')) << QString(LongestWord, QLatin1Char('a'));
    }

    // analysis.word holds the changed form, and that form is what points and gaps index into.
    void writtenOtherwise()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        const WordAnalysis analysis = analyseWord(text);
        QVERIFY2(analysis.isAnalysed(), qPrintable(analysis.problem));
        QCOMPARE(analysis.word, word);
    }

    // Every gap the analysis finds in the shipped words and the words above
    // lies in the word and offers two mistakes that differ from its right
    // group and from each other.
    void everyGapIsUsable()
    {
        // The shipped words are joined by forms the shipped files might lack: a diminutive, schr,
        // a hyphen, an apostrophe, a capital, ë and é.
        QStringList words = shippedWords();
        words << QStringLiteral("balletje") << QStringLiteral("schroef") << QStringLiteral("zee-egel") << QStringLiteral("auto's")
              << QStringLiteral("Vogel") << QStringLiteral("knie\u00ebn") << QStringLiteral("caf\u00e9");
        // If the shipped files were read short or wrongly, the loop would test little. Over 150
        // words keeps that from passing unnoticed.
        QVERIFY(words.size() > 150);
        for (const QString &word : std::as_const(words)) {
            const WordAnalysis analysis = analyseWord(word);
            QVERIFY2(analysis.isAnalysed(), qPrintable(word));
            for (const PointInWord &point : analysis.points) {
                for (const GapForm &form : point.forms) {
                    // Every gap form must lie inside the word, with non-zero length, so mid()
                    // below reads the letters the gap hides.
                    QVERIFY(form.start >= 0 && form.length > 0 && form.start + form.length <= analysis.word.size());
                    const QString right = analysis.word.mid(form.start, form.length);
                    // Every form needs two wrong groups, none equal to the hidden letters. Putting
                    // them in a QSet checks there are no duplicates: a repeat would make the set
                    // smaller than the list.
                    QVERIFY2(form.wrongGroups.size() >= 2, qPrintable(describe(analysis)));
                    QVERIFY2(!form.wrongGroups.contains(right), qPrintable(describe(analysis)));
                    QCOMPARE(QSet<QString>(form.wrongGroups.begin(), form.wrongGroups.end()).size(), form.wrongGroups.size());
                }
            }
        }
    }
};

// QTEST_GUILESS_MAIN is enough, because this analysis uses no widgets.
QTEST_GUILESS_MAIN(TstSpellingAnalysis)
#include "tst_spellinganalysis.moc"
