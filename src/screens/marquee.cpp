// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "screens/marquee.h"

// Rotates thirty spaces plus the caption left one character per tick, wrapping the front character
// round to the end.
Marquee::Marquee(const QString &caption)
    : m_caption(caption)
{
    reset();
}

void Marquee::reset()
{
    // The length is fixed here: a 7-letter caption gives 37 characters, and every tick keeps that.
    m_text = QString(LeadingSpaces, QLatin1Char(' ')) + m_caption;
}

void Marquee::tick()
{
    if (!m_text.isEmpty())
        m_text = m_text.mid(1) + m_text.at(0);
}

QString Marquee::titleForWindowManager() const
{
    QString title = m_text;
    title.replace(QLatin1Char(' '), QChar(0x00A0));
    return title;
}
