// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/ui/wordlistcheckscreen.h"

#include "design/designwidgets.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString Caption = QStringLiteral("Woordenlijst controleren");
const QString ChooseCaption = QStringLiteral("Welke woordenlijsten wilt u controleren?");
const QStringList NameFilters = {QStringLiteral("Woordenlijsten (*.txt)"), QStringLiteral("Alle bestanden (*)")};
constexpr qreal ReportPoints = 11;
constexpr QSize WindowSize(960, 700);

QString severityColour(Finding::Severity severity)
{
    switch (severity) {
    case Finding::Severity::Error:
        return design::colours::DarkRed.name();
    case Finding::Severity::Advice:
        return QStringLiteral("#A05000");
    case Finding::Severity::Information:
        break;
    }
    return QStringLiteral("#606060");
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

QString WordListCheckScreen::reportHtml(const QList<CheckedFile> &files)
{
    QString html;
    for (const CheckedFile &checked : files) {
        html += QStringLiteral("<h3>%1</h3><p>%2<br><b>%3</b></p>")
                    .arg(QFileInfo(checked.file).fileName().toHtmlEscaped(), checked.file.toHtmlEscaped(),
                         capitalised(checked.verdict()).toHtmlEscaped());
        // What must be fixed comes first, notes for information last.
        QList<Finding> findings = checked.findings;
        std::stable_sort(findings.begin(), findings.end(), [](const Finding &a, const Finding &b) { return a.severity < b.severity; });
        for (const Finding &finding : findings) {
            const QString place = finding.line > 0 ? QStringLiteral("Regel %1").arg(finding.line) : QStringLiteral("Het hele bestand");
            html += QStringLiteral("<p><b>%1</b> \u2013 <b style=\"color:%2\">%3</b><br>%4<br>\u2192 %5</p>")
                        .arg(place, severityColour(finding.severity), finding.severityName(),
                             capitalised(finding.problem).toHtmlEscaped(), finding.action.toHtmlEscaped());
        }
    }
    return html;
}

WordListCheckScreen::WordListCheckScreen(const QList<CheckedFile> &files, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmControle"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Caption);
    resize(WindowSize);

    auto *text = new QTextEdit(this);
    text->setObjectName(QStringLiteral("txtVerslag"));
    text->setReadOnly(true);
    text->setFont(design::arial(ReportPoints, false));
    text->setHtml(reportHtml(files));

    auto *close = new QPushButton(QStringLiteral("Sluiten"), this);
    close->setObjectName(QStringLiteral("cmdSluiten"));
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

QStringList WordListCheckScreen::askWordLists(const QString &startFolder, QWidget *parent)
{
    // Qt's own dialog, so that every label reads Dutch whatever the desktop.
    QFileDialog dialog(parent, ChooseCaption, startFolder);
    dialog.setObjectName(QStringLiteral("dlgWoordenlijsten"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(NameFilters);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Zoeken in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Bestandsnaam:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Soort bestand:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Controleren"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annuleren"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}
