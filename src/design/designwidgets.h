// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "design/designfont.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "design/zoomedlayout.h"

class QSvgRenderer;

// Small widgets that draw the screens as they were designed: labels that may
// grow with their text, stretched pictures, shapes and frames.
namespace design {

// The colours the screens share.
namespace colours {
inline const QColor Background(0xE0, 0xE0, 0xE0);
inline const QColor Red(0xFF, 0x00, 0x00);
inline const QColor DarkRed(0xC0, 0x00, 0x00);
inline const QColor Blue(0x00, 0x00, 0xFF);
inline const QColor DarkBlue(0x00, 0x00, 0xC0);
inline const QColor Navy(0x00, 0x00, 0x80);
inline const QColor PaleYellow(0xFF, 0xFF, 0xC0);
inline const QColor Green(0x00, 0xFF, 0x00);
inline const QColor Yellow(0xFF, 0xFF, 0x00);
inline const QColor White(0xFF, 0xFF, 0xFF);
} // namespace colours

void setTextColour(QWidget *widget, const QColor &colour);
void setFill(QWidget *widget, const QColor &colour);

// A label with the design's font and colour. A label that sizes itself to its
// text keeps its left and top. Text is shown as it stands, never as markup,
// so a player's name always reads as it was typed.
class Label : public QLabel
{
    Q_OBJECT
public:
    enum class Sizing { FixedBox, AutoSize };

    Label(const QString &name, const QString &text, const QRect &box, const QFont &font, const QColor &colour,
          QWidget *parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, Sizing sizing = Sizing::FixedBox);

    void setCaption(const QString &text);
    bool sizesToText() const { return m_sizing == Sizing::AutoSize; }

Q_SIGNALS:
    void clicked();

protected:
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Sizing m_sizing;
};

// A picture stretched to its box; a vector picture is drawn sharp at any
// size and screen density. A pixel picture is scaled smoothly once for each
// size it is shown at, not at every paint.
class Picture : public QWidget
{
    Q_OBJECT
public:
    Picture(const QString &name, const QRect &box, QWidget *parent, const QString &toolTip = QString());

    void setSvg(const QString &resource);
    void setPixmap(const QPixmap &pixmap);
    // Shows the same picture as another picture box.
    void copyFrom(const Picture &other);
    bool hasPicture() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    QPixmap m_scaledPixmap;
    QString m_svgResource;
    QSvgRenderer *m_svg = nullptr;
};

class Shape : public QWidget, public Zoomable
{
    Q_OBJECT
public:
    enum class Kind { Rectangle, Oval };

    Shape(const QString &name, Kind kind, const QRect &box, const QColor &fill, const QColor &border, int borderWidth,
          QWidget *parent);

    void setZoom(qreal zoom) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QColor m_fill;
    QColor m_border;
    int m_borderWidth;
    qreal m_zoom = 1;
};

// A filled frame with its caption on the top edge; its children are placed
// relative to it.
class Frame : public QWidget, public Zoomable
{
    Q_OBJECT
public:
    Frame(const QString &name, const QString &caption, const QRect &box, const QFont &font, const QColor &fill,
          const QColor &captionColour, QWidget *parent);

    void setZoom(qreal zoom) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QColor m_captionColour;
    qreal m_zoom = 1;
};

// A coloured button, as the design's graphical buttons.
class Button : public QPushButton, public Zoomable
{
    Q_OBJECT
public:
    Button(const QString &name, const QString &text, const QRect &box, const QFont &font, const QColor &colour,
           QWidget *parent);

    void setZoom(qreal zoom) override;

private:
    QColor m_colour;
};

// A standard button whose caption wraps onto more lines when it is wider than
// the button, as the design's buttons do. The caption itself stays one text.
class WrappingButton : public QPushButton
{
    Q_OBJECT
public:
    WrappingButton(const QString &name, const QString &text, const QRect &box, const QFont &font, QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A screen that takes the main window's place while it is open: it has no
// close box, and however it closes, by its own button or by the window
// system, it shows the main window again first, so the program never runs on
// without a visible window. It deletes itself when closed. Like the main
// window it opens maximised, and its design grows to fill it.
class ScreenOverMainWindow : public QWidget
{
    Q_OBJECT
public:
    ScreenOverMainWindow(const QString &name, const QString &caption, FixedZoom zoom, QWidget *mainWindow);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> m_mainWindow;
};

} // namespace design
