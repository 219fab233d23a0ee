// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/progressmodel.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

bool alphabetical(const QString &a, const QString &b)
{
    return QString::localeAwareCompare(a, b) < 0;
}

} // namespace

ProgressModel::ProgressModel(QList<AnswerRecord> answers)
    : m_answers(std::move(answers))
{
}

QStringList ProgressModel::names() const
{
    QSet<QString> seen;
    for (const AnswerRecord &answer : m_answers)
        seen.insert(answer.name);
    QStringList names(seen.cbegin(), seen.cend());
    std::sort(names.begin(), names.end(), alphabetical);
    return names;
}

QString ProgressModel::lastName() const
{
    return m_answers.isEmpty() ? QString() : m_answers.constLast().name;
}

QList<ProgressModel::PointShare> ProgressModel::pointShares(const QString &name) const
{
    QHash<QString, PointShare> points;
    for (auto answer = m_answers.crbegin(); answer != m_answers.crend(); ++answer) {
        if (answer->name != name)
            continue;
        PointShare &point = points[answer->spellingPoint];
        if (point.answers == RecentAnswers)
            continue;
        point.spellingPoint = answer->spellingPoint;
        ++point.answers;
        point.right += answer->right() ? 1 : 0;
    }
    QList<PointShare> shares = points.values();
    std::sort(shares.begin(), shares.end(),
              [](const PointShare &a, const PointShare &b) { return alphabetical(a.spellingPoint, b.spellingPoint); });
    return shares;
}

QList<ProgressModel::WordMistakes> ProgressModel::weakWords(const QString &name) const
{
    QHash<QString, WordMistakes> words;
    for (const AnswerRecord &answer : m_answers) {
        if (answer.name != name)
            continue;
        WordMistakes &word = words[answer.word];
        word.word = answer.word;
        ++word.answers;
        word.wrong += answer.right() ? 0 : 1;
    }
    QList<WordMistakes> weak;
    for (const WordMistakes &word : std::as_const(words)) {
        if (word.wrong > 0)
            weak.append(word);
    }
    // Of two words wrong as often, the one that was answered less often is the harder.
    std::sort(weak.begin(), weak.end(), [](const WordMistakes &a, const WordMistakes &b) {
        if (a.wrong != b.wrong)
            return a.wrong > b.wrong;
        if (a.answers != b.answers)
            return a.answers < b.answers;
        return alphabetical(a.word, b.word);
    });
    if (weak.size() > WeakWordCount)
        weak.resize(WeakWordCount);
    return weak;
}

QList<ProgressModel::WeekShare> ProgressModel::weekShares(const QString &name) const
{
    QList<WeekShare> weeks;
    // A week's answers stand together unless the clock was put back; such a
    // week is joined to its earlier part, found at once whatever the log holds.
    QHash<std::pair<int, int>, qsizetype> weekIndex;
    for (const AnswerRecord &answer : m_answers) {
        if (answer.name != name)
            continue;
        WeekShare week;
        week.week = answer.date.weekNumber(&week.year);
        const std::pair key(week.year, week.week);
        auto found = weekIndex.constFind(key);
        if (found == weekIndex.cend()) {
            found = weekIndex.insert(key, weeks.size());
            weeks.append(week);
        }
        WeekShare &target = weeks[*found];
        ++target.answers;
        target.right += answer.right() ? 1 : 0;
    }
    std::sort(weeks.begin(), weeks.end(),
              [](const WeekShare &a, const WeekShare &b) { return std::pair(a.year, a.week) < std::pair(b.year, b.week); });
    return weeks;
}
