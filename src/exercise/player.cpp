// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/player.h"

QString Player::defaultName()
{
    return QStringLiteral("vriendje");
}

void Player::setNameFromAnswer(const QString &answer)
{
    m_name = answer.isEmpty() ? defaultName() : answer;
}
