// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/ui/systemservices.h"

#include "platform/ui/sdlmediaplayer.h"

namespace platform {

SystemServices::SystemServices()
    : m_set{&m_clock, &m_random, &m_dialogs, &m_links, &m_sound,
            []() -> std::unique_ptr<MediaPlayer> { return std::make_unique<SdlMediaPlayer>(); }}
{
}

} // namespace platform
