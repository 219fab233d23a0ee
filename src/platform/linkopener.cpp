// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/linkopener.h"

#include <QDesktopServices>

namespace platform {

bool DesktopLinkOpener::open(const QUrl &address)
{
    return QDesktopServices::openUrl(address);
}

} // namespace platform
