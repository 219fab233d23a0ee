// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/ui/weekchart.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace {

const QString ShareLabel = QStringLiteral("%1 %");

constexpr int Margin = 8;
constexpr int Gap = 8;
constexpr int TickLength = 4;
constexpr int PointRadius = 3;
constexpr int PercentFull = 100;
constexpr std::array<int, 5> ShareMarks {0, 25, 50, 75, 100};
// Room between two week labels, in widths of the widest label.
constexpr double LabelSpacing = 1.6;
// Enough for a few labels and a line that shows its ups and downs.
constexpr int MinimumPlotWidth = 160;
constexpr int MinimumPlotHeight = 80;
// One colour serves both the line and the dots on it.
const QColor LineColour(0x20, 0x9f, 0xdf);

} // namespace

WeekChart::WeekChart(QWidget *parent)
    : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void WeekChart::setWeeks(const QList<ProgressModel::WeekShare> &weeks, const QString &title)
{
    m_weeks = weeks;
    m_title = title;
    updateGeometry();
    update();
}

bool WeekChart::labelsWithYear() const
{
    // The year is shown only when the first and newest week shown fall in different ISO years.
    return !m_weeks.isEmpty() && m_weeks.constFirst().year != m_weeks.constLast().year;
}

int WeekChart::widestLabel() const
{
    const QFontMetrics metrics = fontMetrics();
    const bool withYear = labelsWithYear();
    // Starting at 1 keeps the result positive, which labels() divides by, even with no weeks or
    // empty labels.
    int widest = 1;
    for (const ProgressModel::WeekShare &week : m_weeks) {
        // A label with the year has two lines; each line is measured on its own, so the longest
        // line sets the width.
        for (const QString &line : week.label(withYear).split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

int WeekChart::labelHeight() const
{
    // Two text lines when the years are shown, one otherwise.
    return (labelsWithYear() ? 2 : 1) * fontMetrics().height();
}

int WeekChart::shareLabelWidth() const
{
    // The "100 %" label is taken as the widest share label, so its width sets the left column.
    return fontMetrics().horizontalAdvance(ShareLabel.arg(PercentFull));
}

QRect WeekChart::plotArea() const
{
    const QFontMetrics metrics = fontMetrics();
    // The first and the newest label stand centred beneath their points: half
    // a label of room at either end keeps them whole.
    const int halfLabel = widestLabel() / 2 + 1;
    // The left edge leaves room for the share labels or for half the first week label, whichever
    // needs more.
    const int left = Margin + std::max(shareLabelWidth() + Gap, halfLabel);
    const int right = width() - Margin - halfLabel;
    // The title above; beneath, the bottom share label's lower half and the week labels.
    const int top = Margin + metrics.height() + Gap;
    const int bottom = height() - Margin - labelHeight() - metrics.height() / 2 - TickLength;
    // The max calls keep the rectangle from turning inside out when the widget is smaller than its
    // texts.
    return QRect(QPoint(left, top), QPoint(std::max(left, right), std::max(top, bottom)));
}

QPointF WeekChart::pointOf(qsizetype week) const
{
    return pointIn(plotArea(), week);
}

QPointF WeekChart::pointIn(const QRect &plot, qsizetype week) const
{
    // Half a week of room at either end, so that no point sits on the edge.
    const qreal step = qreal(plot.width()) / qreal(std::max<qsizetype>(1, m_weeks.size()));
    const qreal x = plot.left() + (qreal(week) + 0.5) * step;
    // A share of 0 lies on the bottom edge, 1 on the top; e.g. 0.75 in a plot from 40 to 240 gives
    // y = 240 − 0.75 · 200 = 90.
    const qreal y = plot.bottom() - m_weeks.at(week).share() * (plot.bottom() - plot.top());
    return {x, y};
}

QList<WeekChart::Label> WeekChart::labels() const
{
    QList<Label> labels;
    if (m_weeks.isEmpty())
        return labels;
    const int widest = widestLabel();
    const QRect plot = plotArea();
    // room is how many labels fit at 1.6 label widths each, at least one; e.g. 400 pixels with
    // labels 50 wide give 400 / 80 = 5.
    const qsizetype room = std::max<qsizetype>(1, qsizetype(plot.width() / (widest * LabelSpacing)));
    const bool withYear = labelsWithYear();
    // The labels start below the tick and half a text line lower, clear of the 0 % label's lower
    // half.
    const int top = plot.bottom() + TickLength + fontMetrics().height() / 2;
    for (qsizetype week : ProgressModel::labelledWeeks(m_weeks.size(), room)) {
        const int centre = qRound(pointIn(plot, week).x());
        // Every label box is widest wide and centred on its week's point, so labels line up
        // whatever their own text length.
        labels.append({week, m_weeks.at(week).label(withYear), QRect(centre - widest / 2, top, widest, labelHeight())});
    }
    return labels;
}

QSize WeekChart::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Only half a label is asked for at the right, matching plotArea's room for the newest label's
    // right half.
    const int width = Margin + shareLabelWidth() + Gap + MinimumPlotWidth + widestLabel() / 2 + Margin;
    const int height = Margin + metrics.height() + Gap + MinimumPlotHeight + metrics.height() / 2 + TickLength + labelHeight() + Margin;
    return {width, height};
}

QSize WeekChart::sizeHint() const
{
    // The preferred size adds a second minimal plot's width and height to the least size.
    return minimumSizeHint() + QSize(MinimumPlotWidth, MinimumPlotHeight);
}

void WeekChart::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void WeekChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect plot = plotArea();
    const QColor textColour = palette().color(QPalette::Text);
    const QColor gridColour = palette().color(QPalette::Midlight);

    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(textColour);
    painter.drawText(QRect(Margin, Margin, width() - 2 * Margin, metrics.height()), Qt::AlignHCenter | Qt::AlignVCenter, m_title);
    painter.setFont(font());

    // The scale: a line at every quarter, numbered at the left.
    for (int mark : ShareMarks) {
        // Example: in a plot from 40 to 240, the 50 % line lies at 240 − 200 · 50 / 100 = 140.
        const int y = plot.bottom() - (plot.bottom() - plot.top()) * mark / PercentFull;
        // The 0 % line uses the darker Mid colour, the other quarters the lighter Midlight.
        painter.setPen(QPen(mark == 0 ? palette().color(QPalette::Mid) : gridColour, 1));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(textColour);
        // Each share label is right-aligned in the column left of the plot, vertically centred on
        // its line.
        painter.drawText(QRect(Margin, y - metrics.height() / 2, plot.left() - Gap - Margin, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, ShareLabel.arg(mark));
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());

    // Ticks and labels go only to the weeks labelledWeeks picks, while every week still gets a
    // point.
    for (const Label &label : labels()) {
        const int x = qRound(pointIn(plot, label.week).x());
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + TickLength);
        painter.setPen(textColour);
        painter.drawText(label.rect, Qt::AlignHCenter | Qt::AlignTop, label.text);
    }

    // With no weeks the title and scale still show; the line and dots are skipped because pointIn
    // needs at least one week.
    if (m_weeks.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // The path starts at the oldest week and joins each following week in order.
    QPainterPath line(pointIn(plot, 0));
    for (qsizetype week = 1; week < m_weeks.size(); ++week)
        line.lineTo(pointIn(plot, week));
    painter.setPen(QPen(LineColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    // The dots are filled without outline after the line is drawn, so they sit on top of it.
    painter.setBrush(LineColour);
    painter.setPen(Qt::NoPen);
    for (qsizetype week = 0; week < m_weeks.size(); ++week)
        painter.drawEllipse(pointIn(plot, week), PointRadius, PointRadius);
}
