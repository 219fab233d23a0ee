// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "app/systemservices.h"

#include "platform/installation.h"
#include "platform/mediaplayer.h"

// m_set keeps addresses of members declared before it, so it is built last; its media-player
// factory asks m_audio for a new player on each call.
SystemServices::SystemServices(const platform::Installation &installation, design::FixedZoom zoom)
    : m_audio(installation.audioPlugin())
    , m_dialogs(zoom)
    , m_set{&m_clock, &m_random, &m_dialogs, &m_links, &m_audio, [this] { return m_audio.createMediaPlayer(); }}
{
}
