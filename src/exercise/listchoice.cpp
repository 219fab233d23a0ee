// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "exercise/listchoice.h"

#include <QSettings>

namespace {

const QString ListKey = QStringLiteral("oefenen/woordenlijst");
const QString TailoredKey = QStringLiteral("oefenen/opmaat");

} // namespace

ListChoice::ListChoice(const QString &settingsFile)
    : m_settingsFile(settingsFile)
{
}

QString ListChoice::remembered() const
{
    // Each call opens the INI file anew, so nothing is held between calls. A missing key reads as
    // an empty string.
    return QSettings(m_settingsFile, QSettings::IniFormat).value(ListKey).toString();
}

void ListChoice::remember(const QString &listPath)
{
    QSettings settings(m_settingsFile, QSettings::IniFormat);
    // A list and practice "op maat" exclude each other: remembering one removes the other's key
    // first.
    settings.remove(TailoredKey);
    settings.setValue(ListKey, listPath);
}

bool ListChoice::tailoredRemembered() const
{
    // A missing key reads as false.
    return QSettings(m_settingsFile, QSettings::IniFormat).value(TailoredKey).toBool();
}

void ListChoice::rememberTailored()
{
    QSettings settings(m_settingsFile, QSettings::IniFormat);
    // The list key is dropped, so remembered() gives the empty string after this.
    settings.remove(ListKey);
    settings.setValue(TailoredKey, true);
}

void ListChoice::forget()
{
    QSettings settings(m_settingsFile, QSettings::IniFormat);
    settings.remove(ListKey);
    // Both keys are removed, so a next start remembers neither a list nor practice "op maat".
    settings.remove(TailoredKey);
}
