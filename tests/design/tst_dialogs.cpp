// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "design/widgetdialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// The real message boxes, answered by keys sent while they are open.
class TestDialogs : public QObject
{
    Q_OBJECT

private:
    // Runs check on the open message box, then answers it with the button
    // captioned answer.
    static void whileOpen(const std::function<void(QMessageBox *)> &check, const QString &answer)
    {
        // A zero-delay timer fires once the message box's own event loop runs, so the box is open
        // when the check runs; with no modal box it returns and answers nothing.
        QTimer::singleShot(0, [check, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            check(box);
            // Captions are compared with their & mnemonic markers removed; the tests that pass an
            // empty answer close the box by a key sent from the check.
            for (QAbstractButton *button : box->buttons()) {
                if (button->text().remove(QLatin1Char('&')) == answer)
                    button->click();
            }
        });
    }

    // Sends a key as a held key repeats it, to the box and to each button.
    static void holdKey(QMessageBox *box, Qt::Key key)
    {
        QList<QWidget *> receivers{box};
        for (QAbstractButton *button : box->buttons())
            receivers.append(button);
        for (QWidget *receiver : receivers) {
            // The last argument marks the press as auto-repeated, as a key held down from before
            // the box opened would send it; every receiver gets one, so where the focus sits does
            // not matter.
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(receiver, &press);
        }
    }

    design::WidgetDialogs m_dialogs;

private Q_SLOTS:
    void heldKeysAnswerNoMessageBox()
    {
        bool stayedOpen = false;
        whileOpen(
            [&](QMessageBox *box) {
                for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_J, Qt::Key_Escape})
                    holdKey(box, key);
                // True only if the box is still open and no button was pressed after every held
                // key; Nee closes it afterwards.
                stayedOpen = box->isVisible() && !box->clickedButton();
            },
            QStringLiteral("Nee"));
        // The box was answered Nee, so askYesNo reports false.
        QCOMPARE(m_dialogs.askYesNo(nullptr, QStringLiteral("EINDE VAN DE OEFENING."), QStringLiteral("Wil je de scores zien ?")),
                 false);
        QVERIFY(stayedOpen);
    }

    void freshEnterAnswersJa()
    {
        whileOpen(
            [](QMessageBox *box) {
                // A fresh, unrepeated Return on the default button answers Ja.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(box->defaultButton(), &press);
            },
            QString());
        QCOMPARE(m_dialogs.askYesNo(nullptr, QStringLiteral("EINDE VAN DE OEFENING."), QStringLiteral("Wil je de scores zien ?")),
                 true);
    }

    // Enter, pressed out of habit, keeps what a deletion would remove.
    void enterKeepsWhatADeletionWouldRemove()
    {
        QString defaultButton;
        whileOpen(
            [&](QMessageBox *box) {
                // Records which button Return would press before pressing it.
                defaultButton = box->defaultButton()->text().remove(QLatin1Char('&'));
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(box->defaultButton(), &press);
            },
            QString());
        // False here means the default button is Nee, so a reflex Enter deletes nothing.
        QCOMPARE(m_dialogs.confirmDeletion(nullptr, QStringLiteral("Vindrel – Voortgang"),
                                           QStringLiteral("Wil je alle antwoorden van Daan wissen?")),
                 false);
        QCOMPARE(defaultButton, QStringLiteral("Nee"));
    }

    void textFromFilesShowsAsItStands()
    {
        // Quotes and tags as they might stand in a file; shown as rich text the tags would vanish.
        const QString text = QStringLiteral("Regel 7: het nummer van het juiste antwoord is \"<b>4</b>\".");
        QString shown;
        whileOpen(
            [&](QMessageBox *box) {
                for (const QLabel *label : box->findChildren<QLabel *>()) {
                    // Only a label holding the exact string in plain-text format counts as showing
                    // it.
                    if (label->text() == text && label->textFormat() == Qt::PlainText)
                        shown = label->text();
                }
            },
            QStringLiteral("OK"));
        // warn blocks until the timer clicks OK.
        m_dialogs.warn(nullptr, QStringLiteral("Probleem met de oefeningen"), text);
        QCOMPARE(shown, text);
    }
};

// QTEST_MAIN provides the QApplication that the real message boxes need.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
