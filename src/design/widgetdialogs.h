// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "design/designzoom.h"
#include "platform/dialogs.h"

namespace design {

// Qt's dialogs, their text grown with the zoom of the screen they open on
// or with the zoom the player fixed.
class WidgetDialogs : public platform::Dialogs
{
public:
    explicit WidgetDialogs(FixedZoom zoom = std::nullopt)
        : m_zoom(zoom)
    {
    }

    QString askText(QWidget *parent, const QString &title, const QString &message) override;
    bool askYesNo(QWidget *parent, const QString &title, const QString &text) override;
    bool confirmDeletion(QWidget *parent, const QString &title, const QString &text) override;
    void openYesNo(QWidget *parent, const QString &title, const QString &text, QObject *context,
                   std::function<void(bool)> answered) override;
    void warn(QWidget *parent, const QString &title, const QString &text) override;
    QString askFile(QWidget *parent, const QString &title, const QString &folder, const QString &nameFilter) override;

private:
    FixedZoom m_zoom;
};

} // namespace design
