#pragma once

#include <QGroupBox>

class MusicPlayer;
class QButtonGroup;

// fraMuziek, the music choice panel on the main window: seven tunes to choose
// from and "O.K.". Hidden until the main window shows it.
class MusicPanel : public QGroupBox
{
    Q_OBJECT
public:
    MusicPanel(MusicPlayer *music, QWidget *parent);

Q_SIGNALS:
    // "O.K." hid the panel; the window enables imgMuziek2 again before the
    // chosen tune starts.
    void closed();

private:
    void chooseTune(int optionIndex);
    void confirmChoice();

    MusicPlayer *m_music;
    QButtonGroup *m_options;
};
