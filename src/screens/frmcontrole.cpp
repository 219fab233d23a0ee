/*
 * Shows the checker's report in a read-only text box with a close button, in a window of its own.
 * askWordLists is separate: a Qt file dialog in Dutch that returns the chosen word lists. The
 * constructor only takes the finished report text and does no checking itself.
 */
#include "screens/frmcontrole.h"

#include "platform/designwidgets.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Caption = QStringLiteral("Woordenlijst controleren");
const QString ChooseCaption = QStringLiteral("Welke woordenlijsten wilt u controleren?");
const QStringList NameFilters = {QStringLiteral("Woordenlijsten (*.txt)"), QStringLiteral("Alle bestanden (*)")};
constexpr qreal ReportPoints = 11;
constexpr QSize WindowSize(960, 560);

} // namespace

// Qt::Window keeps it a top-level window even with a parent. With WA_DeleteOnClose, every close
// deletes it.
FrmControle::FrmControle(const QString &report, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmControle"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Caption);
    resize(WindowSize);

    auto *text = new QPlainTextEdit(report, this);
    text->setObjectName(QStringLiteral("txtVerslag"));
    text->setReadOnly(true);
    text->setFont(design::arial(ReportPoints, false));
    // Long report lines wrap at the window's width instead of scrolling sideways.
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto *close = new QPushButton(QStringLiteral("Sluiten"), this);
    close->setObjectName(QStringLiteral("cmdSluiten"));
    // Default and focused, so Enter closes the window straight away.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    close->setFocus();
}

QStringList FrmControle::askWordLists(const QString &startFolder, QWidget *parent)
{
    // Qt's own dialog, so that every label reads Dutch whatever the desktop.
    QFileDialog dialog(parent, ChooseCaption, startFolder);
    dialog.setObjectName(QStringLiteral("dlgWoordenlijsten"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Several files may be chosen, and each must exist.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(NameFilters);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Zoeken in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Bestandsnaam:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Soort bestand:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Controleren"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annuleren"));
    // Cancelling returns an empty list.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}
