#pragma once

#include "scores/scorefile.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QCloseEvent;
class QLabel;

// The best-results screen: the five rows of the score file over a picture.
// "Sluiten" shows mainWindow again and closes this screen, which deletes
// itself; a close by the window system does the same, so the program is
// never left without a visible window.
class FrmScores : public QWidget
{
    Q_OBJECT
public:
    explicit FrmScores(QWidget *mainWindow);

protected:
    void closeEvent(QCloseEvent *event) override;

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

    QPointer<QWidget> m_mainWindow;
    std::array<RowLabels, BestResultCount> m_rows;
};
