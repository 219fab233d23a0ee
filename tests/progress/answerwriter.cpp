// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Usage: answerwriter FILE NAME COUNT
// Appends COUNT answers of NAME to the answer log FILE (COUNT 0: until
// killed), the words numbered "1", "2", "3" and so on, so that a test can see
// whether any went missing or came twice. Exit status 0 when all went well,
// 1 on bad arguments, 2 when an answer could not be written.

#include "progress/answerlog.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = app.arguments();
    bool countOk = false;
    const int count = arguments.value(3).toInt(&countOk);
    if (arguments.size() != 4 || !countOk) {
        errors << "usage: answerwriter FILE NAME COUNT\n";
        return 1;
    }

    const AnswerLog log(arguments.at(1));
    AnswerRecord answer{QDate(2026, 12, 14), QTime(9, 0), arguments.at(2), false, {}, QStringLiteral("ei/ij"),
                        QStringLiteral("ei"), AnswerRecord::Outcome::Right, 2.5};
    for (int i = 1; count == 0 || i <= count; ++i) {
        answer.word = QString::number(i);
        if (!log.append(answer)) {
            errors << "cannot write answer " << i << '\n';
            return 2;
        }
    }
    return 0;
}
