// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "wordlist/ui/listmakerscreen.h"

#include "design/designwidgets.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "wordlist/listdraft.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

using wordlist::ListDraft;

namespace {

const QString Caption = QStringLiteral("Woordenlijst maken");
const QString PictureFilter = QStringLiteral("Plaatjes (*.png *.gif *.jpg *.jpeg *.bmp);;Alle bestanden (*)");
constexpr QSize WindowSize(980, 700);
constexpr int PreviewSide = 96;
constexpr int TablePictureSide = 40;
constexpr int WordsWidth = 220;
constexpr int FindingsHeight = 130;

// The three group columns follow GappedColumn, so SpellingPointColumn is 5, PictureColumn is 6 and
// ColumnCount is 7, one column for each header label set below.
enum Column {
    WordColumn,
    GappedColumn,
    FirstGroupColumn,
    SpellingPointColumn = FirstGroupColumn + 3,
    PictureColumn,
    ColumnCount
};

// Errors are dark red and anything else is orange. showFindings removes information before
// colouring.
QString severityColour(Finding::Severity severity)
{
    return severity == Finding::Severity::Error ? design::colours::DarkRed.name() : QStringLiteral("#A05000");
}

// Cells are selectable but never editable; changes go through the controls below the table. The
// table owns the item once setItem is called.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// Where a grown-up's own pictures most likely are.
QString pictureFolder()
{
    // Falls back to the home folder when the platform reports no existing pictures folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *made = new QPushButton(text, parent);
    made->setObjectName(name);
    return made;
}

} // namespace

// Qt::Window makes this a separate top-level window even when it has a parent.
ListMakerScreen::ListMakerScreen(platform::Dialogs &dialogs, ListDraft &draft, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_dialogs(dialogs)
    , m_draft(draft)
{
    setObjectName(QStringLiteral("frmWoordenlijst"));
    setWindowTitle(Caption);
    resize(WindowSize);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtNaam"));
    m_name->setPlaceholderText(QStringLiteral("bijvoorbeeld Week 12"));
    m_name->setText(m_draft.name());
    auto *nameRow = new QFormLayout;
    nameRow->addRow(QStringLiteral("&Naam van de lijst:"), m_name);

    m_words = new QPlainTextEdit(this);
    m_words->setObjectName(QStringLiteral("txtWoorden"));
    m_words->setPlaceholderText(QStringLiteral("kaas\nvis\nboom"));
    auto *wordsLabel = new QLabel(QStringLiteral("&Woorden, één per regel:"), this);
    wordsLabel->setBuddy(m_words);
    auto *wordsColumn = new QVBoxLayout;
    wordsColumn->addWidget(wordsLabel);
    wordsColumn->addWidget(m_words);
    m_words->setFixedWidth(WordsWidth);

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("tblVoorstellen"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Woord"), QStringLiteral("Oefening"), QStringLiteral("Groep 1"),
                                        QStringLiteral("Groep 2"), QStringLiteral("Groep 3"), QStringLiteral("Spellingpunt"),
                                        QStringLiteral("Plaatje")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setIconSize(QSize(TablePictureSide, TablePictureSide));
    m_table->verticalHeader()->setDefaultSectionSize(TablePictureSide + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_exercise = new QGroupBox(this);
    m_exercise->setObjectName(QStringLiteral("grpOefening"));
    m_point = new QComboBox(m_exercise);
    m_point->setObjectName(QStringLiteral("cboSpellingpunt"));
    m_position = new QComboBox(m_exercise);
    m_position->setObjectName(QStringLiteral("cboPlaats"));
    m_position->addItems({QStringLiteral("eerste"), QStringLiteral("tweede"), QStringLiteral("derde")});
    // Each field is applied to the draft only when editing finishes (Enter or leaving the field),
    // not on every keystroke, so a half-typed group is not checked.
    for (int i = 0; i < 2; ++i) {
        m_wrong[i] = new QLineEdit(m_exercise);
        m_wrong[i]->setObjectName(QStringLiteral("txtFout%1").arg(i + 1));
        m_wrong[i]->setMaximumWidth(90);
        connect(m_wrong[i], &QLineEdit::editingFinished, this, &ListMakerScreen::applyWrongGroups);
    }
    m_groupsProblem = new QLabel(m_exercise);
    m_groupsProblem->setObjectName(QStringLiteral("lblGroepen"));
    m_groupsProblem->setWordWrap(true);
    m_groupsProblem->setStyleSheet(QStringLiteral("color: %1").arg(design::colours::DarkRed.name()));
    auto *wrongRow = new QHBoxLayout;
    wrongRow->addWidget(m_wrong[0]);
    wrongRow->addWidget(m_wrong[1]);
    // The stretch factor gives the problem text all the width the two fields leave.
    wrongRow->addWidget(m_groupsProblem, 1);

    m_picture = new QLabel(m_exercise);
    m_picture->setObjectName(QStringLiteral("lblPlaatje"));
    m_picture->setFixedSize(PreviewSide, PreviewSide);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setWordWrap(true);
    m_shippedPicture = button(QStringLiteral("btnPlaatjeVindrel"), QStringLiteral("Plaatje van Vindrel"), m_exercise);
    m_ownPicture = button(QStringLiteral("btnEigenPlaatje"), QStringLiteral("Eigen plaatje..."), m_exercise);
    m_noPicture = button(QStringLiteral("btnGeenPlaatje"), QStringLiteral("Geen plaatje"), m_exercise);
    auto *pictureButtons = new QVBoxLayout;
    pictureButtons->addWidget(m_shippedPicture);
    pictureButtons->addWidget(m_ownPicture);
    pictureButtons->addWidget(m_noPicture);
    pictureButtons->addStretch();

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Spellingpunt:"), m_point);
    form->addRow(QStringLiteral("Foute lettergroepen:"), wrongRow);
    form->addRow(QStringLiteral("Juiste lettergroep als:"), m_position);
    auto *exerciseLayout = new QHBoxLayout(m_exercise);
    exerciseLayout->addLayout(form, 1);
    exerciseLayout->addWidget(m_picture);
    exerciseLayout->addLayout(pictureButtons);

    auto *proposalsColumn = new QVBoxLayout;
    proposalsColumn->addWidget(new QLabel(QStringLiteral("Wat Vindrel voorstelt (kies een woord om het te veranderen):"), this));
    proposalsColumn->addWidget(m_table, 1);
    proposalsColumn->addWidget(m_exercise);
    auto *middle = new QHBoxLayout;
    middle->addLayout(wordsColumn);
    middle->addLayout(proposalsColumn, 1);

    m_findings = new QTextEdit(this);
    m_findings->setObjectName(QStringLiteral("txtBevindingen"));
    m_findings->setReadOnly(true);
    m_findings->setFixedHeight(FindingsHeight);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMelding"));
    m_message->setWordWrap(true);
    m_save = button(QStringLiteral("btnOpslaan"), QStringLiteral("&Opslaan"), this);
    QPushButton *close = button(QStringLiteral("btnSluiten"), QStringLiteral("Sluiten"), this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_message, 1);
    bottom->addWidget(m_save);
    bottom->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(middle, 1);
    layout->addWidget(new QLabel(QStringLiteral("Wat de controle van de lijst zegt:"), this));
    layout->addWidget(m_findings);
    layout->addLayout(bottom);

    // Each edit goes straight into the draft; the draft's changed signal then redraws the window
    // through showDraft.
    connect(m_name, &QLineEdit::textChanged, &m_draft, &ListDraft::setName);
    connect(m_words, &QPlainTextEdit::textChanged, this, [this] { m_draft.setText(m_words->toPlainText()); });
    connect(m_table, &QTableWidget::currentCellChanged, this, &ListMakerScreen::showExercise);
    // showExercise refills this box, and clear() emits index -1. The m_showing guard keeps those
    // signals from being written back as the grown-up's choice.
    connect(m_point, &QComboBox::currentIndexChanged, this, [this](int choice) {
        if (!m_showing)
            m_draft.choosePoint(currentWord(), choice);
    });
    connect(m_position, &QComboBox::currentIndexChanged, this, [this](int place) {
        if (!m_showing)
            m_draft.setRightPosition(currentWord(), place + 1);
    });
    connect(m_shippedPicture, &QPushButton::clicked, this, [this] { m_draft.useShippedPicture(currentWord()); });
    connect(m_noPicture, &QPushButton::clicked, this, [this] { m_draft.useNoPicture(currentWord()); });
    connect(m_ownPicture, &QPushButton::clicked, this, &ListMakerScreen::chooseOwnPicture);
    connect(m_save, &QPushButton::clicked, this, &ListMakerScreen::save);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Any change to the draft redraws the table, the exercise, the findings and the save state.
    connect(&m_draft, &ListDraft::changed, this, &ListMakerScreen::showDraft);

    // Draws the draft as it already is, before any change signal arrives.
    showDraft();
    m_name->setFocus();
}

// Returns -1 when no row is selected, or when the row lies beyond the draft's words because the
// table has not been rebuilt yet.
qsizetype ListMakerScreen::currentWord() const
{
    const int row = m_table->currentRow();
    return row >= 0 && row < m_draft.wordCount() ? row : -1;
}

// The table goes first, so the selection is restored before showExercise reads it. Save is enabled
// only when the draft gives no reason against it, and that reason doubles as the message.
void ListMakerScreen::showDraft()
{
    showTable();
    showExercise();
    showFindings();
    const QString why = m_draft.whyNotSavable();
    m_save->setEnabled(why.isEmpty());
    m_message->setText(why);
}

void ListMakerScreen::showTable()
{
    // The row is kept before the rebuild. The blocker stops currentCellChanged from calling
    // showExercise mid-rebuild; showDraft calls it afterwards.
    const int row = m_table->currentRow();
    const QSignalBlocker blocker(m_table);
    // A row that showed a problem across several columns may now hold a proposal, so old spans
    // must go.
    m_table->clearSpans();
    m_table->setRowCount(int(m_draft.wordCount()));
    for (int i = 0; i < m_table->rowCount(); ++i) {
        const wordlist::WordProposal &entry = m_draft.word(i);
        m_table->setItem(i, WordColumn, cell(entry.analysis.word));
        if (!entry.proposal) {
            QTableWidgetItem *problem = cell(entry.problem());
            problem->setForeground(design::colours::DarkRed);
            problem->setToolTip(entry.problem());
            m_table->setItem(i, GappedColumn, problem);
            // The problem text covers every column from the gapped word to the picture, six
            // columns.
            m_table->setSpan(i, GappedColumn, 1, ColumnCount - GappedColumn);
            continue;
        }
        const wordlist::ExerciseProposal &proposal = *entry.proposal;
        m_table->setItem(i, GappedColumn, cell(proposal.gappedWord));
        for (int g = 0; g < 3; ++g) {
            QTableWidgetItem *group = cell(proposal.groups.at(g));
            // rightPosition counts from 1, while g counts from 0.
            if (g + 1 == proposal.rightPosition) {
                QFont bold = m_table->font();
                bold.setBold(true);
                group->setFont(bold);
                group->setBackground(QColor(0xC8, 0xF0, 0xC8));
                group->setToolTip(QStringLiteral("de juiste lettergroep"));
            }
            m_table->setItem(i, FirstGroupColumn + g, group);
        }
        m_table->setItem(i, SpellingPointColumn, cell(proposal.label()));
        const QString pictureFile = m_draft.pictureFile(i);
        // Without a picture file the cell says an empty card is shown. Otherwise it shows the
        // draft's picture name with a small icon.
        QTableWidgetItem *picture = cell(pictureFile.isEmpty() ? QStringLiteral("geen: een lege kaart") : m_draft.picture(i));
        if (!pictureFile.isEmpty())
            picture->setIcon(QIcon(platform::loadPicture(pictureFile)));
        m_table->setItem(i, PictureColumn, picture);
    }
    // The picture's column takes the room that is left.
    for (int column = WordColumn; column < PictureColumn; ++column)
        m_table->resizeColumnToContents(column);
    // Keeps the same row selected, or the last one if words were removed. Row 5 with three rows
    // left becomes 2, and no selection (-1) becomes 0.
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(std::clamp(row, 0, m_table->rowCount() - 1), WordColumn);
}

void ListMakerScreen::showExercise()
{
    const qsizetype index = currentWord();
    // A word that could not be made into an exercise has no proposal, and then the controls are
    // disabled and emptied.
    const bool hasExercise = index >= 0 && m_draft.word(index).proposal;
    m_exercise->setEnabled(hasExercise);
    // Set before clear(), since clearing and refilling the combo boxes emits currentIndexChanged.
    m_showing = true;
    m_point->clear();
    m_groupsProblem->clear();
    if (!hasExercise) {
        m_exercise->setTitle(QStringLiteral("Oefening"));
        for (QLineEdit *wrong : m_wrong)
            wrong->clear();
        m_picture->clear();
        m_showing = false;
        return;
    }
    const wordlist::ExerciseProposal &proposal = *m_draft.word(index).proposal;
    m_exercise->setTitle(QStringLiteral("Oefening bij \"%1\"").arg(proposal.word));
    m_point->addItems(m_draft.pointChoices(index));
    m_point->setCurrentIndex(int(m_draft.chosenPoint(index)));
    m_position->setCurrentIndex(proposal.rightPosition - 1);
    // The two groups that are not right fill the two fields in table order. With rightPosition 2,
    // groups 0 and 2 are used.
    int wrong = 0;
    for (int g = 0; g < 3; ++g) {
        if (g + 1 != proposal.rightPosition)
            m_wrong[wrong++]->setText(proposal.groups.at(g));
    }
    const QString pictureFile = m_draft.pictureFile(index);
    // There are three cases: no file (the game shows an empty card), a file that cannot be loaded,
    // or a preview scaled to fit 96 by 96 keeping its proportions.
    const QPixmap picture = pictureFile.isEmpty() ? QPixmap() : platform::loadPicture(pictureFile);
    if (pictureFile.isEmpty())
        m_picture->setText(QStringLiteral("geen plaatje: het spel toont een lege kaart"));
    else if (picture.isNull())
        m_picture->setText(QStringLiteral("dit plaatje kan niet getoond worden"));
    else
        m_picture->setPixmap(picture.scaled(PreviewSide, PreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The shipped picture can be chosen only when the draft has one for this word.
    m_shippedPicture->setEnabled(!m_draft.shippedPicture(index).isEmpty());
    m_showing = false;
}

void ListMakerScreen::showFindings()
{
    // Without an exercise the checker can only say the list is empty.
    if (m_draft.exerciseCount() == 0) {
        m_findings->setHtml(
            QStringLiteral("<p>Typ of plak links de woorden; hier komt wat er nog aan de lijst verbeterd kan worden.</p>"));
        return;
    }
    // Notes for information are left out; only errors and advice are listed here.
    QList<Finding> findings = m_draft.checked().findings;
    findings.removeIf([](const Finding &finding) { return finding.severity == Finding::Severity::Information; });
    if (findings.isEmpty()) {
        m_findings->setHtml(QStringLiteral("<p>De controle vindt niets: de lijst is klaar om te spelen.</p>"));
        return;
    }
    // What must be fixed comes first.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.severity < b.severity; });
    QString html;
    for (const Finding &finding : std::as_const(findings)) {
        // An empty word means the finding is about the list as a whole.
        const QString word = m_draft.wordOf(finding);
        const QString place = word.isEmpty() ? QStringLiteral("de lijst") : QStringLiteral("\"%1\"").arg(word);
        // All text from the draft or the checker is HTML-escaped; the colour and severity name are
        // inserted as they are.
        html += QStringLiteral("<p><b style=\"color:%1\">%2</b> bij %3: %4<br>\u2192 %5</p>")
                    .arg(severityColour(finding.severity), finding.severityName(), place.toHtmlEscaped(),
                         finding.problem.toHtmlEscaped(), finding.action.toHtmlEscaped());
    }
    m_findings->setHtml(html);
}

void ListMakerScreen::applyWrongGroups()
{
    const qsizetype index = currentWord();
    // Ignored while the window fills the fields itself, or when no word is selected.
    if (m_showing || index < 0)
        return;
    // The draft returns why the groups cannot be used, or an empty text when they are accepted,
    // which clears the label.
    m_groupsProblem->setText(m_draft.setWrongGroups(index, m_wrong[0]->text(), m_wrong[1]->text()));
}

void ListMakerScreen::chooseOwnPicture()
{
    const qsizetype index = currentWord();
    if (index < 0)
        return;
    // The question names the word and starts in the grown-up's pictures folder.
    const QString file
        = m_dialogs.askFile(this, QStringLiteral("Welk plaatje hoort bij \"%1\"?").arg(m_draft.word(index).analysis.word),
                            pictureFolder(), PictureFilter);
    // An empty answer is taken as no choice, and the draft stays as it is.
    if (file.isEmpty())
        return;
    // A non-empty result is a reason the picture cannot be used, shown as a warning.
    if (const QString problem = m_draft.useOwnPicture(index, file); !problem.isEmpty())
        m_dialogs.warn(this, Caption, problem);
}

void ListMakerScreen::closeEvent(QCloseEvent *event)
{
    // Asks only when there is unsaved work; refusing keeps the window open and the draft
    // untouched.
    if (m_draft.hasUnsavedWork()
        && !m_dialogs.confirmDeletion(this, Caption,
                                      QStringLiteral("De lijst is nog niet bewaard. Wilt u het venster toch sluiten? "
                                                     "Wat u hebt getypt en veranderd gaat dan verloren."))) {
        event->ignore();
        return;
    }
    event->accept();
}

void ListMakerScreen::save()
{
    // A list of the same name is replaced only after the grown-up agrees to it.
    wordlist::ExistingList existing = wordlist::ExistingList::Keep;
    if (m_draft.exists()) {
        if (!m_dialogs.confirmDeletion(
                this, Caption,
                QStringLiteral("Er is al een woordenlijst \"%1\". Wilt u die vervangen door deze lijst?").arg(m_draft.name()))) {
            // Declining leaves the draft unsaved, so closing will still ask.
            m_message->setText(QStringLiteral("De lijst is niet bewaard; geef hem een andere naam of bewaar hem opnieuw."));
            return;
        }
        existing = wordlist::ExistingList::Replace;
    }
    // A save problem is shown as a warning. On success, the message gives the saved file's path in
    // the platform's notation.
    if (const QString problem = m_draft.save(existing); !problem.isEmpty()) {
        m_dialogs.warn(this, Caption, problem);
        return;
    }
    m_message->setText(QStringLiteral("De lijst is bewaard als %1 en kan nu gekozen worden in de instellingen van Vindrel, "
                                      "onder \"of met een woordenlijst\".")
                           .arg(QDir::toNativeSeparators(m_draft.path())));
}
