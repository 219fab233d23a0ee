// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace platform {

class Clock;
class Dialogs;
class LinkOpener;
class MediaPlayer;
class RandomSource;
class SoundOutput;

// What the program needs of the system that tests replace: the timers' clock,
// the random generator, the modal dialogs, the link opener and the audio device.
// Made once where the program starts and handed to the windows through their
// constructors; what it points at outlives those windows.
struct Services
{
    Clock *clock = nullptr;
    RandomSource *random = nullptr;
    Dialogs *dialogs = nullptr;
    LinkOpener *links = nullptr;
    SoundOutput *sound = nullptr;
    std::function<std::unique_ptr<MediaPlayer>()> createMediaPlayer;
};

} // namespace platform
