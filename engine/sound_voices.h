#pragma once

#include "engine/sound_report.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

class QSoundEffect;

namespace engine {

// Short clips through a few QSoundEffect voices per clip, so a clip can overlap itself.
// Lives on the sound thread: made, used and destroyed there.
class SoundVoices {
public:
    explicit SoundVoices(SoundReport report);
    ~SoundVoices();
    SoundVoices(const SoundVoices&) = delete;
    SoundVoices& operator=(const SoundVoices&) = delete;

    void play(const QString& name, const QString& path, double volume);
    void stopAll();

    static constexpr size_t kVoicesPerClip = 4;

private:
    struct Pool {
        std::vector<std::unique_ptr<QSoundEffect>> voices;
        size_t next = 0;
    };
    QSoundEffect* voiceFor(const QString& name, const QString& path);

    SoundReport m_report;
    std::map<QString, Pool> m_pools;
};

} // namespace engine
