/*
 * Carries work from any thread to the main thread through two locked queues, one immediate and one
 * delayed. A component on its own engine node drains them on each update: the immediate batch
 * first, then the delayed actions that have come due. Actions run with no queue lock held, so they
 * may queue more work. The queues exist apart from the component, so work can be queued before it
 * is attached.
 */
#include "core/net/loom.h"

#include "core/net/net_log.h"
#include "core/net/shell_port.h"
#include "engine/engine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace net {

namespace {

struct Delayed {
    double due;
    Loom::Action action;
};

struct Queues {
    std::mutex immediateLock;
    std::vector<Loom::Action> immediate;
    std::mutex delayedLock;
    std::vector<Delayed> delayed;
    std::atomic<double> now{0};
};

Queues& queues()
{
    static Queues q;
    return q;
}

engine::Weak<Loom> g_instance;

// Contains an exception within its own action, so the rest of a batch still runs.
void runGuarded(const Loom::Action& action)
{
    try {
        action();
    } catch (const std::exception& ex) {
        qCWarning(lcNet) << "Loom: an action failed:" << ex.what();
    } catch (...) {
        qCWarning(lcNet) << "Loom: an action failed";
    }
}

} // namespace

bool Loom::IsMainThread()
{
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void Loom::Initialize()
{
    if (g_instance || !IsMainThread())
        return;
    engine::Engine* e = engine::Engine::current();
    if (!e) {
        qCWarning(lcNet) << "Loom: no engine to attach to";
        return;
    }
    engine::Node* holder = e->root().createChild(QStringLiteral("Loom"));
    holder->setKeepOnLoad(true);
    g_instance = holder->addComponent<Loom>();
    // Without this, a delay queued before the first update would count from 0: at clock time 100,
    // a 2 s delay would be due at 2 and run at once.
    queues().now = e->clock().time();
}

Loom* Loom::Current()
{
    if (!g_instance)
        Initialize();
    if (!g_instance && !IsMainThread())
        qCWarning(lcNet) << "Loom: first use from a worker thread; the dispatcher starts with the main thread";
    return g_instance.get();
}

void Loom::QueueOnMainThread(Action action, double delaySeconds)
{
    if (!action)
        return;
    Queues& q = queues();
    if (delaySeconds == 0) {
        std::lock_guard lock(q.immediateLock);
        q.immediate.push_back(std::move(action));
        return;
    }
    // Counted from the last update's clock reading, which is atomic so that worker threads can
    // read it: with now at 10, a delay of 0.5 is due at 10.5.
    const double due = q.now.load() + delaySeconds;
    std::lock_guard lock(q.delayedLock);
    q.delayed.push_back({due, std::move(action)});
}

void Loom::RunAsync(Action action)
{
    // Nothing joins this thread, so the action must own what it uses. The guard matters here too:
    // an exception leaving a thread ends the process.
    if (action)
        std::thread([a = std::move(action)] { runGuarded(a); }).detach();
}

int Loom::PendingCount()
{
    Queues& q = queues();
    std::scoped_lock lock(q.immediateLock, q.delayedLock);
    return int(q.immediate.size() + q.delayed.size());
}

void Loom::RunQueuedNow()
{
    Queues& q = queues();
    std::vector<Action> batch;
    {
        std::lock_guard lock(q.immediateLock);
        // Swapping keeps the lock short and fixes the batch: an immediate action queued by one of
        // these waits for the next drain.
        batch.swap(q.immediate);
    }
    for (const Action& a : batch)
        runGuarded(a);
}

void Loom::update(double)
{
    Queues& q = queues();
    const double now = engine()->clock().time();
    q.now = now;
    RunQueuedNow();

    std::vector<Action> due;
    {
        std::lock_guard lock(q.delayedLock);
        auto keep = q.delayed.begin();
        // Compacts in place and keeps queue order. At time 3, dues of 5, 1, 6 and 2 release 1 and
        // 2 and leave 5 and 6. Actions released together run in the order they were queued, not by
        // due time.
        for (auto& d : q.delayed) {
            if (d.due <= now + engine::FrameClock::kEpsilon)
                due.push_back(std::move(d.action));
            else
                *keep++ = std::move(d);
        }
        q.delayed.erase(keep, q.delayed.end());
    }
    for (const Action& a : due)
        runGuarded(a);
}

void Loom::onDestroy()
{
    // The engine is going away: queued work belongs to objects that go with it.
    Queues& q = queues();
    std::scoped_lock lock(q.immediateLock, q.delayedLock);
    q.immediate.clear();
    q.delayed.clear();
    q.now = 0;
}

} // namespace net
