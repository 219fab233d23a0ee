#pragma once

#include <QPointer>
#include <QWidget>

// The information screen with the usage agreement and the maker's two links.
// Its accept button shows mainWindow again and closes this screen, which
// deletes itself.
class FrmGebruik : public QWidget
{
    Q_OBJECT
public:
    explicit FrmGebruik(QWidget *mainWindow);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> m_mainWindow;
};
