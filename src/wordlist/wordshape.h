// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace wordlist {

// Letters that stand for one sound: a vowel group ("aa", "ij", "ooi",
// "eeuw") or a consonant ("ch" and "ng" count as one).
struct Grapheme
{
    qsizetype start = 0;
    qsizetype length = 0;
    bool vowel = false;

    qsizetype end() const { return start + length; }
};

// One syllable: its letters and where its vowel group lies among the
// graphemes.
struct Syllable
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype nucleus = 0; // index into WordShape::graphemes()

    qsizetype end() const { return start + length; }
};

// The sound structure of one Dutch word written in lower-case letters
// without hyphens: its graphemes and its syllables, split the way Dutch
// hyphenation does. One consonant between two vowels starts the next
// syllable (ta-fel), of two or more only the last does (kik-ker, kerst-boom),
// except a consonant followed by l or r, and "sch(r)", which start a
// syllable together (ze-bra, mis-schien); "ng" and "x" close the syllable
// before them (zing-en, tax-i). A diaeresis starts a new vowel (knie-ën).
class WordShape
{
public:
    explicit WordShape(const QString &word);

    QStringView word() const { return m_word; }
    const QList<Grapheme> &graphemes() const { return m_graphemes; }
    const QList<Syllable> &syllables() const { return m_syllables; }

    // The syllables joined by "-": "kik-ker".
    QString hyphenated() const;

    // Spelled by rules of another language (clown, baby, team, café): the
    // Dutch rules of vowel length do not hold for it.
    bool looksForeign() const { return m_foreign; }

    // The letters of a grapheme or of a syllable.
    QStringView letters(const Grapheme &grapheme) const { return QStringView(m_word).mid(grapheme.start, grapheme.length); }
    QStringView letters(const Syllable &syllable) const { return QStringView(m_word).mid(syllable.start, syllable.length); }

    // The index of the syllable that holds the grapheme.
    qsizetype syllableOf(qsizetype grapheme) const;

    static bool isVowelLetter(QChar letter);

private:
    void findGraphemes();
    void findSyllables();
    void judgeForeign();

    QString m_word;
    QList<Grapheme> m_graphemes;
    QList<Syllable> m_syllables;
    bool m_foreign = false;
};

} // namespace wordlist
