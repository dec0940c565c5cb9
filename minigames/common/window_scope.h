#pragma once

#include "core/net/packet_handler.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"
#include "engine/tween.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace engine {
class Component;
}

namespace minigames {

// What a mini-game window holds while it is shown: its lasting handlers (by command), its
// listeners (each kept as the call that removes it), its routines (in numbered slots) and its
// tweens. `clear()` drops them all; the window calls it when hidden, and the scope does at
// the latest when it is destroyed. Handlers are bound to the owner, so none runs once it is gone.
class WindowScope {
public:
    explicit WindowScope(engine::Component* owner) : m_owner(owner) {}
    ~WindowScope() { clear(); }
    WindowScope(const WindowScope&) = delete;
    WindowScope& operator=(const WindowScope&) = delete;

    // A command added twice keeps only the newer handler. Without a connection nothing is added.
    void addLasting(const QString& command, net::PacketHandler handler);
    // `remove` undoes a listener the window added elsewhere; it runs once, on clear.
    void addListener(std::function<void()> remove);
    // Stops the routine of the slot, then starts this one there (on the owner).
    engine::RoutineId startRoutine(int slot, engine::Routine routine);
    void stopRoutine(int slot);
    bool routineRunning(int slot) const;
    void addTween(engine::Tween tween);

    void clear();

    const QStringList& lastingCommands() const { return m_commands; }
    int listenerCount() const { return int(m_listeners.size()); }

private:
    engine::RoutineRunner* routines() const;

    engine::Component* m_owner;
    QStringList m_commands;
    std::vector<std::function<void()>> m_listeners;
    std::map<int, engine::RoutineId> m_routines;
    std::vector<engine::Tween> m_tweens;
};

} // namespace minigames
