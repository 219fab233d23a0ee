#pragma once

#include <QWidget>

namespace platform {
class Timer;
}

// The goodbye screen: thanks the player by name and ends the program 3500 ms
// after it is shown.
class GoodbyeScreen : public QWidget
{
    Q_OBJECT
public:
    explicit GoodbyeScreen(QWidget *parent = nullptr);

    static QString goodbyeText();

Q_SIGNALS:
    // Just before the program ends.
    void programEnding();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void endProgram();

    platform::Timer *m_timer;
};
