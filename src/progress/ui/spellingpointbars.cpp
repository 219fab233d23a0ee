// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "progress/ui/spellingpointbars.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

// %1 is ProgressModel::RecentAnswers; the title's width also counts toward minimumSizeHint.
const QString Title = QStringLiteral("Juist per spellingpunt (laatste %1 antwoorden per punt), zwakste eerst");
const QString ScaleLabel = QStringLiteral("%1 %");

constexpr int Margin = 8;
constexpr int Gap = 10;
constexpr int RowPadding = 6;
constexpr int MinimumBarWidth = 160;
// The bar width sizeHint asks for; minimumSizeHint settles for MinimumBarWidth, so the two hints
// differ by 200 pixels.
constexpr int PreferredBarWidth = 360;
// A bar of nothing right is this wide, so that its row is seen to hold a
// point and not to be empty.
constexpr int StubWidth = 5;
constexpr int PercentFull = 100;
constexpr std::array<int, 5> ScaleMarks {0, 25, 50, 75, 100};

// horizontalAdvance is where the next text would start, which is the room a column must reserve.
int textWidth(const QFontMetrics &metrics, const QString &text)
{
    return metrics.horizontalAdvance(text);
}

} // namespace

SpellingPointBars::SpellingPointBars(QWidget *parent)
    : QWidget(parent)
{
    // Expanding in width but Minimum in height: the widget never shrinks below its rows, which is
    // what makes the enclosing scroll area scroll.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void SpellingPointBars::setPoints(const QList<ProgressModel::PointShare> &points)
{
    m_points = points;
    // Dropping the cached widths makes the next columns() measure the new points; updateGeometry
    // tells the layout the size hints changed.
    m_columns.reset();
    updateGeometry();
    update();
}

const SpellingPointBars::Columns &SpellingPointBars::columns() const
{
    // The cache holds until setPoints or a font change resets it.
    if (m_columns)
        return *m_columns;
    const QFontMetrics metrics = fontMetrics();
    Columns widths {0, 0, 0};
    for (const ProgressModel::PointShare &point : m_points) {
        widths.label = std::max(widths.label, textWidth(metrics, point.label()));
        widths.share = std::max(widths.share, textWidth(metrics, point.shareText()));
    }
    // All three estimates are measured, not only those in use, so the column keeps its width as a
    // child's estimates change.
    for (Mastery mastery : {Mastery::Practise, Mastery::Almost, Mastery::Mastered})
        widths.mastery = std::max(widths.mastery, textWidth(metrics, masteryText(mastery)));
    return m_columns.emplace(widths);
}

int SpellingPointBars::rowHeight() const
{
    return fontMetrics().height() + RowPadding;
}

int SpellingPointBars::barsTop() const
{
    return Margin + fontMetrics().height() + Gap;
}

std::pair<int, int> SpellingPointBars::barSpan() const
{
    const Columns &widths = columns();
    const int left = Margin + widths.label + Gap;
    // The bar's right end is what remains once the estimate and share columns and their gaps are
    // taken from the right.
    const int right = width() - Margin - widths.mastery - Gap - widths.share - Gap;
    // In a window too narrow for the texts, right would fall left of left; the span is then kept
    // StubWidth wide.
    return {left, std::max(right, left + StubWidth)};
}

QRect SpellingPointBars::barRect(qsizetype row) const
{
    const auto [left, right] = barSpan();
    // Example: a share of 0.75 over a span of 360 gives a bar of 270; a share of 0 still gets
    // StubWidth.
    const int length = std::max(StubWidth, qRound(m_points.at(row).share() * (right - left)));
    const int top = barsTop() + int(row) * rowHeight();
    // The bar is inset by half the padding above and below: with padding 6 it starts 3 below the
    // row's top and is 6 shorter than the row.
    return QRect(left, top + RowPadding / 2, length, rowHeight() - RowPadding);
}

QSize SpellingPointBars::minimumSizeHint() const
{
    const Columns &widths = columns();
    const QFontMetrics metrics = fontMetrics();
    // Label, gap, bar, gap, share, gap, estimate, as barSpan lays them out; the bar's own width is
    // added below.
    const int texts = Margin + widths.label + Gap + Gap + widths.share + Gap + widths.mastery + Margin;
    const int titleWidth = Margin + textWidth(metrics, Title.arg(ProgressModel::RecentAnswers)) + Margin;
    // Title, the rows, and the scale beneath them.
    const int height = barsTop() + int(m_points.size()) * rowHeight() + metrics.height() + Margin;
    // Whichever is wider, the texts with the smallest bar or the title, sets the least width.
    return QSize(std::max(texts + MinimumBarWidth, titleWidth), height);
}

QSize SpellingPointBars::sizeHint() const
{
    const QSize minimum = minimumSizeHint();
    // Example: a minimum width of 500 gives a preferred width of 500 − 160 + 360 = 700, at the
    // same height.
    return QSize(minimum.width() - MinimumBarWidth + PreferredBarWidth, minimum.height());
}

void SpellingPointBars::changeEvent(QEvent *event)
{
    // Column widths and row height depend on the font, so the cached widths and the size hints go
    // stale when it changes.
    if (event->type() == QEvent::FontChange) {
        m_columns.reset();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void SpellingPointBars::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const Columns &widths = columns();
    const auto [left, right] = barSpan();
    const int rows = int(m_points.size());
    const int bottom = barsTop() + rows * rowHeight();

    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.drawText(QRect(Margin, Margin, width() - 2 * Margin, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     Title.arg(ProgressModel::RecentAnswers));
    painter.setFont(font());

    // The scale: a line at every quarter, numbered beneath the rows.
    const QColor gridColour = palette().color(QPalette::Mid);
    for (int mark : ScaleMarks) {
        // Example: with a span from 200 to 560, the 25 % mark stands at 200 + 360 · 25 / 100 =
        // 290.
        const int x = left + (right - left) * mark / PercentFull;
        // The 50 % line is drawn 2 wide and the 0 % line solid; the other quarters are dotted and
        // 1 wide.
        painter.setPen(QPen(gridColour, mark == PercentFull / 2 ? 2 : 1, mark == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(x, barsTop(), x, bottom);
        const QString text = ScaleLabel.arg(mark);
        painter.setPen(palette().color(QPalette::Text));
        // Each number is centred in an 80-pixel box around its line, just beneath the last row.
        painter.drawText(QRect(x - 40, bottom, 80, metrics.height()), Qt::AlignHCenter | Qt::AlignTop, text);
    }

    // In a scrolled view only a few of many rows are seen: only they are drawn.
    const int firstRow = std::clamp((event->rect().top() - barsTop()) / rowHeight(), 0, rows);
    // The +1 takes in the partly exposed row at the bottom; endRow is never below firstRow, so the
    // loop may simply run zero times.
    const int endRow = std::clamp((event->rect().bottom() - barsTop()) / rowHeight() + 1, firstRow, rows);
    for (int row = firstRow; row < endRow; ++row) {
        const ProgressModel::PointShare &point = m_points.at(row);
        const QRect bar = barRect(row);
        const QRect line(0, barsTop() + row * rowHeight(), width(), rowHeight());
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(Margin, line.top(), widths.label, line.height()), Qt::AlignRight | Qt::AlignVCenter,
                         point.label());
        painter.fillRect(bar, point.colour());
        // The outline is a darker shade of the fill; the adjusted rectangle keeps the pen inside
        // the bar.
        painter.setPen(point.colour().darker(140));
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Text));
        // The share column starts a gap past the full bar's right end, so shares line up whatever
        // each bar's length.
        const int shareLeft = right + Gap;
        painter.drawText(QRect(shareLeft, line.top(), widths.share, line.height()), Qt::AlignRight | Qt::AlignVCenter,
                         point.shareText());
        painter.drawText(QRect(shareLeft + widths.share + Gap, line.top(), widths.mastery, line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, masteryText(point.mastery));
    }
}
