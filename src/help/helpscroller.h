// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QRgb>
#include <QStringList>

#include <utility>

// The arithmetic of the scrolling help text, free of any widget: where each
// line stands, which colour it takes at that height, and when a pass is over.
// Lines are numbered from 1, as the help text is counted by people.
class HelpScroller
{
public:
    static constexpr int MaxLines = 3000;
    // MaxLines lines of text take a few hundred kilobytes; a larger help file
    // is not read at all.
    static constexpr qint64 LargestTextBytes = 1024 * 1024;
    // The font size in points doubles as a distance in pixels: lines lie
    // FontSize + LineGap pixels apart.
    static constexpr int FontSize = 12;
    static constexpr int LineGap = 6;
    // The last line must rise this far above the top edge to end a pass.
    static constexpr int PassEndMargin = 25;

    // Starts a pass with the given text (its first MaxLines lines) just below
    // an area areaHeight pixels high.
    void load(const QStringList &lines, int areaHeight);

    const QStringList &lines() const { return m_lines; }
    int lineCount() const { return m_lineCount; }
    int scrollOffset() const { return m_scrollOffset; }

    // The top of line i (1 to lineCount()) in pixels from the area's top.
    float lineY(int i) const;
    // Whether the last line has risen far enough for the next pass to start.
    bool passOver() const;
    // The first and last line (1-based) of which a row rowHeight pixels high
    // reaches into the area; first > last when none does.
    std::pair<int, int> visibleLines(int rowHeight) const;
    // Moves the text up by one pixel.
    void step() { --m_scrollOffset; }

    // White near the bottom, turning blue as the line rises, black at the top.
    static QRgb textColour(float y);
    // The backdrop's blue for one pixel row: full at the top, none at the bottom.
    static int backdropBlue(int row, int areaHeight);

private:
    QStringList m_lines;
    qint16 m_lineCount = 0;
    qint32 m_scrollOffset = 0;
    int m_areaHeight = 0;
};
