// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "platform/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/linkopener.h"
#include "platform/random.h"
#include "platform/ui/sdlsoundoutput.h"
#include "platform/services.h"

namespace platform {

// The system's own services, alive as long as this object.
class SystemServices
{
public:
    SystemServices();
    SystemServices(const SystemServices &) = delete;
    SystemServices &operator=(const SystemServices &) = delete;

    const Services &set() const { return m_set; }

private:
    SystemClock m_clock;
    SystemRandom m_random;
    WidgetDialogs m_dialogs;
    DesktopLinkOpener m_links;
    SdlSoundOutput m_sound;
    Services m_set;
};

} // namespace platform
