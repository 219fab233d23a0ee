#pragma once

#include "platform/designwidgets.h"
#include "scores/scorefile.h"

#include <array>

class QLabel;

// The best-results screen: the five rows of the score file over a picture.
// "Sluiten" shows mainWindow again and closes this screen, which deletes
// itself; a close by the window system does the same, so the program is
// never left without a visible window.
class BestResultsScreen : public design::ScreenOverMainWindow
{
    Q_OBJECT
public:
    explicit BestResultsScreen(QWidget *mainWindow);

private:
    struct RowLabels
    {
        QLabel *name = nullptr;
        QLabel *points = nullptr;
        QLabel *right = nullptr;
        QLabel *wrong = nullptr;
    };

    void buildControls();
    void showTable(const ScoreFileContent &content);

    std::array<RowLabels, BestResultCount> m_rows;
};
