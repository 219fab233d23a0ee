// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QUrl>

namespace platform {

// Hands an address to whatever program the desktop opens it with
// (the mail program for mailto:, the browser for a web address).
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    // false when no program took the link; the caller carries on either way.
    virtual bool open(const QUrl &address) = 0;
};

class DesktopLinkOpener : public LinkOpener
{
public:
    bool open(const QUrl &address) override;
};

} // namespace platform
