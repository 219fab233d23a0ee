// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "design/zoomedlayout.h"

#include "design/designwidgets.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <QWidget>

namespace design {

qreal screenZoom(const QScreen *screen, FixedZoom fixed)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // A null screen falls back to the primary one; with no screen at all the design area itself is
    // the client, which gives zoom 1 unless one is fixed.
    return DesignZoom(DesignZoom::MaximisedArea, fixed).forClient(screen ? screen->availableSize() : DesignZoom::MaximisedArea).zoom;
}

QFont zoomedFont(const QFont &font, qreal zoom)
{
    QFont zoomed = font;
    // A point size is preferred and scaled exactly; a pixel size is rounded to whole pixels; a
    // font with neither size positive comes back unchanged.
    if (font.pointSizeF() > 0)
        zoomed.setPointSizeF(font.pointSizeF() * zoom);
    else if (font.pixelSize() > 0)
        zoomed.setPixelSize(qRound(font.pixelSize() * zoom));
    return zoomed;
}

void zoomDialogFont(QWidget *dialog, FixedZoom fixed)
{
    const QWidget *parent = dialog->parentWidget();
    const qreal zoom = screenZoom(parent ? parent->screen() : dialog->screen(), fixed);
    // At zoom 1 the dialog's font is left unset rather than set to its own value.
    if (zoom != 1)
        dialog->setFont(zoomedFont(dialog->font(), zoom));
}

ZoomedLayout *ZoomedLayout::fillWindow(QWidget *window, FixedZoom fixed, QSize designArea)
{
    return new ZoomedLayout(window, Mode::FillWindow, fixed, designArea);
}

ZoomedLayout *ZoomedLayout::followScreen(QWidget *window, FixedZoom fixed)
{
    // The window's current size is taken as its design size, so its size must be set before this
    // is called.
    return new ZoomedLayout(window, Mode::FollowScreen, fixed, window->size());
}

DesignZoom::Placement ZoomedLayout::placementOf(const QWidget *window)
{
    // Only a layout that is a direct child of the window counts.
    const auto *layout = window->findChild<ZoomedLayout *>(QString(), Qt::FindDirectChildrenOnly);
    return layout ? layout->placement() : DesignZoom::Placement();
}

ZoomedLayout::ZoomedLayout(QWidget *window, Mode mode, FixedZoom fixed, QSize designArea)
    : QObject(window)
    , m_window(window)
    , m_mode(mode)
    , m_fixed(fixed)
    , m_rule(designArea, fixed)
    , m_windowDesignSize(window->size())
    , m_windowDesignFont(window->font())
{
    // The window's size and font were read as its design in the initialiser list, so both must be
    // set before the layout is made.
    window->installEventFilter(this);
    // A window that follows its screen has its size before it is shown, so
    // that it can be placed (centred, say) at that size.
    if (m_mode == Mode::FollowScreen)
        relayout();
}

// Takes the controls the screen has made so far as designed. Controls inside a
// scroll area or a layout are placed by their parent, not by the design.
void ZoomedLayout::recordChildren(QWidget *parent)
{
    // The check is on the parent, so a window with a layout of its own records no controls at all.
    if (qobject_cast<QAbstractScrollArea *>(parent) || parent->layout())
        return;
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        // A known control is not taken again, only searched for new children; its recorded box
        // stays its design even if the screen moved it since.
        if (m_designs.contains(widget)) {
            recordChildren(widget);
            continue;
        }
        Design design{widget->geometry(), std::nullopt, widget->font()};
        // Only a font set on the control itself is design; an inherited one grows with the
        // parent's font instead.
        if (widget->testAttribute(Qt::WA_SetFont))
            design.font = widget->font();
        m_designs.insert(widget, design);
        widget->installEventFilter(this);
        // Forgets a destroyed control so that apply never reaches a deleted widget.
        connect(widget, &QObject::destroyed, this, [this, widget] { m_designs.remove(widget); });
        recordChildren(widget);
    }
}

bool ZoomedLayout::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_window && m_mode == Mode::FillWindow)
            relayout();
        break;
    case QEvent::Show:
        // The native window exists from now on; it tells when the window
        // moves to another screen.
        if (watched == m_window && m_mode == Mode::FollowScreen && m_window->windowHandle())
            connect(m_window->windowHandle(), &QWindow::screenChanged, this, &ZoomedLayout::relayout, Qt::UniqueConnection);
        break;
    case QEvent::FontChange:
        // m_applying marks the fonts this class sets itself, which are no new design.
        if (watched != m_window && !m_applying)
            fontChanged(static_cast<QWidget *>(watched));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ZoomedLayout::fontChanged(QWidget *widget)
{
    const auto found = m_designs.find(widget);
    if (found == m_designs.end() || !widget->testAttribute(Qt::WA_SetFont))
        return;
    Design &design = *found;
    // A font handed down from the parent, or our own, is no new design.
    if (design.font && widget->font() == design.applied)
        return;
    design.font = widget->font();
    m_applying = true;
    // The new design font is scaled at once to the current zoom.
    widget->setFont(zoomedFont(*design.font, m_placement.zoom));
    design.applied = widget->font();
    m_applying = false;
}

void ZoomedLayout::relayout()
{
    if (m_mode == Mode::FillWindow) {
        apply(m_rule.forClient(m_window->size()));
        return;
    }
    const qreal zoom = screenZoom(m_window->screen(), m_fixed);
    // The window's design size scaled by the zoom, for example 400 by 300 at zoom 1.5 gives 600 by
    // 450; such a window has no offset.
    const QSize size = DesignZoom::Placement{zoom, {}}.map(QRect(QPoint(), m_windowDesignSize)).size();
    // A window of fixed size stays fixed, now at the scaled size.
    if (m_window->minimumSize() == m_window->maximumSize())
        m_window->setFixedSize(size);
    else
        m_window->resize(size);
    apply({zoom, {}});
}

void ZoomedLayout::apply(const DesignZoom::Placement &placement)
{
    // The placement starts at zoom 1 with no offset, so a window of design size at zoom 1 returns
    // here without recording or moving anything.
    if (placement == m_placement)
        return;
    // Recording comes before any control is moved in this pass, so controls added since the last
    // pass are taken at their design boxes.
    recordChildren(m_window);
    const bool zoomChanges = placement.zoom != m_placement.zoom;
    m_placement = placement;
    m_applying = true;
    if (zoomChanges)
        m_window->setFont(zoomedFont(m_windowDesignFont, placement.zoom));
    const DesignZoom::Placement inner{placement.zoom, {}};
    for (auto it = m_designs.begin(); it != m_designs.end(); ++it) {
        QWidget *widget = it.key();
        Design &design = it.value();
        if (zoomChanges && design.font) {
            widget->setFont(zoomedFont(*design.font, placement.zoom));
            design.applied = widget->font();
        }
        // Only the window's direct children take the centring offset; deeper controls stand
        // relative to their parent and take the zoom alone.
        const QRect box = (widget->parentWidget() == m_window ? placement : inner).map(design.box);
        const auto *label = qobject_cast<const Label *>(widget);
        if (label && label->sizesToText())
            widget->move(box.topLeft());
        else
            widget->setGeometry(box);
        // dynamic_cast, as Zoomable is no QObject; it is told the zoom only when the zoom changes.
        if (auto *zoomable = dynamic_cast<Zoomable *>(widget); zoomable && zoomChanges)
            zoomable->setZoom(placement.zoom);
    }
    m_applying = false;
    m_window->update();
    if (zoomChanges)
        Q_EMIT zoomChanged();
}

} // namespace design
