#pragma once

#include <QWidget>

// The best-results screen. "Sluiten" shows mainWindow again and closes this
// screen, which deletes itself.
class FrmScores : public QWidget
{
    Q_OBJECT
public:
    explicit FrmScores(QWidget *mainWindow);
};
