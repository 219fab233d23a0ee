// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "scores/ui/bestresultsscreen.h"

#include "platform/installation.h"
#include "platform/picture.h"
#include "platform/twips.h"
#include "scores/bestresultsfile.h"

#include <QLabel>
#include <QPushButton>

using platform::twips;
using platform::twipsRect;

namespace {

// The screen as it is laid out, in twips.
const QString Caption = QStringLiteral("   DE BESTE RESULTATEN BIJ  VINDREL");
// The window's place and size, applied before any child is built.
constexpr QRect WindowPlace = twipsRect(60, 345, 12705, 8865);
using design::colours::Blue;
using design::colours::Navy;
using design::colours::Red;
// Grey fill for the close button.
const QColor ButtonColour(0xC0, 0xC0, 0xC0);
// Resolved through the installation's application folder, and loadPicture is given that full path.
const QString PictureFile = QStringLiteral("Beeld/scores.gif");

// The picture label scales its pixmap to this whole box, whatever the file's own size.
constexpr QRect PicturePlace = twipsRect(240, 120, 11610, 8160);

// One red column heading. wrapped lets the two headings in a 720-twip-high box break over two
// lines, where the other headings get 360.
struct HeadingLayout
{
    const char *name;
    const char *text;
    QRect place;
    qreal pointSize;
    bool wrapped;
};
const HeadingLayout Headings[] = {
    {"lblNaam2(5)", "Naam :", twipsRect(3360, 600, 2400, 360), 15.75, false},
    {"lblNaam2(2)", "Punten", twipsRect(6000, 600, 1080, 360), 14.25, false},
    {"lblNaam2(0)", "Aantal JUIST", twipsRect(7200, 360, 1440, 720), 14.25, true},
    {"lblNaam2(1)", "Aantal FOUT", twipsRect(8640, 360, 1200, 720), 14.25, true},
};

// Row i stands at RowTop + RowStep * i; rank 1 is blue, the others navy.
constexpr int RowTop = 1320;
// Example: the fifth row (index 4) starts at 1320 + 4 × 720 = 4200 twips. Its 375-twip labels end
// at 4575, above the lower rule at 4800.
constexpr int RowStep = 720;
constexpr qreal RowPointSize = 15.75;
// Object names of the rank numbers, indexed by row. buildControls reads one per row of m_rows, so
// this list needs BestResultCount entries.
const char *const RankNames[] = {"Label2", "Label4", "Label5", "Label6", "Label7"};
constexpr int RankLeft = 2280, RankWidth = 255, RankHeight = 375;

// array is the object-name prefix: addRowLabel names each label prefix(row), e.g. "lblScore(2)".
struct ColumnLayout
{
    const char *array;
    int left;
    int width;
    int height;
};
const ColumnLayout NameColumn {"lblNaam", 2880, 2850, 360};
const ColumnLayout PointsColumn {"lblScore", 6240, 615, 375};
const ColumnLayout RightColumn {"lblWoorden", 7560, 735, 375};
const ColumnLayout WrongColumn {"lblLetters", 8880, 735, 375};

// Shown where no row could be read.
const QString NobodyYet = QStringLiteral("niemand");
// Placeholders a row keeps when its record could not be read. Row 0 shows NobodyYet instead of
// NameNotRead.
const QString NameNotRead = QStringLiteral("mmmmmmmmmm");
const QString NumberNotRead = QStringLiteral("0");

// Endpoints in twips. Equal x values make a vertical rule; anything else makes a horizontal one at
// y1.
struct RuleLayout
{
    const char *name;
    int x1, y1, x2, y2;
};
// Four vertical rules (x1 equals x2) separate the rank, name, points, right and wrong columns. The
// two horizontal ones lie under the headings and under the last row.
const RuleLayout Lines[] = {
    {"Line1", 5880, 480, 5880, 4800}, {"Line2", 7200, 480, 7200, 4800},  {"Line6", 8520, 480, 8520, 4800},
    {"Line5", 2640, 720, 2640, 5160}, {"Line3", 2280, 1080, 9600, 1080}, {"Line4", 2280, 4800, 9720, 4800},
};
// Given in pixels, not twips, so a rule keeps this thickness however twips convert.
constexpr int LineWidth = 3; // pixels

const QString Congratulation = QStringLiteral("Proficiat met je resultaat !");
constexpr QRect CongratulationPlace = twipsRect(3480, 4920, 4695, 495);
constexpr qreal CongratulationPointSize = 18;

const QString CloseText = QStringLiteral("Sluiten");
constexpr qreal ClosePointSize = 18;

// Each row label is centred, blue on row 0 and navy below, with its top at RowTop + RowStep * row.
QLabel *addRowLabel(QWidget *parent, const ColumnLayout &column, int row, const QString &text)
{
    const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(column.array)).arg(row);
    return new design::Label(name, text, twipsRect(column.left, RowTop + RowStep * row, column.width, column.height),
                             design::arial(RowPointSize), row == 0 ? Blue : Navy, parent, Qt::AlignHCenter | Qt::AlignTop);
}

// A rule of LineWidth pixels centred on where the line runs.
void addLine(QWidget *parent, const RuleLayout &line)
{
    auto *rule = new QWidget(parent);
    rule->setObjectName(QLatin1String(line.name));
    // With LineWidth 3, half is 1, so a vertical rule at x covers the pixels x-1 to x+1.
    const int half = LineWidth / 2;
    // The length is the difference of the converted ends, so the rule ends exactly where twips(y2)
    // lands.
    if (line.x1 == line.x2)
        rule->setGeometry(twips(line.x1) - half, twips(line.y1), LineWidth, twips(line.y2) - twips(line.y1));
    else
        rule->setGeometry(twips(line.x1), twips(line.y1) - half, twips(line.x2) - twips(line.x1), LineWidth);
    design::setFill(rule, Red);
}

} // namespace

BestResultsScreen::BestResultsScreen(const platform::Installation &installation, design::FixedZoom zoom, QWidget *mainWindow)
    : design::ScreenOverMainWindow(QStringLiteral("frmScores"), Caption, zoom, mainWindow)
{
    setGeometry(WindowPlace);

    // The labels must exist before showTable writes into m_rows, whose pointers are null until
    // buildControls fills them.
    buildControls(installation);
    // The score file is read here, once, and its records fill the rows.
    showTable(BestResultsFile(installation.scoreFile()).read());
}

void BestResultsScreen::buildControls(const platform::Installation &installation)
{
    // Created first, so the labels and rules made after it are stacked above it as siblings.
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgHelp"));
    picture->setGeometry(PicturePlace);
    picture->setScaledContents(true);
    picture->setPixmap(platform::loadPicture(installation.applicationFile(PictureFile)));

    for (const HeadingLayout &heading : Headings) {
        QLabel *label = new design::Label(QLatin1String(heading.name), QLatin1String(heading.text), heading.place,
                                          design::arial(heading.pointSize), Red, this, Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(heading.wrapped);
    }

    // Each row gets its rank number and four labels with placeholder text; showTable later
    // replaces what it can.
    for (int row = 0; row < int(m_rows.size()); ++row) {
        new design::Label(QLatin1String(RankNames[row]), QString::number(row + 1),
                          twipsRect(RankLeft, RowTop + RowStep * row, RankWidth, RankHeight), design::arial(RowPointSize),
                          row == 0 ? Blue : Navy, this, Qt::AlignLeft | Qt::AlignTop);
        m_rows[row] = {addRowLabel(this, NameColumn, row, row == 0 ? NobodyYet : NameNotRead),
                       addRowLabel(this, PointsColumn, row, NumberNotRead), addRowLabel(this, RightColumn, row, NumberNotRead),
                       addRowLabel(this, WrongColumn, row, NumberNotRead)};
    }

    // Made after the labels, so the rules lie above any label they cross.
    for (const RuleLayout &line : Lines)
        addLine(this, line);

    QFont congratulationFont = design::arial(CongratulationPointSize);
    congratulationFont.setItalic(true);
    new design::Label(QStringLiteral("Label1"), Congratulation, CongratulationPlace, congratulationFont, Blue, this,
                      Qt::AlignHCenter | Qt::AlignTop);

    auto *closeButton = new QPushButton(CloseText, this);
    closeButton->setObjectName(QStringLiteral("cmdSluiten"));
    closeButton->setGeometry(CloseButtonBox);
    closeButton->setFont(design::arial(ClosePointSize, false));
    design::setFill(closeButton, ButtonColour);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void BestResultsScreen::showTable(const ScoreFileContent &content)
{
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const std::optional<BestResult> &record = content.records[row];
        // A record that could not be read keeps the placeholders from buildControls. A damaged row
        // therefore shows "mmmmmmmmmm" and zeros, or "niemand" in row 0.
        if (!record)
            continue;
        m_rows[row].name->setText(record->name);
        m_rows[row].points->setText(QString::number(record->points));
        m_rows[row].right->setText(QString::number(record->right));
        m_rows[row].wrong->setText(QString::number(record->wrong));
    }
}
