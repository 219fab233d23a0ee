// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Usage: make_answer_log FILE
// Writes the answer log of a class after a school year (100,000 answers) to
// FILE, for timing and looking at the progress window as a teacher sees it.

#include "classlog.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: make_answer_log FILE\n");
        return 1;
    }
    const QByteArray bytes = classYearLog();
    QSaveFile file(arguments.at(1));
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write the answer log %s\n", qPrintable(arguments.at(1)));
        return 2;
    }
    return 0;
}
