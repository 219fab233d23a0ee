// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "design/designzoom.h"
#include "platform/clock.h"
#include "platform/linkopener.h"
#include "platform/random.h"
#include "platform/services.h"
#include "design/widgetdialogs.h"
#include "platform/ui/sdlaudiodevice.h"
#include "platform/ui/sdlsoundoutput.h"

// The system's own services, alive as long as this object. The audio device
// opens on the first sound or tune and closes with this object, after every
// sound and player made on it; the dialogs take the zoom the player fixed.
class SystemServices
{
public:
    explicit SystemServices(design::FixedZoom zoom);
    SystemServices(const SystemServices &) = delete;
    SystemServices &operator=(const SystemServices &) = delete;

    const platform::Services &set() const { return m_set; }

private:
    platform::SdlAudioDevice m_audioDevice;
    platform::SystemClock m_clock;
    platform::SystemRandom m_random;
    design::WidgetDialogs m_dialogs;
    platform::DesktopLinkOpener m_links;
    platform::SdlSoundOutput m_sound;
    platform::Services m_set;
};
