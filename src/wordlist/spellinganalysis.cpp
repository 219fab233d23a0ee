// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/spellinganalysis.h"

#include "wordlist/wordshape.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace wordlist {

namespace {

using P = SpellingPoint;

QStringList texts(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *text : list)
        result.append(QLatin1String(text));
    return result;
}

// Where a word holds several points, the exercise goes to the one that
// shows the word's own difficulty: the rarer and later-taught patterns
// first, the vowel of a closed syllable, which nearly every word has, last.
int priority(P point)
{
    switch (point) {
    case P::AaiOoiOei:
    case P::EeuwIeuw:
        return 100;
    case P::Diminutive:
        return 95;
    case P::IgLijk:
        return 92;
    case P::Schr:
        return 90;
    case P::DoubleConsonant:
        return 88;
    case P::ChOrSj:
    case P::COrK:
    case P::COrS:
        return 87;
    case P::OpenSyllable:
        return 84;
    case P::NgOrNk:
        return 82;
    case P::EndDOrT:
        return 80;
    case P::EndBOrP:
        return 78;
    case P::Sch:
        return 76;
    case P::EiOrIj:
        return 74;
    case P::OuOrAu:
        return 72;
    case P::Eu:
    case P::Ui:
        return 70;
    case P::Oe:
        return 68;
    case P::GChK:
        return 66;
    case P::IeOrI:
        return 62;
    case P::LongShortA:
    case P::LongShortE:
    case P::LongShortO:
    case P::LongShortU:
        return 60;
    case P::StartFOrV:
        return 40;
    case P::StartZOrS:
        return 36;
    case P::ElEmEnEr:
    case P::FinalVowel:
    case P::Lengthening:
        return 0;
    }
    return 0;
}

// A t after a short vowel (kat), a vowel that ends the word (sla) and a
// final p are rarely misspelt: an exercise goes there only where the word
// has nothing better.
constexpr int FinalTPriority = 50;
constexpr int FinalVowelPriority = 45;
constexpr int FinalPPriority = 30;

// The long spelling of a short vowel letter: a → aa, i → ie.
QString longSpelling(QStringView vowel)
{
    if (vowel == QLatin1String("i"))
        return QStringLiteral("ie");
    return vowel.toString() + vowel.toString();
}

// What children write for a vowel: its other length first, then the vowel
// they mix it up with most.
QStringList vowelMistakes(QStringView vowel)
{
    static const QHash<QString, QStringList> mistakes = {
        {QStringLiteral("a"), texts({"aa", "e", "ee"})},
        {QStringLiteral("aa"), texts({"a", "ee", "e"})},
        {QStringLiteral("e"), texts({"ee", "i", "ie"})},
        {QStringLiteral("ee"), texts({"e", "ie", "i"})},
        {QStringLiteral("o"), texts({"oo", "oe", "u"})},
        {QStringLiteral("oo"), texts({"o", "oe", "u"})},
        {QStringLiteral("u"), texts({"uu", "o", "eu"})},
        {QStringLiteral("uu"), texts({"u", "eu", "ui"})},
        {QStringLiteral("i"), texts({"ie", "e"})},
        {QStringLiteral("ie"), texts({"i", "ee", "e"})},
        {QStringLiteral("ei"), texts({"ij", "ie", "eij"})},
        {QStringLiteral("ij"), texts({"ei", "ie", "eij"})},
        {QStringLiteral("au"), texts({"ou", "oe"})},
        {QStringLiteral("ou"), texts({"au", "oe"})},
        {QStringLiteral("oe"), texts({"ou", "oo", "u"})},
        {QStringLiteral("eu"), texts({"ui", "ou", "u"})},
        {QStringLiteral("ui"), texts({"eu", "ou", "au"})},
        {QStringLiteral("aai"), texts({"ai", "aaj"})},
        {QStringLiteral("ooi"), texts({"oi", "ooj"})},
        {QStringLiteral("oei"), texts({"oej", "oi"})},
        {QStringLiteral("eeuw"), texts({"euw", "eew", "eeu"})},
        {QStringLiteral("ieuw"), texts({"iew", "ieu"})},
    };
    return mistakes.value(vowel.toString());
}

// What children write for a long vowel that ends a word.
QStringList finalVowelMistakes(QStringView vowel)
{
    if (vowel == QLatin1String("a"))
        return texts({"aa", "e"});
    if (vowel == QLatin1String("o"))
        return texts({"oo", "oe"});
    return texts({"uu", "oe"});
}

P longShortPoint(QStringView vowel)
{
    switch (vowel.front().toLatin1()) {
    case 'a':
        return P::LongShortA;
    case 'e':
        return P::LongShortE;
    case 'o':
        return P::LongShortO;
    case 'u':
        return P::LongShortU;
    default:
        return P::IeOrI;
    }
}

bool isShortVowel(QStringView letters)
{
    return letters.size() == 1 && QStringLiteral("aeiou").contains(letters.front());
}

// Vowels that make a c sound as s: citroen, cent.
bool isFrontVowel(QStringView letters)
{
    return letters.startsWith(QLatin1Char('e')) || letters.startsWith(QLatin1Char('i')) || letters.startsWith(QLatin1Char('y'))
        || letters.startsWith(QChar(0xe9)) || letters.startsWith(QChar(0xeb)) || letters.startsWith(QChar(0xef));
}

bool hasVowel(QStringView letters)
{
    return std::any_of(letters.begin(), letters.end(), WordShape::isVowelLetter);
}

// Second parts of compounds that start with a vowel: bos-uil, kat-oog. The
// consonant before them closes the first part's syllable, where the rule
// of one consonant between two vowels would open it.
const QStringList VowelInitialParts = texts({"uil", "aap", "oog", "arend", "appel", "ijs", "auto", "olifant", "ezel", "egel",
                                             "eiland", "avond", "oven", "ui", "ijzer", "olie", "emmer", "eend", "ei"});

// Last syllables whose e is the unstressed e of an ending: ta-fel, jon-gen, hon-derd.
const QStringList UnstressedEndings = texts({"", "n", "l", "r", "m", "ns", "ls", "rs", "ms", "nd", "rd"});
// First syllables that are prefixes when the stress lies later: ge-zicht, be-gin, ver-haal.
const QStringList UnstressedPrefixes = texts({"be", "ge", "ver", "te", "her"});
// Before -lijk these are prefixes, and lijk carries the stress: gelijk.
const QStringList StressedLijkBefore = texts({"ge", "be", "onge"});

// A stretch of a word analysed on its own: the word, or a piece of it
// between hyphens or apostrophes, or either part of a compound split before
// a part that starts with a vowel.
struct Part
{
    QString letters; // lower case
    qsizetype offset = 0;
    bool startsWord = true;
    bool endsWord = true;
};

struct Found
{
    PointInWord point;
    int priority = 0;
};

// A diminutive, -ig or -lijk at the end of a word: its gap, and where the
// ending begins (no other point is looked for from there on).
struct Ending
{
    P point;
    qsizetype start = 0;
    QList<GapForm> forms;
};

class PartAnalysis
{
public:
    explicit PartAnalysis(const Part &part)
        : m_part(part)
        , m_shape(part.letters)
        , m_graphemes(m_shape.graphemes())
        , m_endingStart(part.letters.size())
    {
    }

    QList<Found> run()
    {
        if (m_shape.syllables().isEmpty())
            return {};
        if (m_part.endsWord && !m_shape.looksForeign())
            findEnding();
        for (qsizetype s = 0; s < m_shape.syllables().size(); ++s) {
            if (!m_shape.looksForeign())
                findVowelPoints(s);
        }
        for (qsizetype i = 0; i < m_graphemes.size(); ++i) {
            if (!m_graphemes.at(i).vowel && m_graphemes.at(i).start < m_endingStart)
                findConsonantPoints(i);
        }
        return m_found;
    }

private:
    QStringView text(qsizetype grapheme) const
    {
        if (grapheme < 0 || grapheme >= m_graphemes.size())
            return {};
        return m_shape.letters(m_graphemes.at(grapheme));
    }
    bool isVowel(qsizetype grapheme) const
    {
        return grapheme >= 0 && grapheme < m_graphemes.size() && m_graphemes.at(grapheme).vowel;
    }
    const QString &word() const { return m_part.letters; }

    // Keeps a form only with two mistakes that differ from its right group
    // and from each other; keeps a point only with a form.
    void add(P point, QList<GapForm> forms, int priorityOverride = 0)
    {
        QList<GapForm> kept;
        for (GapForm &form : forms) {
            const QString right = word().mid(form.start, form.length);
            QStringList wrong;
            for (const QString &group : std::as_const(form.wrongGroups)) {
                if (!group.isEmpty() && group != right && !wrong.contains(group))
                    wrong.append(group);
            }
            if (wrong.size() < 2)
                continue;
            form.start += m_part.offset;
            form.wrongGroups = wrong;
            kept.append(form);
        }
        if (kept.isEmpty())
            return;
        m_found.append({PointInWord {point, kept}, priorityOverride ? priorityOverride : priority(point)});
    }

    void findEnding();
    std::optional<Ending> diminutive() const;
    std::optional<Ending> igOrLijk() const;
    bool isUnstressedE(qsizetype syllable) const;
    void findVowelPoints(qsizetype syllable);
    void addShortOrLong(qsizetype grapheme);
    void findConsonantPoints(qsizetype grapheme);
    QList<GapForm> withLetterBefore(qsizetype grapheme, const QStringList &wrongGroups) const;

    Part m_part;
    WordShape m_shape;
    const QList<Grapheme> &m_graphemes;
    qsizetype m_endingStart;
    QList<Found> m_found;
};

std::optional<Ending> PartAnalysis::diminutive() const
{
    const QString &w = word();
    const qsizetype n = w.size();
    if (n < 4 || !w.endsWith(QLatin1String("je")))
        return std::nullopt;
    const auto ending = [&](qsizetype gapStart, std::initializer_list<const char *> wrong) -> std::optional<Ending> {
        if (!hasVowel(QStringView(w).left(gapStart)))
            return std::nullopt;
        return Ending {P::Diminutive, gapStart, {GapForm {gapStart, n - gapStart, texts(wrong)}}};
    };
    // The grapheme that ends where the ending begins.
    const auto graphemeBefore = [&](qsizetype end) -> qsizetype {
        for (qsizetype i = 0; i < m_graphemes.size(); ++i) {
            if (m_graphemes.at(i).end() == end)
                return i;
        }
        return -1;
    };

    if (w.endsWith(QLatin1String("ngetje")))
        return ending(n - 4, {"tje", "je"}); // ringetje
    if (w.endsWith(QLatin1String("etje")) && n >= 7 && w.at(n - 5) == w.at(n - 6) && !WordShape::isVowelLetter(w.at(n - 5))
        && isShortVowel(QStringView(w).mid(n - 7, 1)) && (n < 8 || !WordShape::isVowelLetter(w.at(n - 8)))) {
        // bal-letje; and ba..tje with lle, l and le, where letje is too wide to offer.
        std::optional<Ending> found = ending(n - 5, {"tje", "etje"});
        const QString consonant = w.mid(n - 5, 1);
        if (found)
            found->forms.append(GapForm {n - 6, 3, {consonant, consonant + QLatin1Char('e')}});
        return found;
    }
    // boom-pje, arm-pje; but lamp-je: after a short vowel the p is the word's own.
    if (w.endsWith(QLatin1String("mpje")) && !isShortVowel(text(graphemeBefore(n - 3) - 1)))
        return ending(n - 3, {"tje", "je"});
    // vis-je, boek-je, hoed-je: -je after a consonant the word ends in; not
    // oranje or kastanje, where no -je was added. A t before -je may be the
    // word's own (taart-je, boot-je) or the ending's (stoel-tje, koe-tje):
    // the letters do not tell, so -tje is left alone.
    const QStringView before = text(graphemeBefore(n - 2));
    if (texts({"p", "k", "s", "f", "g", "d", "b", "ch"}).contains(before))
        return ending(n - 2, {"tje", "ie", "etje"});
    return std::nullopt;
}

std::optional<Ending> PartAnalysis::igOrLijk() const
{
    const QString &w = word();
    const qsizetype n = w.size();
    // zonnig, gezellige: an unstressed i after a consonant, with a syllable before.
    for (const QLatin1String ending : {QLatin1String("ig"), QLatin1String("ige")}) {
        const qsizetype at = n - ending.size();
        if (at >= 2 && w.endsWith(ending) && !WordShape::isVowelLetter(w.at(at - 1)) && hasVowel(QStringView(w).left(at - 1))
            && w.at(at - 1) != QLatin1Char('j'))
            return Ending {P::IgLijk, at, {GapForm {at, 2, texts({"ug", "ich", "ech"})}}};
    }
    for (const QLatin1String ending : {QLatin1String("lijk"), QLatin1String("lijke"), QLatin1String("lijks")}) {
        const qsizetype at = n - ending.size();
        if (at >= 2 && w.endsWith(ending) && hasVowel(QStringView(w).left(at)) && !StressedLijkBefore.contains(w.left(at)))
            return Ending {P::IgLijk, at, {GapForm {at, 4, texts({"luk", "lek", "leik"})}}};
    }
    return std::nullopt;
}

void PartAnalysis::findEnding()
{
    std::optional<Ending> ending = diminutive();
    if (!ending)
        ending = igOrLijk();
    if (!ending)
        return;
    m_endingStart = ending->start;
    add(ending->point, ending->forms);
}

// The e of an ending or a prefix, said as a short uh, not as the e of bed
// or been: no vowel rule holds for it.
bool PartAnalysis::isUnstressedE(qsizetype s) const
{
    const QList<Syllable> &syllables = m_shape.syllables();
    const Syllable &syllable = syllables.at(s);
    if (text(syllable.nucleus) != QLatin1String("e") || syllables.size() == 1)
        return false;
    if (s == syllables.size() - 1) {
        const qsizetype after = m_graphemes.at(syllable.nucleus).end();
        return UnstressedEndings.contains(word().mid(after, syllable.end() - after));
    }
    // ver-tel-len: before a doubled consonant an e carries stress.
    if (s > 0) {
        const qsizetype after = syllable.nucleus + 1;
        return !(after + 1 < m_graphemes.size() && !isVowel(after) && text(after) == text(after + 1));
    }
    // ge-ven, be-ter, ve-ren: two syllables with an unstressed end stress the first.
    if (!UnstressedPrefixes.contains(m_shape.letters(syllable)))
        return false;
    return !(syllables.size() == 2 && isUnstressedE(1));
}

void PartAnalysis::addShortOrLong(qsizetype g)
{
    const QStringView vowel = text(g);
    add(longShortPoint(vowel), {GapForm {m_graphemes.at(g).start, vowel.size(), vowelMistakes(vowel)}});
}

void PartAnalysis::findVowelPoints(qsizetype s)
{
    const Syllable &syllable = m_shape.syllables().at(s);
    const qsizetype g = syllable.nucleus;
    const Grapheme &nucleus = m_graphemes.at(g);
    if (nucleus.start >= m_endingStart)
        return;
    const QStringView vowel = text(g);
    qsizetype next = g + 1;
    while (next < m_graphemes.size() && !m_graphemes.at(next).vowel)
        ++next;
    const bool lastVowel = next >= m_graphemes.size();
    const qsizetype consonants = next - g - 1;
    const QStringView first = text(g + 1), second = text(g + 2);

    if (isShortVowel(vowel)) {
        if (isUnstressedE(s))
            return;
        if (consonants == 0) {
            // sla, opa, kano, menu: a vowel that ends the word is long and single.
            if (lastVowel && vowel != QLatin1String("e") && vowel != QLatin1String("i") && g > 0)
                add(P::OpenSyllable, {GapForm {nucleus.start, 1, finalVowelMistakes(vowel)}}, FinalVowelPriority);
            return;
        }
        const QString v = vowel.toString(), c = first.toString();
        const bool keepsShort = first == QLatin1String("ch") || first == QLatin1String("ng") || first == QLatin1String("x");
        if (lastVowel || (consonants == 1 && keepsShort)) {
            addShortOrLong(g); // kat; la-chen, zin-gen
        } else if (consonants == 1) {
            // ta-fel; not before j, w or h, which are never doubled.
            if (first != QLatin1String("j") && first != QLatin1String("w") && first != QLatin1String("h"))
                add(P::OpenSyllable,
                    {GapForm {nucleus.start, 2, {longSpelling(vowel) + c, v + c + c}},
                     GapForm {nucleus.start, 1, vowelMistakes(vowel)}});
        } else if (first == second && first.size() == 1) {
            // kik-ker; and ..ker with ik, i and ie, where a group of three is too wide to offer (em-mer).
            add(P::DoubleConsonant,
                {GapForm {nucleus.start, 3, {v + c, longSpelling(vowel) + c}},
                 GapForm {nucleus.start, 2, {v, longSpelling(vowel)}}});
            addShortOrLong(g);
        } else if (syllable.end() != nucleus.end()) {
            addShortOrLong(g); // kast, wor-tel
        }
        // Before a consonant with l or r, ze-bra and fa-briek are open but
        // zak-lamp and dak-raam closed: the letters do not tell, so nothing.
        return;
    }

    if (vowel == QLatin1String("aa") || vowel == QLatin1String("ee") || vowel == QLatin1String("oo")
        || vowel == QLatin1String("uu")) {
        // zee, thee: a word ends in ee, never in e with that sound.
        if (consonants == 0) {
            if (lastVowel && vowel == QLatin1String("ee"))
                addShortOrLong(g);
            return;
        }
        // A long vowel before one consonant and a vowel is the end of a
        // compound's first part (paas-ei): not sure, so left out.
        if (consonants == 1 && !lastVowel)
            return;
        addShortOrLong(g);
        return;
    }

    const qsizetype start = nucleus.start;
    if (vowel == QLatin1String("ie"))
        add(P::IeOrI, {GapForm {start, 2, vowelMistakes(vowel)}});
    else if (vowel == QLatin1String("ei") || vowel == QLatin1String("ij"))
        add(P::EiOrIj, {GapForm {start, 2, vowelMistakes(vowel)}});
    else if (vowel.startsWith(QLatin1String("au")) || vowel.startsWith(QLatin1String("ou"))) {
        // pauw, vrouw: the w stays; auto, zout: a w is what children add.
        const QStringView group = vowel.left(2);
        QStringList wrong = vowelMistakes(group);
        if (vowel.size() == 2)
            wrong.append(group.toString() + QLatin1Char('w'));
        add(P::OuOrAu, {GapForm {start, 2, wrong}});
    } else if (vowel == QLatin1String("oe"))
        add(P::Oe, {GapForm {start, 2, vowelMistakes(vowel)}});
    else if (vowel == QLatin1String("eu"))
        add(P::Eu, {GapForm {start, 2, vowelMistakes(vowel)}});
    else if (vowel == QLatin1String("ui"))
        add(P::Ui, {GapForm {start, 2, vowelMistakes(vowel)}});
    else if (vowel == QLatin1String("aai") || vowel == QLatin1String("ooi") || vowel == QLatin1String("oei"))
        add(P::AaiOoiOei, {GapForm {start, 3, vowelMistakes(vowel)}});
    else if (vowel == QLatin1String("eeuw") || vowel == QLatin1String("ieuw")) {
        // l..uw with ee, ie and e asks the same in letters that fit where a child chooses them.
        const bool ee = vowel.startsWith(QLatin1String("ee"));
        add(P::EeuwIeuw,
            {GapForm {start, 4, vowelMistakes(vowel)}, GapForm {start, 2, ee ? texts({"ie", "e"}) : texts({"ee", "i"})}});
    }
}

// A consonant at the end in a gap of its own (hon..: d, t or dt), and
// with the letters before it (ho..: nd, nt or ndt), which ask the same
// with other groups.
QList<GapForm> PartAnalysis::withLetterBefore(qsizetype g, const QStringList &wrongGroups) const
{
    const Grapheme &before = m_graphemes.at(g - 1);
    QStringList longer;
    for (const QString &group : wrongGroups)
        longer.append(text(g - 1).toString() + group);
    return {GapForm {m_graphemes.at(g).start, m_graphemes.at(g).length, wrongGroups},
            GapForm {before.start, before.length + 1, longer}};
}

void PartAnalysis::findConsonantPoints(qsizetype g)
{
    const QStringView letters = text(g), previous = text(g - 1), next = text(g + 1);
    const qsizetype start = m_graphemes.at(g).start;
    const bool last = g == m_graphemes.size() - 1;
    const bool atEnd = last && m_part.endsWord;
    const bool atStart = g == 0 && m_part.startsWord;
    const bool foreign = m_shape.looksForeign();
    const bool afterVowel = isVowel(g - 1);
    const bool afterLiquid = previous == QLatin1String("l") || previous == QLatin1String("r");

    // hond, paard, kaart: a d or t that lengthening would show (honden).
    if (atEnd && (letters == QLatin1String("d") || letters == QLatin1String("t"))
        && (afterVowel || afterLiquid || previous == QLatin1String("n") || previous == QLatin1String("m"))) {
        const bool d = letters == QLatin1String("d");
        // kat, pet: after a short vowel a t is what children write anyway.
        const bool plainT = !d && isShortVowel(previous);
        add(P::EndDOrT, withLetterBefore(g, d ? texts({"t", "dt"}) : texts({"d", "dt"})), plainT ? FinalTPriority : 0);
        return;
    }
    // krab, web; step, kip.
    if (atEnd && afterVowel && (letters == QLatin1String("b") || (letters == QLatin1String("p") && isShortVowel(previous)))) {
        const bool b = letters == QLatin1String("b");
        add(P::EndBOrP,
            withLetterBefore(g, {b ? QStringLiteral("p") : QStringLiteral("b"), letters.toString() + letters.toString()}),
            b ? 0 : FinalPPriority);
        return;
    }
    // ch/sj: chocolade, sjaal, douche.
    const bool loanCh = letters == QLatin1String("ch")
        && ((atStart && isVowel(g + 1))
            || (m_part.endsWord && g == m_graphemes.size() - 2 && next == QLatin1String("e") && afterVowel));
    if (loanCh) {
        add(P::ChOrSj, {GapForm {start, 2, texts({"sj", "sch", "sh"})}});
        return;
    }
    if (atStart && letters == QLatin1String("s") && next == QLatin1String("j") && isVowel(g + 2)) {
        add(P::ChOrSj, {GapForm {start, 2, texts({"ch", "sch"})}});
        return;
    }
    if (letters == QLatin1String("c") && next != QLatin1String("k") && next != QLatin1String("c")
        && previous != QLatin1String("c")) {
        if (isVowel(g + 1) && isFrontVowel(next))
            add(P::COrS, {GapForm {start, 1, texts({"s", "z", "k"})}});
        else
            add(P::COrK, {GapForm {start, 1, texts({"k", "s"})}});
        return;
    }
    if (foreign)
        return;

    // berg, zaag, vliegtuig: a g that ends a syllable sounds as ch.
    if (letters == QLatin1String("g") && (afterVowel || afterLiquid)) {
        const bool endsSyllable
            = atEnd || (!last && !isVowel(g + 1) && m_shape.syllables().at(m_shape.syllableOf(g)).nucleus < g);
        if (endsSyllable)
            add(P::GChK,
                atEnd ? withLetterBefore(g, texts({"ch", "k"})) : QList<GapForm> {GapForm {start, 1, texts({"ch", "k"})}});
        return;
    }
    // lachen, nacht; not para-chute or ma-chine, French words where ch
    // before a vowel other than e says sj.
    if (letters == QLatin1String("ch") && g > 0 && previous != QLatin1String("s")) {
        if (!isVowel(g + 1) || next.startsWith(QLatin1Char('e')))
            add(P::GChK, {GapForm {start, 2, texts({"g", "k", "gh"})}});
        else if (next.startsWith(QLatin1Char('i')) || next.startsWith(QLatin1Char('u')))
            add(P::ChOrSj, {GapForm {start, 2, texts({"sj", "sch", "sh"})}});
        return;
    }
    // ring, jongen; bank, anker. Not on-ge-luk or in-gang, where n and g
    // belong to two parts, nor pannen-koek after an unstressed e.
    const bool afterShortVowel = isShortVowel(previous) && !isUnstressedE(m_shape.syllableOf(g - 1));
    if (letters == QLatin1String("ng") && afterShortVowel) {
        const bool prefix
            = g == 1 && isVowel(g + 1) && (word().startsWith(QLatin1String("on")) || word().startsWith(QLatin1String("in")));
        if (!prefix)
            add(P::NgOrNk, {GapForm {start, 2, texts({"nk", "n", "ngk"})}});
        return;
    }
    if (letters == QLatin1String("n") && next == QLatin1String("k") && afterShortVowel) {
        add(P::NgOrNk, {GapForm {start, 2, texts({"ng", "ngk", "n"})}});
        return;
    }
    // school, schrift; not the -isch of a word like logisch.
    if (letters == QLatin1String("s") && next == QLatin1String("ch")) {
        const bool startsSyllable = g == 0
            || std::any_of(m_shape.syllables().begin(), m_shape.syllables().end(),
                           [&](const Syllable &syllable) { return syllable.start == start; });
        const bool endsWordAfter
            = g + 2 >= m_graphemes.size() || (g + 3 == m_graphemes.size() && text(g + 2) == QLatin1String("e"));
        if (!startsSyllable || endsWordAfter)
            return;
        if (text(g + 2) == QLatin1String("r"))
            add(P::Schr, {GapForm {start, 4, texts({"sr", "sgr"})}, GapForm {start, 3, texts({"s", "sg"})}});
        else
            add(P::Sch, {GapForm {start, 3, texts({"sg", "s", "ch"})}});
        return;
    }
    if (!atStart)
        return;
    // fiets, vogel, vlag.
    if ((letters == QLatin1String("f") || letters == QLatin1String("v"))
        && (isVowel(g + 1) || next == QLatin1String("l") || next == QLatin1String("r"))) {
        add(P::StartFOrV, {GapForm {start, 1, letters == QLatin1String("f") ? texts({"v", "w"}) : texts({"f", "w"})}});
        return;
    }
    // zeep, sinaasappel: where a c could stand for the same sound.
    if ((letters == QLatin1String("z") || letters == QLatin1String("s")) && isVowel(g + 1) && isFrontVowel(next))
        add(P::StartZOrS, {GapForm {start, 1, letters == QLatin1String("z") ? texts({"s", "c"}) : texts({"z", "c"})}});
}

// Splits the word at hyphens and apostrophes, and before a second part
// that starts with a vowel after a closed first part.
QList<Part> partsOf(const QString &word)
{
    QList<Part> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= word.size(); ++i) {
        if (i < word.size() && word.at(i) != QLatin1Char('-') && word.at(i) != QLatin1Char('\''))
            continue;
        const QString piece = word.mid(start, i - start);
        qsizetype split = -1;
        for (const QString &second : VowelInitialParts) {
            const qsizetype at = piece.size() - second.size();
            if (at >= 2 && piece.endsWith(second) && !WordShape::isVowelLetter(piece.at(at - 1))
                && isShortVowel(QStringView(piece).mid(at - 2, 1)) && (at < 3 || !WordShape::isVowelLetter(piece.at(at - 3)))) {
                split = at;
                break;
            }
        }
        if (split > 0) {
            parts.append({piece.left(split), start, true, false});
            parts.append({piece.mid(split), start + split, false, true});
        } else {
            parts.append({piece, start, true, true});
        }
        start = i + 1;
    }
    return parts;
}

// Latin letters as Dutch words use them, and those of loans (café, façade).
bool isLetter(QChar letter)
{
    const char16_t code = letter.unicode();
    return (code >= u'a' && code <= u'z') || (code >= 0xe0 && code <= 0xff && code != 0xf7);
}

QString problemOf(const QString &word, const QString &lower)
{
    if (word.isEmpty())
        return QStringLiteral("Hier staat geen woord.");
    if (word.size() > LongestWord)
        return QStringLiteral("Dit woord is langer dan %1 letters; zo'n lang woord past niet op het scherm.").arg(LongestWord);
    if (lower.size() != word.size())
        return QStringLiteral("Dit woord heeft tekens die geen Nederlandse letters zijn; schrijf het met gewone letters.");
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const QChar c = lower.at(i);
        if (c.isSpace())
            return QStringLiteral("Hier staan meer woorden; zet elk woord op een eigen regel.");
        if (c.isDigit())
            return QStringLiteral("Er staat een cijfer in; schrijf het woord in letters.");
        if (c == QLatin1Char('-') || c == QLatin1Char('\'')) {
            if (i == 0 || i == lower.size() - 1 || !isLetter(lower.at(i - 1)))
                return QStringLiteral("Een streepje of een apostrof hoort tussen twee letters.");
            continue;
        }
        if (!isLetter(c)) {
            QString shown = c.isSurrogate() && i + 1 < word.size() ? word.mid(i, 2) : QString(word.at(i));
            if (!c.isSurrogate() && !c.isPrint())
                shown = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
            return QStringLiteral("Het teken \"%1\" hoort niet in een Nederlands woord; schrijf het woord met gewone letters.")
                .arg(shown);
        }
    }
    return QString();
}

} // namespace

WordAnalysis analyseWord(const QString &text)
{
    WordAnalysis analysis;
    analysis.word = text.normalized(QString::NormalizationForm_C).trimmed();
    const QString lower = analysis.word.toLower();
    analysis.problem = problemOf(analysis.word, lower);
    if (!analysis.isAnalysed())
        return analysis;

    QList<Found> found;
    for (const Part &part : partsOf(lower))
        found.append(PartAnalysis(part).run());
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        if (a.priority != b.priority)
            return a.priority > b.priority;
        return a.point.start() < b.point.start();
    });
    for (const Found &point : std::as_const(found))
        analysis.points.append(point.point);
    return analysis;
}

} // namespace wordlist
