// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "progress/progressmodel.h"

#include <QWidget>

// The share right per week as a line through one point a week, oldest at the
// left, on a scale of 0 to 100 %. Beneath the line stand as many week labels
// as the width has room for, the newest always among them, each whole and
// none over another.
class WeekChart : public QWidget
{
    Q_OBJECT
public:
    // A label beneath the axis: the week it names, its text (with the year
    // on a second line when the weeks span New Year) and where it stands.
    struct Label
    {
        qsizetype week;
        QString text;
        QRect rect;
    };

    explicit WeekChart(QWidget *parent = nullptr);

    // weeks: oldest first.
    void setWeeks(const QList<ProgressModel::WeekShare> &weeks, const QString &title);
    const QList<ProgressModel::WeekShare> &weeks() const { return m_weeks; }
    QString title() const { return m_title; }

    // The labels at the present size, oldest first.
    QList<Label> labels() const;
    // Where the line runs: 0 % at its bottom, 100 % at its top.
    QRect plotArea() const;
    // Where the point of week stands.
    QPointF pointOf(qsizetype week) const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // pointOf for the plot area given: measuring every label for the area
    // once a point would make painting a hundred weeks take a visible while.
    QPointF pointIn(const QRect &plot, qsizetype week) const;
    bool labelsWithYear() const;
    int widestLabel() const;
    int labelHeight() const;
    int shareLabelWidth() const;

    QList<ProgressModel::WeekShare> m_weeks;
    QString m_title;
};
