// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/audioplugin.h"

#include "platform/audiobackend.h"
#include "platform/logging.h"
#include "platform/mediaplayer.h"

#include <QFile>

#include <dlfcn.h>

namespace platform {
namespace {

// The music of a program without sound: there is never a tune to play.
class SilentMediaPlayer : public MediaPlayer
{
public:
    void setFileName(const QString &) override {}
    void setRepeatCount(int) override {}
    PlayState playState() const override { return PlayState::Closed; }
    void play() override {}
    void stop() override {}
    void setVolume(int) override {}
};

} // namespace

AudioPlugin::AudioPlugin(const QString &fileName, QObject *parent)
    : SoundOutput(parent)
    , m_fileName(fileName)
{
}

AudioPlugin::~AudioPlugin() = default;

void AudioPlugin::play(const QByteArray &wave)
{
    if (AudioBackend *audio = backend()) {
        audio->soundOutput().play(wave);
        return;
    }
    // Nothing to hear: over at once, but not before the caller has returned
    // from play().
    QMetaObject::invokeMethod(this, &SoundOutput::finished, Qt::QueuedConnection);
}

void AudioPlugin::stop()
{
    if (m_backend)
        m_backend->soundOutput().stop();
}

std::unique_ptr<MediaPlayer> AudioPlugin::createMediaPlayer()
{
    if (AudioBackend *audio = backend())
        return audio->createMediaPlayer();
    return std::make_unique<SilentMediaPlayer>();
}

AudioBackend *AudioPlugin::backend()
{
    if (m_loadTried)
        return m_backend.get();
    m_loadTried = true;
    // dlopen rather than QLibrary: the loader's own reason goes into the
    // warning as it is, where QLibrary's would come in the program's
    // language. The plugin stays loaded until the program ends: SDL and the
    // sound servers' libraries keep threads and exit handlers of their own.
    const QByteArray path = QFile::encodeName(m_fileName);
    void *library = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    auto *create = library ? reinterpret_cast<CreateAudioBackend *>(dlsym(library, CreateAudioBackendSymbol)) : nullptr;
    if (!create) {
        const char *reason = dlerror();
        qCWarning(lcVindrel, "the audio plugin cannot be loaded (%s); the program plays no sound",
                  reason ? reason : path.constData());
        if (library)
            dlclose(library);
        return nullptr;
    }
    m_backend.reset(create());
    connect(&m_backend->soundOutput(), &SoundOutput::finished, this, &SoundOutput::finished);
    return m_backend.get();
}

} // namespace platform
