// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "design/designwidgets.h"

namespace platform {
class LinkOpener;
}

// The information screen with the usage agreement and the maker's two links.
// Its accept button shows mainWindow again and closes this screen.
class InformationScreen : public design::ScreenOverMainWindow
{
    Q_OBJECT
public:
    InformationScreen(platform::LinkOpener &links, design::FixedZoom zoom, QWidget *mainWindow);
};
