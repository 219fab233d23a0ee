// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "design/designwidgets.h"
#include "platform/twips.h"
#include "scores/scorefile.h"

#include <array>

class QLabel;

namespace platform {
class Installation;
}

// The best-results screen: the five rows of the score file over a picture.
// "Sluiten" shows mainWindow again and closes this screen, which deletes
// itself; a close by the window system does the same, so the program is
// never left without a visible window.
class BestResultsScreen : public design::ScreenOverMainWindow
{
    Q_OBJECT
public:
    BestResultsScreen(const platform::Installation &installation, design::FixedZoom zoom, QWidget *mainWindow);

    // "Sluiten", where the end-to-end tests click it too.
    static constexpr QRect CloseButtonBox = platform::twipsRect(5040, 5400, 1455, 615);

private:
    struct RowLabels
    {
        QLabel *name = nullptr;
        QLabel *points = nullptr;
        QLabel *right = nullptr;
        QLabel *wrong = nullptr;
    };

    void buildControls(const platform::Installation &installation);
    void showTable(const ScoreFileContent &content);

    std::array<RowLabels, BestResultCount> m_rows;
};
