// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>

// The main window's title text, which moves one character to the left at
// every tick and comes back in from the right.
class Marquee
{
public:
    static constexpr int LeadingSpaces = 30;

    explicit Marquee(const QString &caption);

    // Back to the spaces followed by the caption.
    void reset();
    void tick();
    QString text() const { return m_text; }

    // Window managers trim and centre titles: no-break spaces keep the text
    // its full, constant width, so the word is seen to move.
    QString titleForWindowManager() const;

private:
    QString m_caption;
    QString m_text;
};
