#pragma once

#include "engine/component.h"

#include <functional>

namespace net {

// Carries work from any thread to the main thread, where all UI and game state live. Runs
// once a frame: first every action queued before the frame, in order, then the delayed
// actions that are due. A failing action is logged and the rest still run, so one bad frame
// handler cannot swallow the reply queued behind it.
class Loom : public engine::Component {
public:
    using Action = std::function<void()>;

    // The dispatcher of the running engine, created on first use from the main thread
    // (a hidden node "Loom" that survives scene loads). Null from another thread before that.
    static Loom* Current();
    static void Initialize();
    static bool IsMainThread();

    // Callable from any thread; returns at once. Delay 0 joins the immediate queue; any
    // other delay (negative too) waits in the delayed list until the engine time passes it.
    static void QueueOnMainThread(Action action, double delaySeconds = 0);
    // Runs the action on a thread of its own; whatever it touches on the main thread it queues.
    static void RunAsync(Action action);

    static int PendingCount();
    // Main thread: runs the actions queued so far, as the next frame would, without waiting for
    // it (the delayed ones stay for their frame). For a caller that drives frames itself.
    static void RunQueuedNow();

protected:
    void update(double dt) override;
    void onDestroy() override;
};

} // namespace net
