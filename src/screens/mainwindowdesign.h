// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "exercise/exerciselayout.h"
#include "design/designwidgets.h"
#include "platform/twips.h"

#include <QColor>
#include <QRect>

// How the main window looks: its texts, colours, fonts and the place of
// every control, in the order the controls are made (later ones lie on top).
namespace mainwindowdesign {

using namespace design::colours;
using platform::twipsRect;

// The fills go to the three choice ovals in order, one colour for each box in ChoiceBoxes.
inline const QColor OvalFills[3] = {QColor(0xC0, 0xFF, 0xFF), QColor(0xC0, 0xFF, 0xC0), QColor(0xFF, 0xE0, 0xC0)};
// The frame lines take the window system's title-bar text colour: white in the standard scheme.
inline const QColor &FrameLineColour = White;

// The title marquee takes one step every 600 ms.
inline constexpr int TitleIntervalMs = 600;
// The same caption starts the window title and the marquee text, leading spaces included.
inline const QString Caption = QStringLiteral("  VINDREL");

// The window's size and place before it is maximised, in twips.
inline constexpr QRect WindowBox = twipsRect(240, 690, 20715, 13365);
// The visible design area, framed by two lines on the right and at the bottom.
inline constexpr int DesignRight = 12000;
// In paintEvent, DesignRight and DesignBottom together give the corner where the two frame lines
// meet.
inline constexpr int DesignBottom = 8400;

// The pale yellow bar behind the icons runs from 360 to 5535 twips across and from 7440 to 8295
// down.
inline constexpr QRect MenuBarBox = twipsRect(360, 7440, 5175, 855);

inline constexpr int MenuIconTop = 7560;
// The icons are 630 twips square from a top of 7560, so they end at 8190, inside the bar's bottom
// at 8295.
inline constexpr int MenuIconSize = 630;

struct MenuIcon
{
    const char *name;
    int left;
    const char *toolTip;
    const char *picture;

    // All icons share the same top and size and differ only in their left edge. For the help icon
    // that gives twipsRect(2640, 7560, 630, 630).
    constexpr QRect box() const { return twipsRect(left, MenuIconTop, MenuIconSize, MenuIconSize); }
};

// The lefts step by 720 twips, leaving 90 twips between 630-wide icons; the last one ends at 5430,
// inside the bar. This order must match iconSlots in MainWindow::createControls.
inline constexpr MenuIcon MenuIcons[] = {
    {"imgInfo", 480, "Over MELBRIX", ":/pictures/info.svg"},
    {"imgMuziek", 1200, "MUZIEK : aan / uit", ":/pictures/muziek.svg"},
    {"imgMuziek2", 1920, "ACHTERGRONDMUZIEK : maak je keuze", ":/pictures/muziek2.svg"},
    {"imgHelp", 2640, "HELP : Uitleg", ":/pictures/help.svg"},
    {"imgScores", 3360, "Het PUNTENBORD tonen", ":/pictures/scores.svg"},
    {"imgInstellen", 4080, "INSTELLINGEN", ":/pictures/instellen.svg"},
    {"imgSluiten", 4800, "AFSLUITEN", ":/pictures/sluiten.svg"},
};

struct LabelDesign
{
    const char *name;
    const char *text;
    QRect box;
    qreal points;
    // The colour is held by reference, not copied, so each design refers to a named colour
    // constant.
    const QColor &colour;
    // A label without its own alignment sits at the top left of its box, and a label without its
    // own sizing keeps that box.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    design::Label::Sizing sizing = design::Label::Sizing::FixedBox;
};

struct ButtonDesign
{
    const char *name;
    const char *text;
    QRect box;
    const QColor &colour;
};

struct PictureDesign
{
    const char *name;
    QRect box;
    // A null svg makes the picture with nothing loaded; its pixmap is set later in code.
    const char *svg = nullptr;
};

constexpr Qt::Alignment TopCentre = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment TopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment TopRight = Qt::AlignRight | Qt::AlignTop;
constexpr design::Label::Sizing AutoSize = design::Label::Sizing::AutoSize;
// All buttons share one font size, and only their text, box and colour differ.
constexpr qreal ButtonPoints = 18;

// The AutoSize labels pass AutoSize to design::Label instead of the default FixedBox.
inline const LabelDesign Instruction{"lblOpdracht", "Welke letter(s) ontbreken er ?", twipsRect(360, 240, 5790, 360), 15.75, Navy,
                                     TopLeft, AutoSize};
inline const LabelDesign Instruction2{"lblOpdracht2", "Klik op de knop met die letter(s).", twipsRect(360, 720, 4890, 360), 15.75,
                                      Navy, TopLeft, AutoSize};
// The placeholder caption is what the label shows as made; showExercise replaces it with the real
// gapped word.
inline const LabelDesign GappedWord{"lblWoord", "mmmmmmmm", exerciselayout::GappedWordBox, exerciselayout::WordPoints, DarkRed,
                                    TopCentre, AutoSize};
inline const PictureDesign ExercisePicture{"imgBeeld", twipsRect(1800, 1680, 2055, 2055)};
inline const ButtonDesign Start{"cmdStarten", "Starten", twipsRect(2040, 2400, 1575, 735), Yellow};

inline constexpr const char *OvalNames[3] = {"shpKnop1", "shpKnop2", "shpKnop3"};
inline constexpr const char *ChoiceNames[3] = {"lblKeuze1", "lblKeuze2", "lblKeuze3"};
// These captions only fill the labels until showExercise sets the real choices.
inline constexpr const char *ChoicePlaceholders[3] = {"dd", "sj", "pk"};

inline const ButtonDesign Next{"cmdVolgende", "Volgende", twipsRect(1800, 3840, 2055, 735), Green};
inline const LabelDesign TimeBefore{"lblTijd3", "Je hebt nog", twipsRect(600, 4800, 1935, 495), 15.75, DarkBlue};
// The placeholder 10 is replaced by the controller's seconds left at each state change.
inline const LabelDesign Seconds{"lblTijd", "10", twipsRect(2520, 4680, 495, 495), 21.75, Red, TopCentre};
inline const LabelDesign TimeAfter{"lblTijd2", "seconden over", twipsRect(3120, 4800, 2415, 495), 15.75, DarkBlue};
inline const LabelDesign ScoreTitle{"lbl1", "JE SCORE IS", twipsRect(1560, 5400, 2535, 375), 15.75, Blue, TopCentre};
inline const LabelDesign Score{"lblScore", "0", twipsRect(2040, 5760, 315, 660), 27.75, Blue, TopLeft, AutoSize};
inline const LabelDesign Of{"lbl2", "op", twipsRect(2520, 5760, 735, 615), 24, Red, TopCentre};
inline const LabelDesign Answered{"lblMaxScore", "0", twipsRect(3360, 5760, 315, 660), 27.75, Blue, TopLeft, AutoSize};
inline const PictureDesign Face{"imgControle", twipsRect(720, 5520, 615, 615)};
inline const LabelDesign AnswerCaption{"lblAntwoord", "Het juiste antwoord is :", twipsRect(1200, 6480, 3735, 375), 15.75, Navy};
inline const LabelDesign WholeWord{"lblWoord2", "mmmm", exerciselayout::WholeWordBox, exerciselayout::WordPoints, DarkRed, TopCentre};
inline const ButtonDesign Check{"cmdJuist", "Juist ?", twipsRect(2040, 6480, 1575, 735), Yellow};
// The counts are right-aligned, so numbers of any length end just before their captions at 7560
// twips.
inline const LabelDesign RightCount{"lblScore2", "555", twipsRect(6720, 7200, 735, 510), 21.75, DarkBlue, TopRight, AutoSize};
inline const LabelDesign RightCaption{"lbl01", "JUISTE antwoorden", twipsRect(7560, 7320, 2955, 360), 15.75, DarkRed, TopLeft, AutoSize};
inline const LabelDesign WrongCount{"lblScore3", "555", twipsRect(6720, 7560, 735, 510), 21.75, DarkBlue, TopRight, AutoSize};
inline const LabelDesign WrongCaption{"lbl02", "FOUTE antwoorden", twipsRect(7560, 7680, 2925, 360), 15.75, DarkRed, TopLeft, AutoSize};

// Holders that are never shown: the score with the bonus and the two faces.
inline const LabelDesign ScoreWithBonus{"lblScore1", "0", twipsRect(7200, 8760, 315, 660), 27.75, Blue, TopLeft, AutoSize};
inline const PictureDesign HappyFace{"imgGoed", twipsRect(9480, 8880, 480, 480), ":/pictures/goed.svg"};
inline const PictureDesign SadFace{"imgFout", twipsRect(8880, 8880, 480, 480), ":/pictures/fout.svg"};

// The controls as designed.
inline design::Label *makeLabel(const LabelDesign &label, QWidget *parent)
{
    // Names are read as Latin-1 and texts as UTF-8, so a text may hold characters outside ASCII.
    return new design::Label(QLatin1String(label.name), QString::fromUtf8(label.text), label.box, design::arial(label.points),
                             label.colour, parent, label.alignment, label.sizing);
}

inline design::Button *makeButton(const ButtonDesign &button, QWidget *parent)
{
    // Every button gets the Arial font at ButtonPoints, whatever its design.
    return new design::Button(QLatin1String(button.name), QString::fromUtf8(button.text), button.box, design::arial(ButtonPoints),
                              button.colour, parent);
}

inline design::Picture *makePicture(const PictureDesign &picture, QWidget *parent)
{
    auto *made = new design::Picture(QLatin1String(picture.name), picture.box, parent);
    // Only a picture with an svg path gets its picture loaded here.
    if (picture.svg)
        made->setSvg(QLatin1String(picture.svg));
    return made;
}

} // namespace mainwindowdesign
