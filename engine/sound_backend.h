#pragma once

#include "engine/sound_report.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class SoundThread;
struct SoundWorker;

// The Qt side of Sound. Every Qt Multimedia object is made, used and destroyed on a sound
// thread of its own, on first use, by the audio module (sound_module.h) loaded there then;
// each call here only posts a command and returns at once.
// Failures come back through `report`, on the calling thread, and are otherwise silent.
// While start-up holds the backends (see holdStart), one made meanwhile keeps its commands and
// starts its thread only on release: the program's first frame comes before the audio device.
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

    // Backends made from now on wait for releaseStart() before their sound thread starts; the
    // commands given meanwhile (up to kMaxHeldCommands) then run in order. Main thread only.
    static void holdStart();
    static void releaseStart();
    static bool startHeld();
    bool threadStarted() const { return m_thread != nullptr; }
    static constexpr size_t kMaxHeldCommands = 256;

private:
    using Command = std::function<void(SoundWorker&)>;
    // Commands given while the main thread is busy go over together once it is free: a flood
    // of sounds in one frame wakes the sound thread once, not once a sound.
    struct Batch {
        std::vector<Command> commands;
    };

    void post(Command command);
    void flush();
    void startThread();
    void musicEnded(quint64 generation);

    SoundReport m_report;
    std::unique_ptr<SoundThread> m_thread; // null while held
    std::shared_ptr<Batch> m_batch = std::make_shared<Batch>();
    std::vector<std::function<void(SoundWorker&)>> m_held;
    bool m_droppedHeld = false;
    SoundWorker* m_worker; // used on the sound thread only, destroyed there
    quint64 m_musicGeneration = 0;
};

} // namespace engine
