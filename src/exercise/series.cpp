// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/series.h"

void Series::reset()
{
    // The word, the right group and the length are left as they are. The choice is cleared by the
    // caller.
    m_score = 0;
    m_bonusAdded = 0;
    m_rightCount = 0;
    m_wrongCount = 0;
    m_answeredCount = 0;
    restartCountdown();
}

void Series::setExercise(const QString &word, int rightGroup)
{
    m_word = word;
    m_rightGroup = rightGroup;
}

bool Series::judge()
{
    // Choice 0 never counts as right, also when m_rightGroup is 0 for a line whose right choice
    // could not be read.
    const bool right = m_choice != 0 && m_choice == m_rightGroup;
    if (right) {
        ++m_rightCount;
        ++m_score;
    } else {
        ++m_wrongCount;
    }
    return right;
}

bool Series::countAnswered()
{
    ++m_answeredCount;
    // With length text "10", only the tenth answer returns true. Each later answer gives "11",
    // "12" and so on, never equal.
    return QString::number(m_answeredCount) == m_lengthText;
}

int Series::addBonus(bool hard)
{
    // Half the length without rounding: 5 of 10 is not more than half, 6 is.
    if (m_score * 2 <= m_lengthText.toInt())
        return 0;
    // With 8 right of 10 on the hard file, the score becomes 8 + 7 = 15. m_bonusAdded keeps the 7,
    // so scoreWithoutBonus() gives 8 back.
    m_bonusAdded = hard ? HardBonus : EasyBonus;
    m_score += m_bonusAdded;
    return m_bonusAdded;
}

bool Series::countdownStep()
{
    --m_secondsLeft;
    // Further calls go below zero and keep returning true.
    return m_secondsLeft <= 0;
}

QString Series::rightCaption() const
{
    // Only exactly 1 takes the singular, so 0 and 2 read "JUISTE antwoorden".
    return m_rightCount == 1 ? QStringLiteral("JUIST antwoord") : QStringLiteral("JUISTE antwoorden");
}

QString Series::wrongCaption() const
{
    return m_wrongCount == 1 ? QStringLiteral("FOUT antwoord") : QStringLiteral("FOUTE antwoorden");
}

QString Series::secondsCaption() const
{
    return m_secondsLeft == 1 ? QStringLiteral("seconde over") : QStringLiteral("seconden over");
}
