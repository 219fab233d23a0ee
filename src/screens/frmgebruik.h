#pragma once

#include "platform/designwidgets.h"

// The information screen with the usage agreement and the maker's two links.
// Its accept button shows mainWindow again and closes this screen.
class FrmGebruik : public design::ScreenOverMainWindow
{
    Q_OBJECT
public:
    explicit FrmGebruik(QWidget *mainWindow);
};
