// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Answer logs as Voortgang reads them, rewrites them and learns from them.

#include "progress/answerlog.h"
#include "progress/masterymodel.h"

#include "fuzzsupport.h"

#include <QSet>

#include <cmath>

namespace {

// The log's lines taken one at a time, split the plain way: a line ends at
// LF, CR LF or a lone CR.
QList<AnswerRecord> answersLineByLine(const QByteArray &bytes)
{
    QList<AnswerRecord> answers;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        if (const std::optional<AnswerRecord> answer = parseAnswerLine(QByteArrayView(bytes).sliced(start, end - start)))
            answers.append(*answer);
        start = end + (bytes.mid(end, 2) == "\r\n" ? 2 : 1);
    }
    return answers;
}

bool isChance(double value)
{
    return std::isfinite(value) && value >= 0 && value <= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QList<AnswerRecord> answers = parseAnswerLog(bytes);
    FUZZ_CHECK(answers == answersLineByLine(bytes));

    // An answer as the log writes it reads back as that same line: a
    // deletion, which rewrites the file, changes no other child's answers.
    for (const AnswerRecord &answer : answers) {
        const QByteArray line = formatAnswerLine(answer);
        FUZZ_CHECK(line.endsWith('\n') && line.count('\n') == 1 && !line.contains('\r'));
        const std::optional<AnswerRecord> reread = parseAnswerLine(QByteArrayView(line).chopped(1));
        FUZZ_CHECK(reread.has_value());
        FUZZ_CHECK(formatAnswerLine(*reread) == line);
    }

    // Whatever the times and moments, every estimate is a chance.
    const MasteryModel model(answers);
    QSet<QString> names;
    for (const AnswerRecord &answer : answers) {
        FUZZ_CHECK(isChance(model.expectedSuccess(answer.name, answer.spellingPoint, answer.word)));
        names.insert(answer.name);
    }
    for (const QString &name : std::as_const(names)) {
        for (const MasteryModel::PointEstimate &estimate : model.estimates(name)) {
            FUZZ_CHECK(isChance(estimate.success));
            FUZZ_CHECK(std::isfinite(estimate.squaredShortfall) && estimate.squaredShortfall >= 0);
        }
    }
    return 0;
}
