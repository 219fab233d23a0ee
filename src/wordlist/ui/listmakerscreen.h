// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QGroupBox;

namespace platform {
class Dialogs;
}
namespace wordlist {
class ListDraft;
}

// The window "Woordenlijst maken": the grown-up types or pastes words and
// names the list; a table shows the exercise proposed for each word, the
// chosen one can be changed below it, what the checker finds is shown as it
// is typed, and the list is saved in the user's own folder.
class ListMakerScreen : public QWidget
{
    Q_OBJECT
public:
    ListMakerScreen(platform::Dialogs &dialogs, wordlist::ListDraft &draft, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showDraft();
    void showTable();
    void showExercise();
    void showFindings();
    qsizetype currentWord() const;
    void applyWrongGroups();
    void chooseOwnPicture();
    void save();

    platform::Dialogs &m_dialogs;
    wordlist::ListDraft &m_draft;

    QLineEdit *m_name;
    QPlainTextEdit *m_words;
    QTableWidget *m_table;
    QGroupBox *m_exercise;
    QComboBox *m_point;
    QComboBox *m_position;
    QLineEdit *m_wrong[2];
    QLabel *m_groupsProblem;
    QLabel *m_picture;
    QPushButton *m_shippedPicture;
    QPushButton *m_ownPicture;
    QPushButton *m_noPicture;
    QTextEdit *m_findings;
    QLabel *m_message;
    QPushButton *m_save;
    // Whether the window is showing the draft, so the controls' signals are
    // not taken for the grown-up's changes.
    bool m_showing = false;
};
