// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "design/widgetdialogs.h"

#include "design/zoomedlayout.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace design {
namespace {

// Only a fresh key press answers a message box: a child who still holds
// Enter from the main window, or holds any key, answers nothing with it.
class HeldKeysIgnored : public QObject
{
public:
    explicit HeldKeysIgnored(QWidget *box)
        : QObject(box)
        , m_box(box)
    {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        return widget && (widget == m_box || m_box->isAncestorOf(widget)) && static_cast<QKeyEvent *>(event)->isAutoRepeat();
    }

private:
    QWidget *m_box;
};

// Texts may quote a file (a field of an exercise line, a path), which is
// shown as it stands, never as markup.
void prepareModal(QMessageBox &box, FixedZoom zoom)
{
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    zoomDialogFont(&box, zoom);
    new HeldKeysIgnored(&box);
}

void showModal(QMessageBox &box, FixedZoom zoom)
{
    prepareModal(box, zoom);
    box.exec();
}

enum class DefaultButton { Yes, No };

// "Ja" and "Nee", the one given the default button (pressed by Enter); returns "Ja".
QPushButton *addYesNo(QMessageBox &box, DefaultButton defaultButton = DefaultButton::Yes)
{
    QPushButton *yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
    box.setDefaultButton(defaultButton == DefaultButton::Yes ? yes : no);
    return yes;
}

} // namespace

QString WidgetDialogs::askText(QWidget *parent, const QString &title, const QString &message)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(message);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuleren"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setObjectName(QStringLiteral("nameInputBox"));
    zoomDialogFont(&dialog, m_zoom);
    // The text cursor stands still: a blinking one would wake the program
    // twice a second for as long as a child thinks about what to type.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const bool answered = dialog.exec() == QDialog::Accepted;
    QApplication::setCursorFlashTime(flashTime);
    return answered ? dialog.textValue() : QString();
}

bool WidgetDialogs::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    QPushButton *yes = addYesNo(box);
    showModal(box, m_zoom);
    return box.clickedButton() == yes;
}

bool WidgetDialogs::confirmDeletion(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    QPushButton *yes = addYesNo(box, DefaultButton::No);
    showModal(box, m_zoom);
    return box.clickedButton() == yes;
}

void WidgetDialogs::openYesNo(QWidget *parent, const QString &title, const QString &text, QObject *context,
                              std::function<void(bool)> answered)
{
    auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = addYesNo(*box);
    prepareModal(*box, m_zoom);
    // show(), not open(): open() would make the box modal to its parent only,
    // and the question stands over every window of the program.
    QObject::connect(box, &QDialog::finished, context, [box, yes, answered] { answered(box->clickedButton() == yes); });
    box->show();
}

void WidgetDialogs::warn(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    showModal(box, m_zoom);
}

QString WidgetDialogs::askFile(QWidget *parent, const QString &title, const QString &folder, const QString &nameFilter)
{
    // Qt's own dialog, so that every label reads Dutch whatever the desktop.
    QFileDialog dialog(parent, title, folder, nameFilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Zoeken in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Bestandsnaam:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Soort bestand:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Openen"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annuleren"));
    dialog.setWindowModality(Qt::ApplicationModal);
    zoomDialogFont(&dialog, m_zoom);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace design
