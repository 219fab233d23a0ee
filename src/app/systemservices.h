// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "design/designzoom.h"
#include "design/widgetdialogs.h"
#include "platform/audioplugin.h"
#include "platform/clock.h"
#include "platform/linkopener.h"
#include "platform/random.h"
#include "platform/services.h"

namespace platform {
class Installation;
}

// The system's own services, alive as long as this object. The sound comes
// from the installation's audio plugin, loaded on the first sound or tune;
// its device closes with this object, after every sound and player made on
// it. The dialogs take the zoom the player fixed.
class SystemServices
{
public:
    SystemServices(const platform::Installation &installation, design::FixedZoom zoom);
    SystemServices(const SystemServices &) = delete;
    SystemServices &operator=(const SystemServices &) = delete;

    const platform::Services &set() const { return m_set; }

private:
    platform::AudioPlugin m_audio;
    platform::SystemClock m_clock;
    platform::SystemRandom m_random;
    design::WidgetDialogs m_dialogs;
    platform::DesktopLinkOpener m_links;
    platform::Services m_set;
};
