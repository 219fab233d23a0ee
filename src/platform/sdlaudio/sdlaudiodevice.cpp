// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/sdlaudio/sdlaudiodevice.h"

#include "platform/logging.h"

#include <QFileInfo>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <dlfcn.h>

namespace platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int OutputChannels = 2;
// 512 frames keep the delay between an answer and its sound near 12 ms.
constexpr int BufferFrames = 512;

void ignoreAlsaDiagnostic(const char *, int, const char *, int, const char *, ...) {}

// Without a sound card alsa-lib prints a dozen lines of its own while SDL
// probes it; the single line written below says all the user needs to know.
void silenceAlsaDiagnostics()
{
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    void *alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(&ignoreAlsaDiagnostic);
}

// fluidsynth reports every file it cannot read as a MIDI file on stderr, and
// SDL2_mixer lets it try each tune it is handed; an unplayable tune is meant
// to stay silent.
void silenceFluidSynthDiagnostics()
{
    using LogFunction = void (*)(int, const char *, void *);
    constexpr int ErrorLevel = 1; // FLUID_ERR
    constexpr int WarningLevel = 2; // FLUID_WARN
    void *fluidSynth = dlopen("libfluidsynth.so.3", RTLD_LAZY | RTLD_LOCAL);
    if (!fluidSynth)
        return;
    if (auto setLogFunction = reinterpret_cast<LogFunction (*)(int, LogFunction, void *)>(dlsym(fluidSynth, "fluid_set_log_function"))) {
        setLogFunction(ErrorLevel, nullptr, nullptr);
        setLogFunction(WarningLevel, nullptr, nullptr);
    }
}

} // namespace

const char *const SdlAudioDevice::SoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

bool SdlAudioDevice::open()
{
    if (m_device == Readiness::Untried) {
        // SDL would otherwise take over SIGINT and SIGTERM, and the program
        // would no longer end when the session asks it to.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        silenceAlsaDiagnostics();
        if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, OutputChannels, BufferFrames) == 0) {
            m_device = Readiness::Ready;
        } else {
            m_device = Readiness::Failed;
            qCWarning(lcVindrel, "no audio device (%s); the program plays no sound", Mix_GetError());
            // The driver may have started threads of its own (ALSA's looks
            // for new devices every second) that would wake the idle program
            // for nothing as long as it runs.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    return m_device == Readiness::Ready;
}

bool SdlAudioDevice::openForMusic()
{
    if (!open())
        return false;
    if (m_music == Readiness::Untried) {
        m_music = Readiness::Failed;
        if ((Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) == 0)
            qCWarning(lcVindrel, "SDL2_mixer cannot play MIDI (%s); the music stays silent", Mix_GetError());
        else if (!QFileInfo(QString::fromUtf8(SoundFontPath)).isReadable())
            qCWarning(lcVindrel, "soundfont %s is missing (package timgm6mb-soundfont); the music stays silent", SoundFontPath);
        else if (Mix_SetSoundFonts(SoundFontPath) == 0)
            qCWarning(lcVindrel, "soundfont %s cannot be used (%s); the music stays silent", SoundFontPath, Mix_GetError());
        else
            m_music = Readiness::Ready;
        silenceFluidSynthDiagnostics();
    }
    return m_music == Readiness::Ready;
}

int SdlAudioDevice::bufferMilliseconds()
{
    return (BufferFrames * 1000 + SampleRate - 1) / SampleRate;
}

void SdlAudioDevice::close()
{
    if (m_device == Readiness::Ready)
        Mix_CloseAudio();
    if (m_music == Readiness::Ready)
        Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_device = Readiness::Untried;
    m_music = Readiness::Untried;
}

} // namespace platform
