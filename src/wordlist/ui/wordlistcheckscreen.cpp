// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/ui/wordlistcheckscreen.h"

#include "design/designwidgets.h"
#include "platform/installation.h"
#include "wordlist/wordlistrewrite.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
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

// Information is grey. The switch names every severity, and Information falls through to the grey
// return after it.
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

// Only the first character is made upper case; empty text is returned unchanged.
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

// For each file this writes its name, full path and verdict, then its findings. A stable sort
// keeps findings of equal severity in the checker's order.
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
            // A line number above 0 points at that line; any other finding concerns the whole
            // file.
            const QString place = finding.line > 0 ? QStringLiteral("Regel %1").arg(finding.line) : QStringLiteral("Het hele bestand");
            html += QStringLiteral("<p><b>%1</b> \u2013 <b style=\"color:%2\">%3</b><br>%4<br>\u2192 %5</p>")
                        .arg(place, severityColour(finding.severity), finding.severityName(),
                             capitalised(finding.problem).toHtmlEscaped(), finding.action.toHtmlEscaped());
        }
    }
    return html;
}

// The convert layout has no parent until it is added to the button row below.
WordListCheckScreen::WordListCheckScreen(const WordListChecker &checker, const QList<CheckedFile> &files, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_checker(checker)
    , m_files(files)
    , m_report(new QTextEdit(this))
    , m_message(new QLabel(this))
    , m_convertButtons(new QHBoxLayout)
{
    setObjectName(QStringLiteral("frmControle"));
    // Closing deletes the window, so nothing may keep a pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Caption);
    resize(WindowSize);

    m_report->setObjectName(QStringLiteral("txtVerslag"));
    m_report->setReadOnly(true);
    m_report->setFont(design::arial(ReportPoints, false));

    // What converting did, or why it did not.
    m_message->setObjectName(QStringLiteral("lblMelding"));
    m_message->setWordWrap(true);
    // Selectable so the grown-up can copy a path or reason from the message.
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Stays hidden until a conversion has something to report.
    m_message->hide();

    auto *close = new QPushButton(QStringLiteral("Sluiten"), this);
    close->setObjectName(QStringLiteral("cmdSluiten"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addLayout(m_convertButtons);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_report);
    layout->addWidget(m_message);
    layout->addLayout(buttons);
    showReport();
    close->setFocus();
}

void WordListCheckScreen::showReport()
{
    m_report->setHtml(reportHtml(m_files));

    // The layout is emptied from the front until takeAt returns null. Only buttons are ever added,
    // so widget() is never null here. deleteLater defers the deletion until control returns to the
    // event loop, and delete removes only the layout item.
    while (QLayoutItem *item = m_convertButtons->takeAt(0)) {
        // A button may be the one whose click led here.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    for (const CheckedFile &checked : std::as_const(m_files)) {
        // A convert button is offered only for files that could be read and can be converted.
        if (!checked.readable || !checked.convertible)
            continue;
        const QString name = QFileInfo(checked.file).fileName();
        // With one file the plain label is enough; with several, each button is prefixed with its
        // file name.
        auto *button = new QPushButton(m_files.size() == 1 ? WordListChecker::ConvertButton
                                                           : QStringLiteral("%1: %2").arg(name, WordListChecker::ConvertButton),
                                       this);
        button->setObjectName(QStringLiteral("cmdOmzetten"));
        button->setToolTip(QStringLiteral("Bewaart %1 als Windows-1252 met CR LF; het origineel blijft bewaard als %2.bak.")
                               .arg(QDir::toNativeSeparators(checked.file), name));
        // The path is copied into the lambda, because convert replaces the entries of m_files that
        // a reference would point into.
        const QString file = checked.file;
        connect(button, &QPushButton::clicked, this, [this, file] { convert(file); });
        m_convertButtons->addWidget(button);
    }
}

void WordListCheckScreen::convert(const QString &file)
{
    // The message is shown whatever the outcome; only a rewrite or an already right file is
    // checked again.
    const RewriteOutcome outcome = rewriteAsWindows1252(file);
    m_message->setText(outcome.message);
    m_message->show();
    if (outcome.kind != RewriteOutcome::Kind::Rewritten && outcome.kind != RewriteOutcome::Kind::AlreadyRight)
        return;
    // Every entry with this path is checked again, then the report and buttons are rebuilt from
    // the new results.
    for (CheckedFile &checked : m_files) {
        if (checked.file == file)
            checked = m_checker.check(file);
    }
    showReport();
}

QStringList WordListCheckScreen::askWordLists(const platform::Installation &installation, QWidget *parent)
{
    // The user's own lists are where --maak saves them; a new user's folder
    // is made, so that the question starts where lists belong.
    const QString ownLists = installation.wordListFolder();
    // If the folder cannot be made, the dialog below starts in the home folder instead.
    QDir().mkpath(ownLists);
    // Qt's own dialog, so that every label reads Dutch whatever the desktop.
    QFileDialog dialog(parent, ChooseCaption, QFileInfo(ownLists).isDir() ? ownLists : QDir::homePath());
    dialog.setObjectName(QStringLiteral("dlgWoordenlijsten"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(NameFilters);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Zoeken in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Bestandsnaam:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Soort bestand:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Controleren"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annuleren"));
    // Cancelling gives an empty list.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}
