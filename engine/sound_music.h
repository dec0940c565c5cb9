#pragma once

#include "engine/sound_report.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QSoundEffect;

namespace engine {

// The background tune, on the sound thread. Tunes are whole PCM WAV files, like every clip,
// so they play through a QSoundEffect rather than a media player: the media player's change
// of source races its own decoder thread and can deadlock the thread that asked for it. Each
// tune gets a voice of its own, so nothing the previous one still reports can pass for the
// new one's end.
class SoundMusic {
public:
    using Ended = std::function<void(quint64 generation)>;

    SoundMusic(SoundReport report, Ended ended);
    ~SoundMusic();
    SoundMusic(const SoundMusic&) = delete;
    SoundMusic& operator=(const SoundMusic&) = delete;

    // Starts the tune from its beginning; `generation` comes back through `ended` when a tune
    // that does not loop reaches its end.
    void start(const QString& name, const QString& path, bool loop, double volume, quint64 generation);
    void stop();
    void setVolume(double volume);

private:
    SoundReport m_report;
    Ended m_ended;
    std::unique_ptr<QSoundEffect> m_tune;
};

} // namespace engine
