// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/wordshape.h"

#include <QStringList>

namespace wordlist {

namespace {

// Longest first, so that "eeuw" is found before "ee" and "aai" before "aa".
const QStringList VowelGroups = {
    QStringLiteral("eeuw"), QStringLiteral("ieuw"), QStringLiteral("aai"), QStringLiteral("ooi"), QStringLiteral("oei"),
    QStringLiteral("auw"),  QStringLiteral("ouw"),  QStringLiteral("eau"), QStringLiteral("aa"),  QStringLiteral("ee"),
    QStringLiteral("oo"),   QStringLiteral("uu"),   QStringLiteral("ie"),  QStringLiteral("oe"),  QStringLiteral("eu"),
    QStringLiteral("ui"),   QStringLiteral("ei"),   QStringLiteral("ij"),  QStringLiteral("ou"),  QStringLiteral("au"),
    QStringLiteral("uw"),   QStringLiteral("ai"),   QStringLiteral("oi"),  QStringLiteral("ay"),  QStringLiteral("ey"),
    QStringLiteral("oy"),
};
// Vowel groups that Dutch words do not have; loans do (trainer, cowboy, cadeau).
const QStringList ForeignVowelGroups = {QStringLiteral("ai"), QStringLiteral("oi"), QStringLiteral("ay"),
                                        QStringLiteral("ey"), QStringLiteral("oy"), QStringLiteral("eau")};
// Letter pairs of English and French loans (snack, shirt, foto's written "photo", station).
const QStringList ForeignLetters = {QStringLiteral("ck"),   QStringLiteral("sh"), QStringLiteral("ph"),
                                    QStringLiteral("tion"), QStringLiteral("y"),  QStringLiteral("q")};

const QString PlainVowels = QStringLiteral("aeiouy");
const QString Diaereses = QStringLiteral("\u00e4\u00eb\u00ef\u00f6\u00fc");

// Consonants that start a syllable together with a following l or r.
const QStringList BeforeLiquid
    = {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("f"), QStringLiteral("g"),
       QStringLiteral("k"), QStringLiteral("p"), QStringLiteral("t"), QStringLiteral("v"), QStringLiteral("ch")};

bool isPlainLatin(QChar letter)
{
    return letter >= QLatin1Char('a') && letter <= QLatin1Char('z');
}

} // namespace

bool WordShape::isVowelLetter(QChar letter)
{
    if (isPlainLatin(letter))
        return PlainVowels.contains(letter);
    // Latin-1 vowels with an accent, a diaeresis, a ring or a stroke.
    const char16_t code = letter.unicode();
    return (code >= 0xe0 && code <= 0xe6) || (code >= 0xe8 && code <= 0xef) || (code >= 0xf2 && code <= 0xf6)
        || (code >= 0xf8 && code <= 0xfc) || code == 0xfd || code == 0xff;
}

WordShape::WordShape(const QString &word)
    : m_word(word)
{
    findGraphemes();
    findSyllables();
    judgeForeign();
}

void WordShape::findGraphemes()
{
    const QStringView word(m_word);
    qsizetype at = 0;
    while (at < word.size()) {
        const QChar letter = word.at(at);
        qsizetype length = 1;
        const bool vowel = isVowelLetter(letter);
        // mu-se-um, li-ce-um: Latin -eum says e and u apart.
        const bool latinEnding = word.mid(at) == QLatin1String("eum") && at > 0;
        if (vowel && isPlainLatin(letter) && !latinEnding) {
            for (const QString &group : VowelGroups) {
                if (word.mid(at).startsWith(group)) {
                    length = group.size();
                    break;
                }
            }
        } else if (!vowel) {
            const QStringView rest = word.mid(at);
            if (rest.startsWith(QLatin1String("ch")) || rest.startsWith(QLatin1String("ng")))
                length = 2;
        }
        m_graphemes.append({at, length, vowel});
        at += length;
    }
}

void WordShape::findSyllables()
{
    QList<qsizetype> vowels;
    for (qsizetype i = 0; i < m_graphemes.size(); ++i) {
        if (m_graphemes.at(i).vowel)
            vowels.append(i);
    }
    if (vowels.isEmpty())
        return;

    const auto text = [&](qsizetype grapheme) { return letters(m_graphemes.at(grapheme)); };
    // The grapheme that starts the syllable of the vowel `next`, given the
    // vowel before it.
    const auto onsetStart = [&](qsizetype previous, qsizetype next) {
        const qsizetype consonants = next - previous - 1;
        if (consonants == 0)
            return next;
        if (consonants == 1) {
            const QStringView only = text(previous + 1);
            return only == QLatin1String("ng") || only == QLatin1String("x") ? next : previous + 1;
        }
        const QStringView last = text(next - 1), beforeLast = text(next - 2);
        if (last == QLatin1String("ch") && beforeLast == QLatin1String("s"))
            return next - 2; // mis-schien
        if (consonants >= 3 && last == QLatin1String("r") && beforeLast == QLatin1String("ch")
            && text(next - 3) == QLatin1String("s"))
            return next - 3; // bood-schrift
        const bool liquid = last == QLatin1String("l") || last == QLatin1String("r");
        // The prefixes op- and af- keep their consonant: op-rui-men, af-ra-ken.
        const bool prefix = previous == 0 && consonants == 2
            && (m_word.startsWith(QLatin1String("op")) || m_word.startsWith(QLatin1String("af")));
        if (liquid && !prefix && BeforeLiquid.contains(beforeLast))
            return next - 2;
        return next - 1;
    };

    qsizetype start = 0;
    for (qsizetype v = 0; v < vowels.size(); ++v) {
        qsizetype end = m_word.size();
        if (v + 1 < vowels.size()) {
            const qsizetype onset = onsetStart(vowels.at(v), vowels.at(v + 1));
            end = m_graphemes.at(onset).start;
        }
        m_syllables.append({start, end - start, vowels.at(v)});
        start = end;
    }
}

void WordShape::judgeForeign()
{
    for (const QString &letters : ForeignLetters) {
        if (m_word.contains(letters))
            m_foreign = true;
    }
    for (qsizetype i = 0; i < m_graphemes.size(); ++i) {
        const Grapheme &grapheme = m_graphemes.at(i);
        const QStringView group = letters(grapheme);
        if (!grapheme.vowel)
            continue;
        if (ForeignVowelGroups.contains(group)
            || (group.size() == 1 && !isPlainLatin(group.front()) && !Diaereses.contains(group.front())))
            m_foreign = true;
        const bool single = group.size() == 1 && isPlainLatin(group.front());
        const bool nextIsVowel = i + 1 < m_graphemes.size() && m_graphemes.at(i + 1).vowel;
        const bool closedAfter = i + 2 >= m_graphemes.size() || !m_graphemes.at(i + 2).vowel;
        // clown, cowboy: a single vowel before w that no vowel follows.
        if (single && group != QLatin1String("u") && i + 1 < m_graphemes.size()
            && letters(m_graphemes.at(i + 1)) == QLatin1String("w") && closedAfter)
            m_foreign = true;
        // team, coach: e or o before an a that a consonant closes (Dutch
        // says the two apart: the-a-ter, ko-a-la).
        if (single && (group == QLatin1String("e") || group == QLatin1String("o")) && nextIsVowel
            && letters(m_graphemes.at(i + 1)) == QLatin1String("a") && i + 2 < m_graphemes.size() && !m_graphemes.at(i + 2).vowel
            && (i + 3 >= m_graphemes.size() || !m_graphemes.at(i + 3).vowel))
            m_foreign = true;
    }
}

QString WordShape::hyphenated() const
{
    if (m_syllables.isEmpty())
        return m_word;
    QStringList parts;
    for (const Syllable &syllable : m_syllables)
        parts.append(letters(syllable).toString());
    return parts.join(QLatin1Char('-'));
}

qsizetype WordShape::syllableOf(qsizetype grapheme) const
{
    const qsizetype at = m_graphemes.at(grapheme).start;
    for (qsizetype s = 0; s < m_syllables.size(); ++s) {
        if (at < m_syllables.at(s).end())
            return s;
    }
    return m_syllables.size() - 1;
}

} // namespace wordlist
