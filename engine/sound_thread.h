#pragma once

#include <functional>
#include <memory>

class QObject;
class QThread;

namespace engine {

// The thread that every Qt Multimedia object lives on. The media library can block (a sound
// server that does not answer, a clip loader waiting on a file), so the thread that owns a
// SoundThread only ever posts to it: posting returns at once, and stopping waits a bounded
// time, then leaves a stuck thread behind rather than freezing its owner.
class SoundThread {
public:
    SoundThread();
    // Runs what was posted so far, then stops; waits at most kStopWaitMs for that.
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Runs `task` on the sound thread after everything posted before it.
    void post(std::function<void()> task);

    // Called from the sound thread: runs `call` on the owner's thread. Calls that arrive once
    // this SoundThread is being destroyed are dropped.
    using Reply = std::function<void(std::function<void()> call)>;
    Reply reply() const;

    static constexpr int kStopWaitMs = 2000;

private:
    class Mailbox;

    QThread* m_thread;
    QObject* m_home; // lives on the sound thread: what posted tasks are queued on
    std::unique_ptr<QObject> m_receiver;
    std::shared_ptr<Mailbox> m_mailbox;
};

} // namespace engine
