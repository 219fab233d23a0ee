// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/player.h"

#include "scores/scorefile.h"

QString Player::defaultName()
{
    return NamelessPlayerName;
}

void Player::setNameFromAnswer(const QString &answer)
{
    m_name = answer.isEmpty() ? defaultName() : answer;
}
