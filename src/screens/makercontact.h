// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>
#include <QUrl>

// The maker's two contact addresses and the links made of them. The
// addresses lie in a reserved example domain, so no real person is reached.
class MakerContact
{
public:
    static QString emailAddress();
    static QString webAddress();

    // A new message to the maker with the subject filled in.
    static QUrl mailLink();
    static QUrl webLink();
};
