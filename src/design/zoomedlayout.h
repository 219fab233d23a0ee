// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "design/designzoom.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QRect>

#include <optional>

class QScreen;
class QWidget;

namespace design {

// A control that draws part of itself in design pixels (a border, a margin)
// and so needs to know the zoom besides its box and font.
class Zoomable
{
public:
    virtual void setZoom(qreal zoom) = 0;

protected:
    ~Zoomable() = default;
};

// The zoom a window takes on the screen it opens on: the one the maximised
// screens would take there, or the zoom the player fixed.
qreal screenZoom(const QScreen *screen, FixedZoom fixed);
QFont zoomedFont(const QFont &font, qreal zoom);
// Grows a dialog's text with the zoom of the screen it opens on; the
// toolkit lays the dialog out around its text.
void zoomDialogFont(QWidget *dialog, FixedZoom fixed);

// Grows a window's controls with the zoom. It takes each control's box and
// font as the screen placed them, in design pixels, and places them again
// scaled whenever the zoom or the window's size changes. A font the screen
// sets later (a chosen letter group grows) counts as design too and is scaled
// at once. A control that sizes itself to its text keeps its left and top and
// takes its size from the scaled font. At zoom 1, in a window of the design
// size, nothing is touched.
class ZoomedLayout : public QObject
{
    Q_OBJECT
public:
    // A maximised screen: the design area grows to fill the window, centred.
    static ZoomedLayout *fillWindow(QWidget *window, FixedZoom fixed, QSize designArea = DesignZoom::MaximisedArea);
    // A window of its own design size: it grows, with its controls, by the
    // zoom of the screen it stands on.
    static ZoomedLayout *followScreen(QWidget *window, FixedZoom fixed);

    // The placement of a window's design area; zoom 1 in the corner for a
    // window that did not opt in.
    static DesignZoom::Placement placementOf(const QWidget *window);

    DesignZoom::Placement placement() const { return m_placement; }

Q_SIGNALS:
    void zoomChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Mode { FillWindow, FollowScreen };
    struct Design
    {
        QRect box;
        std::optional<QFont> font;
        // The font last given, to tell the screen's own changes from ours.
        QFont applied;
    };

    ZoomedLayout(QWidget *window, Mode mode, FixedZoom fixed, QSize designArea);
    void recordChildren(QWidget *parent);
    void fontChanged(QWidget *widget);
    void relayout();
    void apply(const DesignZoom::Placement &placement);

    QWidget *m_window;
    Mode m_mode;
    FixedZoom m_fixed;
    DesignZoom m_rule;
    QSize m_windowDesignSize;
    QFont m_windowDesignFont;
    DesignZoom::Placement m_placement;
    QHash<QWidget *, Design> m_designs;
    bool m_applying = false;
};

} // namespace design
