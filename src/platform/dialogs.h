// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace platform {

// The program's modal dialogs. Every button reads Dutch.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // An input box with a message and a title; the empty text when cancelled.
    virtual QString askText(QWidget *parent, const QString &title, const QString &message) = 0;

    // A message box with the information icon and the buttons "Ja" and "Nee";
    // true when "Ja" was pressed.
    virtual bool askYesNo(QWidget *parent, const QString &title, const QString &text) = 0;

    // The same box for a step that cannot be undone: "Nee" is the default
    // button, so that Enter keeps what is there. True when "Ja" was pressed.
    virtual bool confirmDeletion(QWidget *parent, const QString &title, const QString &text) = 0;

    // The same question without waiting for the answer, for callers inside a
    // timer's event: answered gets true for "Ja" once the box has closed,
    // unless context is gone by then.
    virtual void openYesNo(QWidget *parent, const QString &title, const QString &text, QObject *context,
                           std::function<void(bool)> answered) = 0;

    // A message box with the warning icon and "OK", for files that are
    // missing or damaged.
    virtual void warn(QWidget *parent, const QString &title, const QString &text) = 0;

    // Asks for one existing file, starting in folder and showing the files
    // that nameFilter ("Plaatjes (*.png *.gif)") lets through; the empty text
    // when cancelled.
    virtual QString askFile(QWidget *parent, const QString &title, const QString &folder, const QString &nameFilter) = 0;
};

} // namespace platform
