// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>

// The word list a user chose last, or practice "op maat", kept from one
// start to the next. A choice of "gemakkelijk" or "moeilijk" is not kept:
// every start begins with those as the design has them.
class ListChoice
{
public:
    // Kept in the settings file given (the installation's).
    explicit ListChoice(const QString &settingsFile);

    // The list's path; empty when none was chosen last.
    QString remembered() const;
    void remember(const QString &listPath);
    // Whether practice "op maat" was chosen last.
    bool tailoredRemembered() const;
    void rememberTailored();
    void forget();

private:
    QString m_settingsFile;
};
