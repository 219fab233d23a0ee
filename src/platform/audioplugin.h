// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#pragma once

#include "platform/soundoutput.h"

#include <QString>

#include <memory>

namespace platform {

class AudioBackend;
class MediaPlayer;

// The program's sound, from the audio plugin beside the executable
// (plugins/vindrel-sdlaudio.so): SDL2_mixer and the forty-odd libraries it brings
// would hold up the first window if the program linked them. The plugin is
// loaded when the first sound or tune is due, and its device closes when this
// object goes. Where the plugin cannot be loaded the program plays no sound
// and says why once in its warnings.
//
// It is the answer sounds' output itself, passing each sound on to the
// plugin's, and it makes the music players.
class AudioPlugin : public SoundOutput
{
    Q_OBJECT
public:
    explicit AudioPlugin(const QString &fileName, QObject *parent = nullptr);
    ~AudioPlugin() override;

    void play(const QByteArray &wave) override;
    void stop() override;
    // A player on the plugin's device; without the plugin, one that has no
    // tune to play (Closed). Every player goes before this object.
    std::unique_ptr<MediaPlayer> createMediaPlayer();

private:
    // The plugin's backend, loaded on the first call; null without it.
    AudioBackend *backend();

    QString m_fileName;
    bool m_loadTried = false;
    std::unique_ptr<AudioBackend> m_backend;
};

} // namespace platform
