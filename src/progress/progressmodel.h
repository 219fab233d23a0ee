// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "progress/answerlog.h"

#include <QList>
#include <QStringList>

// What the answer log tells about each child: which spelling points they
// master, which words they keep getting wrong, and how that changes from
// week to week.
class ProgressModel
{
public:
    // A spelling point's share right counts only the child's last answers on
    // it, so that it shows what the child can now rather than a month ago.
    static constexpr int RecentAnswers = 20;
    static constexpr int WeakWordCount = 10;

    struct PointShare
    {
        QString spellingPoint; // empty for answers to exercises that name none
        int right = 0;
        int answers = 0;
        double share() const { return answers == 0 ? 0.0 : double(right) / answers; }
        friend bool operator==(const PointShare &, const PointShare &) = default;
    };

    struct WordMistakes
    {
        QString word;
        int wrong = 0;
        int answers = 0;
        friend bool operator==(const WordMistakes &, const WordMistakes &) = default;
    };

    struct WeekShare
    {
        int year = 0; // of the ISO week, which may differ from the date's at New Year
        int week = 0;
        int right = 0;
        int answers = 0;
        double share() const { return answers == 0 ? 0.0 : double(right) / answers; }
        friend bool operator==(const WeekShare &, const WeekShare &) = default;
    };

    // answers: oldest first, as the log holds them.
    explicit ProgressModel(QList<AnswerRecord> answers = {});

    bool isEmpty() const { return m_answers.isEmpty(); }
    // Every name in the log, in alphabetical order.
    QStringList names() const;
    // The name of the last answer: the child who played most recently.
    QString lastName() const;

    // Per spelling point, in alphabetical order.
    QList<PointShare> pointShares(const QString &name) const;
    // The words answered wrong at least once, most often wrong first, at most
    // WeakWordCount of them.
    QList<WordMistakes> weakWords(const QString &name) const;
    // Per ISO week with answers, oldest first.
    QList<WeekShare> weekShares(const QString &name) const;

private:
    QList<AnswerRecord> m_answers;
};
