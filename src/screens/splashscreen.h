#pragma once

#include <QWidget>

namespace platform {
class Timer;
}

// The splash screen. Three seconds after it is shown its timer runs the
// start-up step once: music, main window, the name prompt; then it closes.
class SplashScreen : public QWidget
{
    Q_OBJECT
public:
    explicit SplashScreen(QWidget *parent = nullptr);

    // The message of the name prompt, four lines, the second one empty.
    static QString namePromptMessage();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void startupStep();

    platform::Timer *m_timer;
    bool m_startupDone = false;
};
