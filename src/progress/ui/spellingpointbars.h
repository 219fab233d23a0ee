// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "progress/progressmodel.h"

#include <QWidget>

#include <optional>

// The share right per spelling point as horizontal bars, one row a point in
// the order given: the point's full name at the left, the bar in the colour
// of its share, then the share and the estimate ("kan het", "bijna", "nog
// oefenen"). The widget asks for the room its texts need, so that a name is
// never cut short; a share of nothing still shows a stub of a bar.
class SpellingPointBars : public QWidget
{
    Q_OBJECT
public:
    explicit SpellingPointBars(QWidget *parent = nullptr);

    void setPoints(const QList<ProgressModel::PointShare> &points);
    const QList<ProgressModel::PointShare> &points() const { return m_points; }

    // Where the bar of the point in row stands.
    QRect barRect(qsizetype row) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Columns
    {
        int label;
        int share;
        int mastery;
    };
    // Measured once for the points and the font: every bar's place depends
    // on them, and a child may have thousands of points.
    const Columns &columns() const;
    int rowHeight() const;
    int barsTop() const;
    // The left and right end of the full (100 %) bar.
    std::pair<int, int> barSpan() const;

    QList<ProgressModel::PointShare> m_points;
    mutable std::optional<Columns> m_columns;
};
