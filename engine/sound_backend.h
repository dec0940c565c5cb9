#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

namespace engine {

// The Qt side of Sound: short clips through a few QSoundEffect voices per clip, music through
// one media player. Failures come back through `report` and are otherwise silent.
class SoundBackend {
public:
    using Report = std::function<void(const QString& name, const QString& problem)>;

    explicit SoundBackend(Report report);
    ~SoundBackend();
    SoundBackend(const SoundBackend&) = delete;
    SoundBackend& operator=(const SoundBackend&) = delete;

    void playEffect(const QString& name, const QString& path, double volume);
    void stopEffects();

    void startMusic(const QString& name, const QString& path, bool loop, double volume);
    void stopMusic();
    void setMusicVolume(double volume);
    // Called when a tune that does not loop reaches its end.
    std::function<void()> onMusicEnded;

    static constexpr size_t kVoicesPerClip = 4;

private:
    struct Pool {
        std::vector<std::unique_ptr<QSoundEffect>> voices;
        size_t next = 0;
    };
    QSoundEffect* voiceFor(const QString& name, const QString& path);
    void createPlayer();

    Report m_report;
    std::map<QString, Pool> m_pools;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    QString m_musicName;
};

} // namespace engine
