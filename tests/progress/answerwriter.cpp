// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Usage: answerwriter FILE NAME COUNT [TELL_AFTER]
//        answerwriter --remove FILE NAME
// Appends COUNT answers of NAME to the answer log FILE, the words numbered
// "1", "2", "3" and so on, so that a test can see whether any went missing or
// came twice. With TELL_AFTER it prints "TELL_AFTER\n" on its standard output
// once that many answers are written, and writes on: a test that waits for
// the line and then kills the writer kills it somewhere in an answer, without
// reading the log while it grows. With --remove it removes NAME's answers,
// as Voortgang does. Exit status 0 when all went well, 1 on bad arguments,
// 2 when an answer could not be written or removed; the reason then stands
// on the standard error.

#include "progress/answerlog.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String("--remove") && arguments.size() == 4) {
        FileFailure failure;
        if (AnswerLog(arguments.at(2)).removeName(arguments.at(3), &failure))
            return 0;
        errors << failure.sentences() << '\n';
        return 2;
    }
    bool countOk = false;
    bool tellOk = arguments.size() == 4;
    const int count = arguments.value(3).toInt(&countOk);
    const int tellAfter = arguments.size() == 5 ? arguments.at(4).toInt(&tellOk) : 0;
    if (arguments.size() < 4 || arguments.size() > 5 || !countOk || count < 1 || !tellOk || tellAfter < 0) {
        errors << "usage: answerwriter FILE NAME COUNT [TELL_AFTER] | --remove FILE NAME\n";
        return 1;
    }

    const AnswerLog log(arguments.at(1));
    AnswerRecord answer{QDate(2026, 12, 14), QTime(9, 0), arguments.at(2), QStringLiteral("gemakkelijk"), {}, QStringLiteral("ei/ij"),
                        QStringLiteral("ei"), AnswerRecord::Outcome::Right, 2.5};
    QTextStream told(stdout);
    for (int i = 1; i <= count; ++i) {
        answer.word = QString::number(i);
        FileFailure failure;
        if (!log.append(answer, &failure)) {
            errors << "cannot write answer " << i << ": " << failure.sentences() << '\n';
            return 2;
        }
        if (i == tellAfter)
            told << i << Qt::endl;
    }
    return 0;
}
