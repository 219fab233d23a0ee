// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// What an exercise teaches: the spelling points of Dutch that children meet
// from groep 3 on.
enum class SpellingPoint {
    LongShortA, // maan, kat
    LongShortE, // peer, bed
    LongShortO, // boom, zon
    LongShortU, // vuur, bus
    IeOrI, // mier, vis
    EiOrIj, // geit, ijs
    OuOrAu, // zout, auto
    Oe, // koe
    Eu, // neus
    Ui, // huis
    AaiOoiOei, // kraai, kooi, koeien
    EeuwIeuw, // meeuw, nieuw
    OpenSyllable, // ta-fel: one vowel, one consonant
    DoubleConsonant, // kik-ker
    EndDOrT, // hond, kaart
    EndBOrP, // krab, step
    GChK, // berg, lachen
    NgOrNk, // ring, bank
    Sch, // school
    Schr, // schrift
    IgLijk, // zonnig, vrolijk
    Diminutive, // visje, stoeltje, boompje, balletje
    StartFOrV, // fiets, vogel
    StartZOrS, // zon, soep
    COrK, // cactus
    COrS, // citroen
    // Lists of these are made by hand: the analysis does not look for them.
    ElEmEnEr, // lepel, bezem, jongen, emmer: the toneless e of the last syllable
    FinalVowel, // opa, kano, paraplu: a long vowel at the end takes one letter
    Lengthening, // huis (huizen), duif (duiven): s or f heard, z or v in the longer form
    ChOrSj, // chocolade, sjaal (last: it closes the count)
};

struct SpellingPointInfo
{
    SpellingPoint point;
    // As grown-ups read it in the help text, the answer log and the progress
    // window; the eighth field of an exercise line.
    QString label;
    // Other ways people write the same point; matched without regard to the
    // order of the spellings around a "/", a leading "-" or letter case.
    QStringList aliases;
    // The groep (3 to 6) that teaches it.
    int groep;
};

// Every known point, once, in the order they are taught.
const QList<SpellingPointInfo> &spellingPoints();
const SpellingPointInfo &spellingPointInfo(SpellingPoint point);
QString spellingPointLabel(SpellingPoint point);

// The point a label names: its own label or one of its aliases, with the
// spellings in any order ("e/ee" is "ee/e", "t/d aan het eind" is "d/t aan
// het eind"). Nothing for a label that names no known point.
std::optional<SpellingPoint> spellingPointFromLabel(QStringView label);

// The known label for what a grown-up wrote, so that one point is counted as
// one; a label of no known point comes back trimmed, as the grown-up wrote it.
QString canonicalSpellingPointLabel(const QString &label);

