// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "app/systemservices.h"

#include "platform/ui/sdlmediaplayer.h"

SystemServices::SystemServices(design::FixedZoom zoom)
    : m_dialogs(zoom)
    , m_sound(m_audioDevice)
    , m_set{&m_clock, &m_random, &m_dialogs, &m_links, &m_sound,
            [this]() -> std::unique_ptr<platform::MediaPlayer> { return std::make_unique<platform::SdlMediaPlayer>(m_audioDevice); }}
{
}
