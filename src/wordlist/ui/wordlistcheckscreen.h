// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "wordlist/wordlistchecker.h"

#include <QStringList>
#include <QWidget>

// The word-list checker for those who never open a terminal: the report on
// the chosen lists in a plain window that closes with "Sluiten".
class WordListCheckScreen : public QWidget
{
    Q_OBJECT
public:
    explicit WordListCheckScreen(const QList<CheckedFile> &files, QWidget *parent = nullptr);

    // The report as the window shows it: per file its name, whether it can be
    // used, then each finding with its line, what is wrong and what to do.
    static QString reportHtml(const QList<CheckedFile> &files);

    // Asks which word lists to check, starting in startFolder; nothing when
    // the question is cancelled.
    static QStringList askWordLists(const QString &startFolder, QWidget *parent = nullptr);
};
