// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "help/ui/helpwindow.h"

#include "platform/installation.h"
#include "platform/clock.h"
#include "platform/logging.h"
#include "design/designwidgets.h"
#include "platform/textfilereader.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <optional>

namespace {

const QString Caption = QStringLiteral("   UITLEG  BIJ  VINDREL");
const QColor SluitenColour(0x00, 0xFF, 0xFF);
const QString SluitenText = QStringLiteral("Sluiten");
constexpr qreal SluitenFontSize = 15.75;

const QRect WindowRect = platform::twipsRect(3000, 2400, 8415, 4920);
const QRect PicEindeRect = platform::twipsRect(0, 0, 8415, 4215);
const QRect CmdEindeRect = platform::twipsRect(3720, 4320, 1215, 495);
constexpr int TickInterval = 100;

const QString HelpFile = QStringLiteral("Data/Help.txt");
const QString MissingTextLine = QStringLiteral("De helptekst is niet gevonden:");

// The help text, or nothing when the file cannot be read.
std::optional<QStringList> readHelpText(const QString &path)
{
    platform::TextFileReader reader;
    if (!reader.open(path, HelpScroller::LargestTextBytes)) {
        qCWarning(lcVindrel, "De helptekst %s %s; het helpvenster noemt alleen het bestand. Zet er de helptekst van de installatie terug.",
                  qUtf8Printable(QDir::toNativeSeparators(path)), qUtf8Printable(reader.problem()));
        return std::nullopt;
    }
    QStringList lines;
    while (lines.size() < HelpScroller::MaxLines) {
        const std::optional<QString> line = reader.readLine();
        if (!line)
            break;
        lines.append(*line);
    }
    reader.close();
    return lines;
}

} // namespace

// The visible scroll area. It keeps the last frame handed to it, so a repaint
// shows that frame again until the next one comes.
class FramePicture : public QFrame
{
public:
    explicit FramePicture(QWidget *parent)
        : QFrame(parent)
    {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    }

    void showFrame(const QImage &frame)
    {
        m_frame = frame;
        update(contentsRect());
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        if (m_frame.isNull())
            painter.fillRect(contentsRect(), Qt::black);
        else
            painter.drawImage(contentsRect().topLeft(), m_frame);
    }

private:
    QImage m_frame;
};

HelpWindow::HelpWindow(platform::Clock &clock, const platform::Installation &installation, design::FixedZoom zoom, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_helpFile(installation.applicationFile(HelpFile))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Caption);
    setFixedSize(WindowRect.size());
    design::setFill(this, design::colours::Background);

    m_picEinde = new FramePicture(this);
    m_picEinde->setObjectName(QStringLiteral("picEinde"));
    m_picEinde->setGeometry(PicEindeRect);

    m_cmdEinde = new design::Button(QStringLiteral("cmdEinde"), SluitenText, CmdEindeRect, design::arial(SluitenFontSize, false),
                                    SluitenColour, this);
    connect(m_cmdEinde, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = design::ZoomedLayout::followScreen(this, zoom);
    adoptZoom();
    connect(layout, &design::ZoomedLayout::zoomChanged, this, &HelpWindow::adoptZoom);

    m_scrollTimer = clock.createTimer(this);
    m_scrollTimer->setObjectName(QStringLiteral("tmrVeld"));
    connect(m_scrollTimer, &platform::Timer::timeout, this, &HelpWindow::tick);

    loadSteps();
}

// Runs at opening and again at the end of every pass, so changes to the help
// text show from the next pass on.
void HelpWindow::loadSteps()
{
    move(WindowRect.topLeft());

    const QString &path = m_helpFile;
    const std::optional<QStringList> text = readHelpText(path);
    // The scroller counts in design pixels, whatever the zoom.
    const qreal zoom = design::ZoomedLayout::placementOf(this).zoom;
    m_scroller.load(text.value_or(QStringList{MissingTextLine, QDir::toNativeSeparators(path)}),
                    qRound(m_picEinde->contentsRect().height() / zoom));
    measureLines();

    m_picBuffer.fill(Qt::black);
    drawGradient(m_picBackBuffer);
    m_scrollTimer->setInterval(TickInterval);
    m_scrollTimer->start();
    // In place of a missing text a message names the file. Neither it nor an
    // empty text is worth waiting for, so "Sluiten" is offered at once.
    m_cmdEinde->setVisible(!text || m_scroller.lineCount() == 0);
}

void HelpWindow::adoptZoom()
{
    m_bufferFont = design::zoomedFont(design::arial(HelpScroller::FontSize), design::ZoomedLayout::placementOf(this).zoom);
    // One buffer pixel to each screen pixel, also on a dense screen.
    const qreal density = devicePixelRatioF();
    const QSize pixels = (QSizeF(m_picEinde->contentsRect().size()) * density).toSize();
    m_picBuffer = QImage(pixels, QImage::Format_RGB32);
    m_picBuffer.setDevicePixelRatio(density);
    m_picBuffer.fill(Qt::black);
    m_picBackBuffer = QImage(pixels, QImage::Format_RGB32);
    drawGradient(m_picBackBuffer);
    m_picBackBuffer.setDevicePixelRatio(density);
    measureLines();
}

void HelpWindow::measureLines()
{
    const QFontMetrics metrics(m_bufferFont, &m_picBuffer);
    m_lineWidths.clear();
    m_lineWidths.reserve(m_scroller.lineCount());
    for (const QString &line : m_scroller.lines())
        m_lineWidths.append(metrics.horizontalAdvance(line));
}

void HelpWindow::drawGradient(QImage &surface) const
{
    QPainter painter(&surface);
    for (int row = 0; row < surface.height(); ++row)
        painter.fillRect(0, row, surface.width(), 1, QColor(0, 0, HelpScroller::backdropBlue(row, surface.height())));
}

// Only the lines that reach into the area are drawn: the rest would be
// clipped anyway, and a tick stays cheap however long the text.
void HelpWindow::drawLines()
{
    const qreal zoom = design::ZoomedLayout::placementOf(this).zoom;
    QPainter painter(&m_picBuffer);
    painter.setFont(m_bufferFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const auto [first, last] = m_scroller.visibleLines(int(std::ceil(metrics.height() / zoom)));
    const float centre = m_picEinde->contentsRect().width() / 2.0f;
    for (int i = first; i <= last; ++i) {
        // Where a line stands and which colour it takes count in design
        // pixels; it is drawn at the zoomed place.
        const float y = m_scroller.lineY(i);
        const float x = centre - m_lineWidths.at(i - 1) / 2.0f;
        painter.setPen(QColor(HelpScroller::textColour(y)));
        painter.drawText(QPointF(std::nearbyint(x), std::nearbyint(y * zoom) + metrics.ascent()), m_scroller.lines().at(i - 1));
    }
}

void HelpWindow::tick()
{
    m_picBuffer = m_picBackBuffer;
    if (m_scroller.passOver()) {
        // The new pass begins with a cleared buffer, so this frame is black.
        m_scrollTimer->stop();
        loadSteps();
        m_cmdEinde->show();
    } else {
        drawLines();
    }
    m_picEinde->showFrame(m_picBuffer);
    m_scroller.step();
}

// "Sluiten" and the main window's leaving both end here. A close asked for
// by the window system before "Sluiten" is offered is
// honoured too: the main window stays open, and a long text would otherwise
// keep this window on screen for many minutes.
void HelpWindow::closeEvent(QCloseEvent *event)
{
    m_scrollTimer->stop();
    event->accept();
}
