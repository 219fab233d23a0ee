// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/listchoice.h"

#include <QSettings>

namespace {

const QString ListKey = QStringLiteral("oefenen/woordenlijst");

} // namespace

ListChoice::ListChoice(const QString &settingsFile)
    : m_settingsFile(settingsFile)
{
}

QString ListChoice::remembered() const
{
    return QSettings(m_settingsFile, QSettings::IniFormat).value(ListKey).toString();
}

void ListChoice::remember(const QString &listPath)
{
    QSettings(m_settingsFile, QSettings::IniFormat).setValue(ListKey, listPath);
}

void ListChoice::forget()
{
    QSettings(m_settingsFile, QSettings::IniFormat).remove(ListKey);
}
