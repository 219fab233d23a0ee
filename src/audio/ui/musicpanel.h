// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QGroupBox>

class QButtonGroup;

// fraMuziek, the music choice panel on the main window: seven tunes to choose
// from and "O.K.". Hidden until the main window shows it. It only says what
// was chosen; whoever owns it and the music player connects the two.
class MusicPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit MusicPanel(QWidget *parent);

Q_SIGNALS:
    // A tune was clicked; it plays only after "O.K.".
    void tuneChosen(int tuneNumber);
    // "O.K." hid the panel: the chosen tune is to start now.
    void closed();

private:
    void chooseTune(int optionIndex);
    void confirmChoice();

    QButtonGroup *m_options;
};
