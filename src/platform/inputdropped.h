// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace platform {

// Drops every key, mouse and touch event of the program for as long as it
// lives: input that queued up while the program could not listen is
// delivered into it and lost.
class InputDropped : public QObject
{
public:
    InputDropped() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->isInputEvent(); }
};

} // namespace platform
