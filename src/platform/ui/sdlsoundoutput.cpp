// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/ui/sdlsoundoutput.h"

#include "platform/ui/sdlaudiodevice.h"

#include <QApplication>
#include <QWidget>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace platform {
namespace {

constexpr Uint32 PollMilliseconds = 2;

// Painting is no input: bringing the windows up to date cannot run any of the
// program's handlers in the middle of the caller's work.
void repaintVisibleWindows()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            window->repaint();
    }
}

// How long a chunk lasts in the device's format.
Uint64 chunkMilliseconds(const Mix_Chunk *chunk)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency == 0 || channels == 0)
        return 0;
    const Uint64 frameBytes = Uint64(SDL_AUDIO_BITSIZE(format) / 8) * Uint64(channels);
    return chunk->alen / frameBytes * 1000 / Uint64(frequency);
}

} // namespace

void SdlSoundOutput::playWave(const QByteArray &wave)
{
    if (wave.isEmpty() || !SdlAudioDevice::open())
        return;
    Mix_Chunk *chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1);
    if (!chunk)
        return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) {
        // The mixer is done with a sound before the device has played it, by
        // as much as the device buffers; the clock tells when it was heard.
        const Uint64 heardBy = SDL_GetTicks64() + chunkMilliseconds(chunk) + Uint64(SdlAudioDevice::bufferMilliseconds());
        repaintVisibleWindows();
        while (Mix_Playing(channel) || SDL_GetTicks64() < heardBy)
            SDL_Delay(PollMilliseconds);
    }
    Mix_FreeChunk(chunk);
}

} // namespace platform
