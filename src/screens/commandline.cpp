/*
 * Turns the process arguments into a CommandLine and writes the --help text, both from the one
 * Options table, so the accepted names and the help always agree. parseCommandLine first lets
 * QCommandLineParser check the options. It then picks a mode in a fixed order: help, version,
 * files without a check, a rewrite without files, a check with or without files, and otherwise
 * play.
 */
#include "screens/commandline.h"

#include <QCommandLineParser>

namespace {

// names holds every spelling of the option. The first one is what parseCommandLine asks isSet
// about.
struct OptionText
{
    QStringList names;
    const char *description;
};

const OptionText CheckOption{{QStringLiteral("controleer"), QStringLiteral("check")},
                             "Controleer eigen woordenlijsten: per regel wat er mis zou gaan en wat u eraan kunt doen. "
                             "Zonder BESTAND vraagt een venster welke lijsten."};
const OptionText RewriteOption{{QStringLiteral("herschrijf"), QStringLiteral("fix")},
                               "Schrijf de lijsten eerst om naar Windows-1252 met CR LF; het origineel blijft bewaard als "
                               "BESTAND.bak."};
const OptionText HelpOption{{QStringLiteral("h"), QStringLiteral("help")}, "Toon deze uitleg."};
const OptionText VersionOption{{QStringLiteral("v"), QStringLiteral("version"), QStringLiteral("versie")}, "Toon het versienummer."};
const OptionText *const Options[] = {&CheckOption, &RewriteOption, &HelpOption, &VersionOption};

// Example: mistake("onbekende optie \"--x\".") gives: vindrel: onbekende optie "--x". Zie vindrel
// --help.
QString mistake(const QString &what)
{
    return QStringLiteral("vindrel: %1 Zie vindrel --help.").arg(what);
}

// One-letter names get one dash and longer names two: {"v", "version", "versie"} gives "-v,
// --version, --versie".
QString spelledOut(const QStringList &names)
{
    QStringList spelled;
    for (const QString &name : names)
        spelled.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    return spelled.join(QStringLiteral(", "));
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-controleer" is then taken as --controleer rather than as the letters c, o, n and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionText *option : Options)
        parser.addOption(QCommandLineOption(option->names, QString::fromUtf8(option->description)));

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.mode = CommandLine::Mode::Mistake;
        // Only the first unknown option is named. A failure without an unknown option gets the
        // general sentence.
        const QStringList unknown = parser.unknownOptionNames();
        result.message = unknown.isEmpty() ? mistake(QStringLiteral("deze opdracht is niet te volgen."))
                                           : mistake(QStringLiteral("onbekende optie \"%1\".").arg(spelledOut({unknown.first()})));
        return result;
    }

    // These exclude the program's name, which parse takes as the first argument.
    result.files = parser.positionalArguments();
    result.rewrite = parser.isSet(RewriteOption.names.first());
    // --herschrijf implies a check.
    const bool check = parser.isSet(CheckOption.names.first()) || result.rewrite;
    // Help wins over everything, and version over the rest. For example, "--help lijst.txt" gives
    // Help, "lijst.txt" alone is a Mistake, and no option at all leaves Play.
    if (parser.isSet(HelpOption.names.first())) {
        result.mode = CommandLine::Mode::Help;
    } else if (parser.isSet(VersionOption.names.first())) {
        result.mode = CommandLine::Mode::Version;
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

QString commandLineHelp()
{
    QString text = QStringLiteral("Gebruik: vindrel [--controleer [--herschrijf] BESTAND...]\n\n"
                                  "Zonder opties start Vindrel, het spel.\n\n"
                                  "Opties:\n");
    // Each option gets its spellings indented two spaces, with its description on the line below,
    // indented six.
    for (const OptionText *option : Options)
        text += QStringLiteral("  %1\n      %2\n").arg(spelledOut(option->names), QString::fromUtf8(option->description));
    text += QStringLiteral("\nNa --controleer is de afsluitstatus 0 als elke lijst bruikbaar is, 1 als er iets verbeterd moet "
                           "worden en 2 als een bestand niet gelezen kan worden.\n");
    return text;
}
