#pragma once

#include "engine/sound_report.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace engine {

class SoundThread;
struct SoundWorker;

// The Qt side of Sound. Every Qt Multimedia object is made, used and destroyed on a sound
// thread of its own, on first use; each call here only posts a command and returns at once.
// Failures come back through `report`, on the calling thread, and are otherwise silent.
class SoundBackend {
public:
    explicit SoundBackend(SoundReport report);
    // Waits a bounded time for the sound thread; see SoundThread.
    ~SoundBackend();
    SoundBackend(const SoundBackend&) = delete;
    SoundBackend& operator=(const SoundBackend&) = delete;

    void playEffect(const QString& name, const QString& path, double volume);
    void stopEffects();

    void startMusic(const QString& name, const QString& path, bool loop, double volume);
    void stopMusic();
    void setMusicVolume(double volume);
    // Called when a tune that does not loop reaches its end, unless another was asked for
    // since.
    std::function<void()> onMusicEnded;

    // Runs `task` on the sound thread after every command given before it.
    void runOnSoundThread(std::function<void()> task);

private:
    void post(std::function<void(SoundWorker&)> command);
    void musicEnded(quint64 generation);

    std::unique_ptr<SoundThread> m_thread;
    SoundWorker* m_worker; // used on the sound thread only, destroyed there
    quint64 m_musicGeneration = 0;
};

} // namespace engine
