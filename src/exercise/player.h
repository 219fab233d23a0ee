// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>

// The child at the keyboard. The name is asked once at start-up; the series,
// the best results and the goodbye screen read it.
class Player
{
public:
    // The name of a child who gave none.
    static QString defaultName();

    QString name() const { return m_name; }
    // Keeps the answer exactly as typed; only the empty answer becomes the
    // default name.
    void setNameFromAnswer(const QString &answer);

private:
    QString m_name = defaultName();
};
