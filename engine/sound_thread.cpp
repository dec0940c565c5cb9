#include "engine/sound_thread.h"

#include "engine/log.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QObject>
#include <QThread>
#include <mutex>
#include <vector>

namespace engine {

class SoundThread::Mailbox {
public:
    explicit Mailbox(QObject* receiver) : m_receiver(receiver) {}

    void send(std::function<void()> call)
    {
        const std::lock_guard lock(m_lock);
        if (m_receiver)
            QMetaObject::invokeMethod(m_receiver, std::move(call), Qt::QueuedConnection);
    }

    void close()
    {
        const std::lock_guard lock(m_lock);
        m_receiver = nullptr;
    }

private:
    std::mutex m_lock;
    QObject* m_receiver;
};

namespace {

// Threads that did not stop in time. Destroying a running QThread aborts the process, so
// they are kept for good; a thread that wakes up later still finishes on its own.
struct LeftBehind {
    QThread* thread;
    QObject* home;
};

void leaveBehind(QThread* thread, QObject* home)
{
    static auto* const left = new std::vector<LeftBehind>;
    left->push_back({thread, home});
}

} // namespace

SoundThread::SoundThread()
    : m_thread(new QThread), m_home(new QObject), m_receiver(std::make_unique<QObject>()),
      m_mailbox(std::make_shared<Mailbox>(m_receiver.get()))
{
    m_thread->setObjectName(QStringLiteral("sound"));
    m_home->moveToThread(m_thread);
    m_thread->start(); // does not wait: tasks posted meanwhile queue up on m_home
}

SoundThread::~SoundThread()
{
    m_mailbox->close();
    post([] { QThread::currentThread()->quit(); });
    if (m_thread->wait(QDeadlineTimer(kStopWaitMs))) {
        delete m_home;
        delete m_thread;
        return;
    }
    qCWarning(lcEngine) << "engine: sound: the sound thread did not stop in time and is left behind";
    leaveBehind(m_thread, m_home);
}

void SoundThread::post(std::function<void()> task)
{
    QMetaObject::invokeMethod(m_home, std::move(task), Qt::QueuedConnection);
}

SoundThread::Reply SoundThread::reply() const
{
    return [mailbox = m_mailbox](std::function<void()> call) { mailbox->send(std::move(call)); };
}

} // namespace engine
