// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "wordlist/wordlistchecker.h"

#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QTextEdit;

namespace platform {
class Installation;
}

// The word-list checker for those who never open a terminal: the report on
// the chosen lists in a plain window that closes with "Sluiten". A list not
// yet in the program's own form gets a button that converts it, after which
// it is checked again.
class WordListCheckScreen : public QWidget
{
    Q_OBJECT
public:
    WordListCheckScreen(const WordListChecker &checker, const QList<CheckedFile> &files, QWidget *parent = nullptr);

    // The report as the window shows it: per file its name, whether it can be
    // used, then each finding with its line, what is wrong and what to do.
    static QString reportHtml(const QList<CheckedFile> &files);

    // Asks which word lists to check, starting in the user's own lists
    // folder; nothing when the question is cancelled.
    static QStringList askWordLists(const platform::Installation &installation, QWidget *parent = nullptr);

private:
    void showReport();
    void convert(const QString &file);

    WordListChecker m_checker;
    QList<CheckedFile> m_files;
    QTextEdit *m_report;
    QLabel *m_message;
    QHBoxLayout *m_convertButtons;
};
