// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "app/commandline.h"

#include "design/designzoom.h"

#include <QCommandLineParser>
#include <QDir>
#include <QLocale>

namespace {

// The names, help text and optional value name of one option. names.first() is the name under
// which parseCommandLine asks the parser about it.
struct OptionText
{
    QStringList names;
    const char *description;
    // The option takes a value, called so in the help.
    const char *valueName = nullptr;
};

const OptionText CheckOption{{QStringLiteral("controleer"), QStringLiteral("check")},
                             "Controleer eigen woordenlijsten: per regel wat er mis zou gaan en wat u eraan kunt doen. "
                             "Zonder BESTAND vraagt een venster welke lijsten."};
const OptionText RewriteOption{{QStringLiteral("herschrijf"), QStringLiteral("fix")},
                               "Schrijf de lijsten eerst om naar Windows-1252 met CR LF; het origineel blijft bewaard als "
                               "BESTAND.bak."};
const OptionText ProgressOption{{QStringLiteral("voortgang"), QStringLiteral("progress")},
                                "Toon per kind welke spellingpunten het al kent en welke woorden het vaak fout schrijft."};
const OptionText MakeOption{{QStringLiteral("maak"), QStringLiteral("make")},
                            "Maak een woordenlijst uit WOORDEN, een tekstbestand met een woord per regel: Vindrel stelt per woord "
                            "het gat en twee foute lettergroepen voor, toont ze en bewaart de lijst bij uw eigen woordenlijsten.",
                            "WOORDEN"};
const OptionText WordListOption{{QStringLiteral("woordenlijst"), QStringLiteral("wordlist")},
                                "Open het venster \"Woordenlijst maken\": typ of plak woorden, pas de voorgestelde oefeningen "
                                "aan, kies plaatjes en bewaar de lijst bij uw eigen woordenlijsten."};
const OptionText NameOption{{QStringLiteral("naam"), QStringLiteral("name")},
                            "De naam van de lijst die --maak maakt, zoals het spel hem toont; zonder deze optie de naam van "
                            "het bestand WOORDEN.",
                            "NAAM"};
const OptionText ZoomOption{{QStringLiteral("zoom")},
                            "Speel met alle schermen FACTOR keer vergroot, van 1 (de oorspronkelijke grootte) tot en met 10, "
                            "bijvoorbeeld --zoom 1.5. Zonder deze optie vullen de schermen het venster.",
                            "FACTOR"};
const OptionText HelpOption{{QStringLiteral("h"), QStringLiteral("help")}, "Toon deze uitleg."};
const OptionText VersionOption{{QStringLiteral("v"), QStringLiteral("version"), QStringLiteral("versie")}, "Toon het versienummer."};
// This order is the order of the options in --help. An option missing here is unknown to the
// parser.
const OptionText *const Options[] = {&CheckOption,    &RewriteOption, &MakeOption, &NameOption,   &WordListOption,
                                     &ProgressOption, &ZoomOption,    &HelpOption, &VersionOption};

// Every error message starts with the program's name and ends by pointing to --help.
QString mistake(const QString &what)
{
    return QStringLiteral("vindrel: %1 Zie vindrel --help.").arg(what);
}

// A one-letter name gets one dash and longer names two, so {"v", "version", "versie"} becomes "-v,
// --version, --versie".
QString spelledOut(const QStringList &names)
{
    QStringList spelled;
    for (const QString &name : names)
        spelled.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    return spelled.join(QStringLiteral(", "));
}

// Called with an empty value when --zoom came last without one, which shows as "".
QString zoomMistake(const QString &value)
{
    return mistake(QStringLiteral("--zoom verwacht een getal van 1 tot en met %1, bijvoorbeeld --zoom 2 "
                                  "(1 is de oorspronkelijke grootte); \"%2\" is dat niet.")
                       .arg(design::DesignZoom::LargestFixedZoom)
                       .arg(value));
}

// Both 1.5 and 1,5 are understood: Dutch writes a decimal comma.
std::optional<qreal> zoomFactor(QString value)
{
    bool isNumber = false;
    const qreal factor = QLocale::c().toDouble(value.replace(QLatin1Char(','), QLatin1Char('.')), &isNumber);
    // Written as a negation so that a NaN, which fails every comparison, is rejected as well.
    if (!isNumber || !(factor >= 1 && factor <= design::DesignZoom::LargestFixedZoom))
        return std::nullopt;
    return factor;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments, const QString &startFolder)
{
    QCommandLineParser parser;
    // A single dash before a word is read as a long option, so -zoom 2 means the same as --zoom 2.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // An option without a valueName takes no value.
    for (const OptionText *option : Options)
        parser.addOption(QCommandLineOption(option->names, QString::fromUtf8(option->description),
                                            QString::fromUtf8(option->valueName)));

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.mode = CommandLine::Mode::Mistake;
        const QStringList unknown = parser.unknownOptionNames();
        // An option with a value stops the parser when it comes last.
        const bool zoomLacksValue = arguments.last().endsWith(QStringLiteral("-zoom"));
        // Only the first unknown option is named. The checks run in this order, and the general
        // message applies when none of them fits.
        if (!unknown.isEmpty())
            result.message = mistake(QStringLiteral("onbekende optie \"%1\".").arg(spelledOut({unknown.first()})));
        else if (zoomLacksValue)
            result.message = zoomMistake(QString());
        else if (arguments.last().endsWith(QStringLiteral("-maak")) || arguments.last().endsWith(QStringLiteral("-make")))
            result.message = mistake(QStringLiteral("--maak heeft de naam van een bestand met woorden nodig, bijvoorbeeld --maak woorden.txt."));
        else
            result.message = mistake(QStringLiteral("deze opdracht is niet te volgen."));
        return result;
    }

    // Relative file names are resolved from startFolder and cleaned: with /home/a,
    // "../b/lijst.txt" becomes "/home/b/lijst.txt".
    const QDir start(startFolder);
    for (const QString &file : parser.positionalArguments())
        result.files.append(QDir::cleanPath(start.absoluteFilePath(file)));
    result.rewrite = parser.isSet(RewriteOption.names.first());
    // --herschrijf also turns on checking.
    const bool check = parser.isSet(CheckOption.names.first()) || result.rewrite;
    const bool zoomGiven = parser.isSet(ZoomOption.names.first());
    const bool progress = parser.isSet(ProgressOption.names.first());
    const bool make = parser.isSet(MakeOption.names.first());
    const bool makeInWindow = parser.isSet(WordListOption.names.first());
    const bool named = parser.isSet(NameOption.names.first());
    // The zoom is read before the mode is chosen. --help comes first and --version second in the
    // chain below, so either one wins even when the zoom value is wrong.
    if (zoomGiven)
        result.zoom = zoomFactor(parser.value(ZoomOption.names.first()));
    if (parser.isSet(HelpOption.names.first())) {
        result.mode = CommandLine::Mode::Help;
    } else if (parser.isSet(VersionOption.names.first())) {
        result.mode = CommandLine::Mode::Version;
    } else if (zoomGiven && !result.zoom) {
        result.mode = CommandLine::Mode::Mistake;
        result.message = zoomMistake(parser.value(ZoomOption.names.first()));
    } else if (zoomGiven && (check || progress || makeInWindow)) {
        result.mode = CommandLine::Mode::Mistake;
        result.message = mistake(QStringLiteral("--zoom hoort bij het spel, niet bij --controleer, --voortgang of --woordenlijst."));
    } else if (makeInWindow && (check || progress || make || named || !result.files.isEmpty())) {
        result.mode = CommandLine::Mode::Mistake;
        result.message = mistake(QStringLiteral("--woordenlijst gaat alleen, zonder andere opties of bestanden."));
    } else if (makeInWindow) {
        result.mode = CommandLine::Mode::MakeInWindow;
    } else if (make && (check || progress || zoomGiven || !result.files.isEmpty())) {
        result.mode = CommandLine::Mode::Mistake;
        result.message = mistake(QStringLiteral("--maak gaat alleen samen met --naam."));
    } else if (make) {
        result.mode = CommandLine::Mode::Make;
        // The files become the single words file named after --maak.
        result.files = {QDir::cleanPath(start.absoluteFilePath(parser.value(MakeOption.names.first())))};
        // Trimmed, so a name of spaces only counts as empty.
        result.listName = parser.value(NameOption.names.first()).trimmed();
    } else if (named) {
        result.mode = CommandLine::Mode::Mistake;
        result.message = mistake(QStringLiteral("--naam hoort bij --maak."));
    } else if (progress && !check && result.files.isEmpty()) {
        result.mode = CommandLine::Mode::Progress;
    } else if (!check && !result.files.isEmpty()) {
        result.mode = CommandLine::Mode::Mistake;
        result.message = mistake(QStringLiteral("bestanden horen bij --controleer."));
    } else if (result.rewrite && result.files.isEmpty()) {
        result.mode = CommandLine::Mode::Mistake;
        result.message = mistake(QStringLiteral("--herschrijf heeft de naam van een bestand nodig."));
    } else if (check) {
        result.mode = result.files.isEmpty() ? CommandLine::Mode::CheckInWindow : CommandLine::Mode::Check;
    }
    return result;
}

// Starts with the usage line, then lists each option in the order of Options, as in "  --zoom
// FACTOR" with its description indented on the next line, and ends with the exit statuses of
// --controleer.
QString commandLineHelp()
{
    QString text = QStringLiteral("Gebruik: vindrel [--zoom FACTOR | --controleer [--herschrijf] BESTAND... | --maak WOORDEN [--naam NAAM] | "
                                  "--woordenlijst | --voortgang]\n\n"
                                  "Zonder opties start Vindrel, het spel.\n\n"
                                  "Opties:\n");
    for (const OptionText *option : Options) {
        QString names = spelledOut(option->names);
        if (option->valueName)
            names += QLatin1Char(' ') + QString::fromUtf8(option->valueName);
        text += QStringLiteral("  %1\n      %2\n").arg(names, QString::fromUtf8(option->description));
    }
    text += QStringLiteral("\nNa --controleer is de afsluitstatus 0 als elke lijst bruikbaar is, 1 als er iets verbeterd moet "
                           "worden en 2 als een bestand niet gelezen kan worden.\n");
    return text;
}
