// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "screens/informationscreen.h"

#include "platform/linkopener.h"
#include "platform/twips.h"
#include "design/designwidgets.h"
#include "screens/makercontact.h"

#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>

namespace {

// The leading spaces belong to the caption as it is shown.
const QString Caption = QStringLiteral("   MELBRIX - Uw partner in educatieve software");
const QString EmailText = QStringLiteral("E-mail : ");
const QString WebsiteText = QStringLiteral("Website : ");
const QString GebruikText = QStringLiteral("GEBRUIKSOVEREENKOMST");
// The ampersand marks the next letter as the button's keyboard mnemonic in Qt. The ampersand
// itself is not drawn.
const QString SluitText = QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord");

const QString LogoPicture = QStringLiteral(":/pictures/logo.svg");
const QString HandPicture = QStringLiteral(":/pictures/hand.svg");
const QString AgreementText = QStringLiteral(":/texts/gebruiksovereenkomst.txt");
// The hand cursor is drawn at 32 by 32 pixels. Its hot spot, the point that does the clicking, is
// 13 pixels from the left and 5 from the top.
constexpr QSize HandSize(32, 32);
constexpr QPoint HandHotSpot(13, 5);

const QColor LinkColour = design::colours::Blue;
const QColor GebruikColour = design::colours::Red;
const QColor AgreementBackColour = design::colours::PaleYellow;

constexpr qreal LabelPoints = 12;
constexpr qreal GebruikPoints = 14.25;
constexpr qreal SluitPoints = 9.75;

// Each box is given in twips as left, top, width and height, as the design laid them out.
const QRect LogoRect = platform::twipsRect(360, 240, 3240, 2220);
const QRect EmailRect = platform::twipsRect(3840, 240, 1095, 375);
const QRect MailRect = platform::twipsRect(5760, 240, 3255, 375);
const QRect WebsiteRect = platform::twipsRect(3840, 1680, 1455, 375);
const QRect UrlRect = platform::twipsRect(5760, 1680, 2655, 375);
const QRect GebruikRect = platform::twipsRect(360, 2760, 4455, 495);
const QRect AgreementRect = platform::twipsRect(360, 3360, 11535, 3735);
const QRect SluitRect = platform::twipsRect(4680, 7440, 3375, 615);

QCursor handCursor()
{
    // The pixmap starts fully transparent, so only the drawn hand shows and the corners around it
    // stay see-through.
    QPixmap hand(HandSize);
    hand.fill(Qt::transparent);
    QPainter painter(&hand);
    // The SVG is scaled to fill the whole 32 by 32 pixmap, whatever its own size is.
    QSvgRenderer(HandPicture).render(&painter, QRectF(QPointF(0, 0), HandSize));
    // Painting must end before the pixmap is handed to the cursor, while the painter still holds
    // it.
    painter.end();
    return QCursor(hand, HandHotSpot.x(), HandHotSpot.y());
}

QString agreement()
{
    QFile file(AgreementText);
    // A resource that will not open gives an empty string, and the agreement box is then shown
    // empty.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The bytes are read as UTF-8, and each CRLF pair becomes a single LF, so each line ends in
    // one line break.
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

InformationScreen::InformationScreen(platform::LinkOpener &links, design::FixedZoom zoom, QWidget *mainWindow)
    : design::ScreenOverMainWindow(QStringLiteral("frmGebruik"), Caption, zoom, mainWindow)
{

    auto *imgLogo = new design::Picture(QStringLiteral("imgLogo"), LogoRect, this);
    imgLogo->setSvg(LogoPicture);

    const QFont labelFont = design::arial(LabelPoints);
    new design::Label(QStringLiteral("lblEmail"), EmailText, EmailRect, labelFont, LinkColour, this);
    auto *lblMail = new design::Label(QStringLiteral("lblMail"), MakerContact::emailAddress(), MailRect, labelFont,
                                      LinkColour, this);
    new design::Label(QStringLiteral("lblWebsite"), WebsiteText, WebsiteRect, labelFont, LinkColour, this);
    auto *lblURL = new design::Label(QStringLiteral("lblURL"), MakerContact::webAddress(), UrlRect, labelFont,
                                     LinkColour, this);
    // One cursor is made and set on both links, so the SVG is rendered only once.
    const QCursor hand = handCursor();
    lblMail->setCursor(hand);
    lblURL->setCursor(hand);
    // A link does not change the screen, whether a program takes it or not.
    connect(lblMail, &design::Label::clicked, this, [&links] { links.open(MakerContact::mailLink()); });
    connect(lblURL, &design::Label::clicked, this, [&links] { links.open(MakerContact::webLink()); });

    QFont gebruikFont = design::arial(GebruikPoints);
    gebruikFont.setUnderline(true);
    new design::Label(QStringLiteral("lblGebruik"), GebruikText, GebruikRect, gebruikFont, GebruikColour, this);

    // The agreement can be scrolled but not edited. The vertical scroll bar stays visible even
    // when the text fits.
    auto *text2 = new QPlainTextEdit(this);
    text2->setObjectName(QStringLiteral("Text2"));
    text2->setGeometry(AgreementRect);
    text2->setReadOnly(true);
    text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette textPalette = text2->palette();
    // The Base role colours the text area's background, not the widget's frame.
    textPalette.setColor(QPalette::Base, AgreementBackColour);
    text2->setPalette(textPalette);
    text2->setPlainText(agreement());

    // Too wide for its button on one line: the caption wraps onto two.
    auto *cmdSluit = new design::WrappingButton(QStringLiteral("cmdSluit"), SluitText, SluitRect, design::arial(SluitPoints), this);
    // Accepting only closes this screen; nothing else is connected to the button here.
    connect(cmdSluit, &QPushButton::clicked, this, &QWidget::close);
}
