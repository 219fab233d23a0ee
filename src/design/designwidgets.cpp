// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "design/designwidgets.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>

#include <algorithm>

namespace design {

// Sets all three text roles, so labels, text fields and buttons all take the colour.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// The Window colour is painted only with setAutoFillBackground; Base and Button cover fields and
// buttons.
void setFill(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Plain text keeps a caption with "<" from being read as rich text. The font is set before
// setCaption, so AutoSize measures with the final font.
Label::Label(const QString &name, const QString &text, const QRect &box, const QFont &font, const QColor &colour,
             QWidget *parent, Qt::Alignment alignment, Sizing sizing)
    : QLabel(parent)
    , m_sizing(sizing)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setFont(font);
    setTextColour(this, colour);
    setAlignment(alignment);
    setGeometry(box);
    setCaption(text);
}

// With AutoSize, the label grows or shrinks to fit the text from its current corner; otherwise it
// keeps its box.
void Label::setCaption(const QString &text)
{
    setText(text);
    if (m_sizing == Sizing::AutoSize)
        resize(sizeHint());
}

// A later font change re-measures an AutoSize label as well.
void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_sizing == Sizing::AutoSize)
        resize(sizeHint());
}

// Clicked only when the left button is released inside the label; dragging out before releasing
// gives no click.
void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

Picture::Picture(const QString &name, const QRect &box, QWidget *parent, const QString &toolTip)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(box);
    setToolTip(toolTip);
}

// Drops any pixmap so that paintEvent uses the SVG; the renderer is made once, as a child of this
// widget, and reloaded on each call.
void Picture::setSvg(const QString &resource)
{
    m_pixmap = QPixmap();
    m_svgResource = resource;
    if (!m_svg)
        m_svg = new QSvgRenderer(this);
    m_svg->load(resource);
    update();
}

// Clears the SVG name so that paintEvent takes the pixmap, and drops the cached scaled copy so the
// next paint scales again.
void Picture::setPixmap(const QPixmap &pixmap)
{
    m_svgResource.clear();
    m_pixmap = pixmap;
    m_scaledPixmap = QPixmap();
    update();
}

// Copies the resource name, which is loaded afresh, or the pixmap itself.
void Picture::copyFrom(const Picture &other)
{
    if (other.m_svgResource.isEmpty())
        setPixmap(other.m_pixmap);
    else
        setSvg(other.m_svgResource);
}

bool Picture::hasPicture() const
{
    return !m_pixmap.isNull() || !m_svgResource.isEmpty();
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_svgResource.isEmpty() && m_svg) {
        m_svg->render(&painter, rect());
    } else if (!m_pixmap.isNull()) {
        // The scaled copy is cached at device pixels and made again only when the size or pixel
        // ratio changes; for example, 100x50 at ratio 2 gives 200x100.
        const qreal density = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * density).toSize();
        if (m_scaledPixmap.size() != pixels || m_scaledPixmap.devicePixelRatio() != density) {
            m_scaledPixmap = m_pixmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_scaledPixmap.setDevicePixelRatio(density);
        }
        painter.drawPixmap(0, 0, m_scaledPixmap);
    }
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

Shape::Shape(const QString &name, Kind kind, const QRect &box, const QColor &fill, const QColor &border, int borderWidth,
             QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_fill(fill)
    , m_border(border)
    , m_borderWidth(borderWidth)
{
    setObjectName(name);
    setGeometry(box);
    // Clicks pass through the shape to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Only the border width depends on the zoom; the box is set by whoever places the shape.
void Shape::setZoom(qreal zoom)
{
    m_zoom = zoom;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal borderWidth = m_borderWidth * m_zoom;
    QPen pen(m_border, borderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(m_fill);
    // The border lies inside the shape's box.
    const qreal inset = borderWidth / 2.0;
    // For example, a border of 2 at zoom 1.5 gives a pen of 3 and an inset of 1.5, so the outer
    // edge of the stroke lies on the box edge.
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_kind == Kind::Oval)
        painter.drawEllipse(area);
    else
        painter.drawRect(area);
}

Frame::Frame(const QString &name, const QString &caption, const QRect &box, const QFont &font, const QColor &fill,
             const QColor &captionColour, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_captionColour(captionColour)
{
    setObjectName(name);
    setGeometry(box);
    setFont(font);
    setFill(this, fill);
}

void Frame::setZoom(qreal zoom)
{
    m_zoom = zoom;
    update();
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The etched edge: a dark and a light line, one design pixel thick each.
    const int line = std::max(1, int(m_zoom));
    // Half a text line down, so the top edge runs through the middle of the caption.
    const int edge = metrics.height() / 2;
    // Draws four filled strips, each line pixels thick, along the inside of box.
    const auto outline = [&](const QRect &box, const QColor &colour) {
        painter.fillRect(box.left(), box.top(), box.width(), line, colour);
        painter.fillRect(box.left(), box.bottom() - line + 1, box.width(), line, colour);
        painter.fillRect(box.left(), box.top(), line, box.height(), colour);
        painter.fillRect(box.right() - line + 1, box.top(), line, box.height(), colour);
    };
    const QRect border(0, edge, width() - line, height() - edge - line);
    outline(border, palette().color(QPalette::Mid));
    outline(border.translated(line, line), palette().color(QPalette::Light));

    // The caption sits 6 design pixels from the left, with 2 of padding on each side; its box is
    // filled with the window colour to cut the etched line.
    const int captionLeft = qRound(6 * m_zoom);
    const QRect captionBox(captionLeft, 0, metrics.horizontalAdvance(m_caption) + qRound(4 * m_zoom), metrics.height());
    painter.fillRect(captionBox, palette().color(QPalette::Window));
    painter.setPen(m_captionColour);
    painter.drawText(captionBox, Qt::AlignCenter, m_caption);
}

Button::Button(const QString &name, const QString &text, const QRect &box, const QFont &font, const QColor &colour,
               QWidget *parent)
    : QPushButton(text, parent)
    , m_colour(colour)
{
    setObjectName(name);
    setGeometry(box);
    setFont(font);
    // Gives the button its style sheet from the start, at zoom 1.
    setZoom(1);
}

void Button::setZoom(qreal zoom)
{
    // %1 is the fill and %2 a darker shade for the edge; %3 is the edge width, 2 times the zoom,
    // rounded, so zoom 1.5 gives 3px.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; border: %3px outset %2; }"
                                 "QPushButton:pressed { border-style: inset; }"
                                 "QPushButton:disabled { color: #808080; }"
                                 "QPushButton:focus { outline: 1px dotted black; }")
                      .arg(m_colour.name(), m_colour.darker(140).name())
                      .arg(qRound(2 * zoom)));
}

WrappingButton::WrappingButton(const QString &name, const QString &text, const QRect &box, const QFont &font, QWidget *parent)
    : QPushButton(text, parent)
{
    setObjectName(name);
    setGeometry(box);
    setFont(font);
}

// Keeps the width and finds the height from the text wrapped to the content area, plus the style's
// margins; for example, height 40 with content 30 and wrapped text 50 gives 60.
QSize WrappingButton::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QRect wrapped = fontMetrics().boundingRect(QRect(0, 0, textArea.width(), QWIDGETSIZE_MAX),
                                                     Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    return QSize(width(), wrapped.height() + height() - textArea.height());
}

// The bevel is drawn without text, then the text is drawn wrapped in the content area, greyed when
// the button is disabled.
void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

// A top-level window with a title but no close, minimise or maximise buttons; it is deleted once
// closed.
ScreenOverMainWindow::ScreenOverMainWindow(const QString &name, const QString &caption, FixedZoom zoom, QWidget *mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_mainWindow(mainWindow)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFill(this, colours::Background);
    ZoomedLayout::fillWindow(this, zoom);
}

// Shows the main window again on closing; with no main window, closing only accepts.
void ScreenOverMainWindow::closeEvent(QCloseEvent *event)
{
    if (m_mainWindow)
        m_mainWindow->show();
    event->accept();
}

} // namespace design
