// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// The exercises the spelling analysis proposes for one list per spelling
// point, as tools/make-lists.py asks for them:
//
//     propose-list --groep 4 --point "d/t aan het eind" < words
//
// One word a line in; one exercise line out per word, without its picture
// ("|hond|hon..|d|t|dt|1|d/t aan het eind"), or "#word: why not" for a word
// the analysis cannot make an exercise of on the list's points. Wrong groups
// that make a word of Debian's Dutch word list (package wdutch) go last.

#include "wordlist/listproposal.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>

#include <cstdio>

using namespace wordlist;

namespace {

const QString DutchWordList = QStringLiteral("/usr/share/dict/dutch");

QString fields(const ExerciseLine &line)
{
    return QStringList {line.picturePath, line.word,       line.gappedWord,  line.choices[0],
                        line.choices[1],  line.choices[2], line.rightChoice, line.spellingPoint}
        .join(QLatin1Char('|'));
}

} // namespace

int main(int argc, char *argv[])
{
    // The proposals measure their letter groups in the screens' font; no window opens.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Proposes the exercises of one word list per spelling point."));
    parser.addHelpOption();
    const QCommandLineOption groep(QStringLiteral("groep"), QStringLiteral("The groep the list is for (3 to 6)."),
                                   QStringLiteral("groep"));
    const QCommandLineOption point(QStringLiteral("point"), QStringLiteral("A spelling point the list teaches."),
                                   QStringLiteral("label"));
    parser.addOptions({groep, point});
    parser.process(app);

    ProposalOptions options;
    options.groep = parser.value(groep).toInt();
    for (const QString &label : parser.values(point)) {
        const std::optional<SpellingPoint> known = spellingPointFromLabel(label);
        if (!known) {
            std::fprintf(stderr, "propose-list: no spelling point %s\n", qPrintable(label));
            return 2;
        }
        options.points.append(*known);
    }
    QSet<QString> dutch;
    QFile wordList(DutchWordList);
    if (wordList.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&wordList);
        while (!in.atEnd())
            dutch.insert(in.readLine().trimmed().toLower());
    }
    options.isWord = [&](const QString &word) { return dutch.contains(word); };

    QStringList words;
    QTextStream in(stdin);
    while (!in.atEnd()) {
        const QString word = in.readLine().trimmed();
        if (!word.isEmpty())
            words.append(word);
    }
    QTextStream out(stdout);
    for (const WordProposal &entry : proposeList(words, options)) {
        if (entry.proposal)
            out << fields(entry.proposal->toExerciseLine(QString())) << '\n';
        else
            out << '#' << entry.analysis.word << ": " << entry.problem() << '\n';
    }
    return 0;
}
