/*
 * Shows the program's modal dialogs with Qt widgets. Each one is application-modal, gets its font
 * through design::zoomDialogFont(), and waits in exec() until it closes. The buttons carry Dutch
 * texts set here rather than Qt's own.
 */
#include "platform/dialogs.h"

#include "platform/zoomedlayout.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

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
    design::zoomDialogFont(&dialog);
    // Cancelling or closing the box gives the empty text, the same as confirming an empty entry.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

bool WidgetDialogs::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setWindowModality(Qt::ApplicationModal);
    design::zoomDialogFont(&box);
    box.exec();
    // Any way of closing other than pressing "Ja", such as Escape or the window's close button,
    // gives false.
    return box.clickedButton() == yes;
}

void WidgetDialogs::warn(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setWindowModality(Qt::ApplicationModal);
    design::zoomDialogFont(&box);
    box.exec();
}

} // namespace platform
