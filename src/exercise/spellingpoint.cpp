// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/spellingpoint.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

using P = SpellingPoint;

// Each entry pairs a point with its label, its aliases and the groep that teaches it. The order
// here differs from the enum's, and every enumerator appears exactly once.
QList<SpellingPointInfo> makeCatalogue()
{
    // The labels are UTF-8 literals and are converted with fromUtf8, so non-ASCII text survives
    // intact.
    const auto texts = [](std::initializer_list<const char *> list) {
        QStringList result;
        for (const char *text : list)
            result.append(QString::fromUtf8(text));
        return result;
    };
    const auto point = [&](P p, const char *label, std::initializer_list<const char *> aliases, int groep) {
        return SpellingPointInfo {p, QString::fromUtf8(label), texts(aliases), groep};
    };
    // The labels of the shipped exercise files and the help text come first
    // and stay as they are: answer logs already carry them.
    return {
        point(P::LongShortA, "aa/a", {"lange en korte a", "korte en lange a"}, 3),
        point(P::LongShortE, "ee/e", {"lange en korte e", "korte en lange e"}, 3),
        point(P::LongShortO, "oo/o", {"lange en korte o", "korte en lange o"}, 3),
        point(P::LongShortU, "uu/u", {"lange en korte u", "korte en lange u"}, 3),
        point(P::IeOrI, "ie/i", {}, 3),
        point(P::EiOrIj, "ei/ij", {"korte ei/lange ij"}, 3),
        point(P::OuOrAu, "ou/au", {"ou/au/ouw/auw", "ouw/auw"}, 3),
        point(P::Oe, "oe", {}, 3),
        point(P::Eu, "eu", {}, 3),
        point(P::Ui, "ui", {}, 3),
        point(P::Sch, "sch", {"s-ch", "sch vooraan"}, 3),
        point(P::NgOrNk, "ng/nk", {"ng", "nk", "zingwoord", "plankwoord"}, 4),
        point(P::GChK, "g/ch/k", {"g/ch", "cht", "luchtwoord", "g/ch aan het eind"}, 4),
        point(P::EndDOrT, "d/t aan het eind", {"d/t", "d/t achteraan", "d/t aan het einde", "d/t op het eind"}, 4),
        point(P::EndBOrP, "b/p aan het eind", {"b/p", "b/p achteraan", "b/p aan het einde", "b/p op het eind"}, 4),
        point(P::DoubleConsonant, "dubbele medeklinker",
              {"dubbele medeklinkers", "medeklinkerwoord", "verdubbeling", "medeklinker verdubbelen"}, 4),
        point(P::OpenSyllable, "open lettergreep",
              {"open lettergrepen", "klankgroep", "klankgroepwoord", "open en gesloten lettergreep"}, 4),
        point(P::FinalVowel, "klinker aan het eind", {"open lettergreep aan het eind", "lange klinker aan het eind"}, 4),
        point(P::AaiOoiOei, "aai/ooi/oei", {"aai", "ooi", "oei", "aai-ooi-oei", "aai-ooi-oei-woord"}, 4),
        point(P::EeuwIeuw, "eeuw/ieuw", {"eeuw", "ieuw", "eeuw-ieuw", "eeuw-ieuw-woord"}, 4),
        point(P::Schr, "schr", {"sch/schr", "schr vooraan"}, 4),
        point(P::IgLijk, "-ig/-lijk", {"-ig", "-lijk", "-ig/-lijk aan het eind"}, 5),
        point(P::Diminutive, "verkleinwoord",
              {"verkleinwoorden", "-je/-tje", "-je/-tje/-pje", "-je/-tje/-pje/-etje", "-je", "-tje", "-pje", "-etje"}, 5),
        point(P::ElEmEnEr, "-el/-em/-en/-er", {"toonloze e", "stomme e", "-el/-en/-er"}, 4),
        point(P::Lengthening, "s/z en f/v (verlengen)", {"verlengen", "s/z en f/v aan het eind", "verlengingsregel"}, 5),
        point(P::StartFOrV, "f/v vooraan", {"f/v", "f/v aan het begin"}, 5),
        point(P::StartZOrS, "z/s vooraan", {"z/s", "z/s aan het begin"}, 5),
        point(P::COrK, "c/k", {"c als k", "c klinkt als k"}, 6),
        point(P::COrS, "c/s", {"c als s", "c klinkt als s"}, 6),
        point(P::ChOrSj, "ch/sj (onthoudwoord)", {"ch/sj", "ch als sj", "ch/sj/sch"}, 6),
    };
}

// One key for every way of writing a label: lower case, single spaces, and
// the spellings of its first word sorted without a leading "-".
QString labelKey(QStringView label)
{
    // The pattern is compiled only once and then reused for every key.
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // Example: "  T/D   aan het Eind" becomes "t/d aan het eind" after lowering, collapsing the
    // spaces and trimming.
    QString text = label.toString().toLower().replace(spaces, QStringLiteral(" ")).trimmed();
    // "e / ee" is "e/ee".
    text.replace(QStringLiteral(" / "), QStringLiteral("/"));
    // Only the part before the first space is split on "/". For "t/d aan het eind" that gives the
    // head "t/d" and the rest " aan het eind"; the rest keeps its leading space for the join.
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    const QString head = space < 0 ? text : text.left(space);
    const QString rest = space < 0 ? QString() : text.mid(space);
    QStringList spellings = head.split(QLatin1Char('/'));
    for (QString &spelling : spellings) {
        // All leading dashes are stripped, so "-ig" and "ig" match. Example: "-lijk/-ig" sorts to
        // "ig/lijk", the same key as "-ig/-lijk".
        while (spelling.startsWith(QLatin1Char('-')))
            spelling.remove(0, 1);
    }
    // Sorting makes the order of the spellings irrelevant. "ee/e" and "e/ee" both give "e/ee", and
    // "t/d aan het eind" gives "d/t aan het eind".
    spellings.sort();
    return spellings.join(QLatin1Char('/')) + rest;
}

const QHash<QString, P> &pointsByKey()
{
    // The table is built once, on first use. If a key is inserted twice, QHash::insert keeps the
    // later point.
    static const QHash<QString, P> keys = [] {
        QHash<QString, P> result;
        for (const SpellingPointInfo &info : spellingPoints()) {
            result.insert(labelKey(info.label), info.point);
            for (const QString &alias : info.aliases)
                result.insert(labelKey(alias), info.point);
        }
        return result;
    }();
    return keys;
}

} // namespace

const QList<SpellingPointInfo> &spellingPoints()
{
    // A function-local static is initialised once, and that initialisation is thread-safe, so
    // every caller shares one catalogue.
    static const QList<SpellingPointInfo> catalogue = makeCatalogue();
    return catalogue;
}

const SpellingPointInfo &spellingPointInfo(SpellingPoint point)
{
    const QList<SpellingPointInfo> &catalogue = spellingPoints();
    // The search goes by point rather than by position, because the catalogue's order does not
    // follow the enum's.
    const auto found
        = std::find_if(catalogue.begin(), catalogue.end(), [&](const SpellingPointInfo &info) { return info.point == point; });
    Q_ASSERT(found != catalogue.end());
    return *found;
}

QString spellingPointLabel(SpellingPoint point)
{
    return spellingPointInfo(point).label;
}

std::optional<SpellingPoint> spellingPointFromLabel(QStringView label)
{
    // The label goes through the same labelKey as the catalogue entries, so any spelling of a
    // label or alias that normalises to the same key is found.
    const auto found = pointsByKey().constFind(labelKey(label));
    if (found == pointsByKey().cend())
        return std::nullopt;
    return *found;
}

QString canonicalSpellingPointLabel(const QString &label)
{
    // Example: "t/d aan het eind" becomes "d/t aan het eind". An unknown "  zelf bedacht " comes
    // back as "zelf bedacht", with its letter case unchanged.
    if (const std::optional<SpellingPoint> point = spellingPointFromLabel(label))
        return spellingPointLabel(*point);
    return label.trimmed();
}

