#pragma once

#include <QWidget>

// A help window: the help text scrolls up over a blue gradient; "Sluiten"
// appears after the first pass. Deletes itself when closed.
class FrmHelp : public QWidget
{
    Q_OBJECT
public:
    explicit FrmHelp(QWidget *parent = nullptr);
};
