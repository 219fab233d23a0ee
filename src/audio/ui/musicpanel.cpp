// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "audio/ui/musicpanel.h"

#include "audio/tunetable.h"
#include "design/designwidgets.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

const QString Caption = QStringLiteral(" Kies de muziek :");
const QColor BackColour = design::colours::PaleYellow;
const QColor CaptionColour = design::colours::Navy;
// Left, top, width and height in twips, as for every rectangle on this panel.
constexpr QRect PanelRect = platform::twipsRect(1080, 3840, 2295, 3495);
const QString CaptionFontFamily = design::FontFamily;
// Where the classic Windows face is missing, the Arial-metric face keeps the
// captions inside their buttons; the usual fallback is too wide for them.
const QStringList ControlFontFamilies = {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")};
constexpr int FontPointSize = 12;

// One radio button: its top and width in twips, and the TuneTable number it chooses.
struct TuneOption
{
    int top;
    int width;
    int tuneNumber;
};

constexpr int OptionLeft = 120;
constexpr int OptionHeight = 345;
// Top to bottom, as the indexes run; the tune numbers follow their own order.
constexpr std::array<TuneOption, 7> Options = {{
    {360, 1935, 5},
    {720, 1815, 1},
    {1080, 1935, 2},
    {1440, 1815, 7},
    {1800, 1815, 4},
    {2160, 1815, 3},
    {2520, 1815, 6},
}};

const QString OkCaption = QStringLiteral("O.K.");
constexpr QRect OkRect = platform::twipsRect(720, 3000, 855, 375);

// Tries the listed families in order, at the same 12 points as the caption.
QFont controlFont()
{
    QFont font;
    font.setFamilies(ControlFontFamilies);
    font.setPointSize(FontPointSize);
    font.setBold(false); // not the caption's bold
    return font;
}

} // namespace

MusicPanel::MusicPanel(QWidget *parent)
    : QGroupBox(Caption, parent)
    , m_options(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("fraMuziek"));
    setGeometry(PanelRect);
    // Set on the group box so that it draws the bold caption; every child is given controlFont
    // afterwards, so none keeps it.
    QFont captionFont(CaptionFontFamily);
    captionFont.setPointSize(FontPointSize);
    captionFont.setBold(true);
    setFont(captionFont);
    QPalette panelPalette = palette();
    panelPalette.setColor(QPalette::Window, BackColour);
    panelPalette.setColor(QPalette::WindowText, CaptionColour);
    panelPalette.setColor(QPalette::Text, CaptionColour);
    setPalette(panelPalette);
    // Without this, the pale yellow Window colour would not be painted behind the panel.
    setAutoFillBackground(true);

    // A copy of the panel's colours, but with black instead of navy for the option captions.
    QPalette optionPalette = panelPalette;
    optionPalette.setColor(QPalette::WindowText, Qt::black);
    for (std::size_t index = 0; index < Options.size(); ++index) {
        const TuneOption &option = Options[index];
        // Buttons follow Options top to bottom; for example, the top one, index 0, shows tune 5's
        // caption.
        auto *button = new QRadioButton(TuneTable::caption(option.tuneNumber), this);
        button->setObjectName(QStringLiteral("optMuziek(%1)").arg(index));
        button->setGeometry(platform::twipsRect(OptionLeft, option.top, option.width, OptionHeight));
        button->setFont(controlFont());
        button->setPalette(optionPalette);
        // The button's id is its index, so idClicked hands chooseTune an index from 0 to 6, not a
        // tune number.
        m_options->addButton(button, int(index));
    }
    connect(m_options, &QButtonGroup::idClicked, this, &MusicPanel::chooseTune);

    auto *okButton = new QPushButton(OkCaption, this);
    okButton->setObjectName(QStringLiteral("cmdMuziekKeuze"));
    okButton->setGeometry(OkRect);
    okButton->setFont(controlFont());
    connect(okButton, &QPushButton::clicked, this, &MusicPanel::confirmChoice);

    hide();
}

void MusicPanel::chooseTune(int optionIndex)
{
    // Maps an index to a tune number: for example, index 3 emits 7.
    Q_EMIT tuneChosen(Options[std::size_t(optionIndex)].tuneNumber);
}

void MusicPanel::confirmChoice()
{
    // Hidden before closed is emitted, so receivers already see the panel hidden.
    hide();
    Q_EMIT closed();
}
