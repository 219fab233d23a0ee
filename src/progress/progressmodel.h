// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "progress/answerlog.h"
#include "progress/masterymodel.h"

#include <QColor>
#include <QList>
#include <QStringList>

// What the answer log tells about each child: which spelling points they
// master, which words they keep getting wrong, and how that changes from
// week to week. What the window shows (order, colours, texts) is decided
// here, so that it reads the same wherever it is drawn.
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
        // The estimate from every answer of the child, beside the recent share.
        Mastery mastery = Mastery::Practise;

        double share() const { return answers == 0 ? 0.0 : double(right) / answers; }
        // The point as a grown-up reads it.
        QString label() const;
        // "75 % van 20": the share right and the answers it counts.
        QString shareText() const;
        QColor colour() const { return shareColour(share()); }
        friend bool operator==(const PointShare &, const PointShare &) = default;
    };

    struct WordMistakes
    {
        QString word;
        int wrong = 0;
        int timeUps = 0; // not wrong: the child did not answer in time
        int answers = 0;
        // "maan – 1 van de 2 keer fout, 1 keer tijd om"
        QString text() const;
        friend bool operator==(const WordMistakes &, const WordMistakes &) = default;
    };

    struct WeekShare
    {
        int year = 0; // of the ISO week, which may differ from the date's at New Year
        int week = 0;
        int right = 0;
        int answers = 0;
        double share() const { return answers == 0 ? 0.0 : double(right) / answers; }
        // "week 51", or with the year on a second line when the weeks shown
        // run over more than one year.
        QString label(bool withYear) const;
        friend bool operator==(const WeekShare &, const WeekShare &) = default;
    };

    // Red below half right, then orange, light green and, from the share
    // that counts as mastered, green.
    static QColor shareColour(double share);
    // What the share and the word beside it each say, for the grown-ups: the
    // two can differ (a point right 16 times of the last 20 can still be
    // "bijna"), and a point answered right once is still "nog oefenen",
    // which reads as a fault without it.
    static QString legend();

    // answers: oldest first, as the log holds them.
    explicit ProgressModel(QList<AnswerRecord> answers = {});

    bool hasAnswers() const { return !m_answers.isEmpty(); }
    // Every name in the log, in alphabetical order.
    QStringList names() const;
    // The name of the last answer: the child who played most recently.
    QString lastName() const;

    // Per spelling point, the weakest first: lowest share right, then the
    // weaker estimate, then alphabetical.
    QList<PointShare> pointShares(const QString &name) const;
    // The words answered wrong or out of time at least once, most often wrong
    // first, then most often out of time, at most WeakWordCount of them.
    QList<WordMistakes> weakWords(const QString &name) const;
    // Per ISO week with answers, oldest first.
    QList<WeekShare> weekShares(const QString &name) const;

    // Which of count weeks carry a label on an axis with room for room
    // labels: evenly spaced, the newest week always among them. Oldest first.
    static QList<qsizetype> labelledWeeks(qsizetype count, qsizetype room);

private:
    QList<AnswerRecord> m_answers;
    MasteryModel m_mastery;
};
