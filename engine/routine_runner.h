#pragma once

#include "engine/frame_clock.h"
#include "engine/object.h"
#include "engine/routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Node;
class Component;

using RoutineId = std::uint64_t;

// Steps timed routines once a frame. A routine with an owner ends when the owner is destroyed
// or its node leaves the active hierarchy; one that throws is logged and ended.
class RoutineRunner {
public:
    explicit RoutineRunner(const FrameClock& clock) : m_clock(clock) {}
    ~RoutineRunner();

    // Runs the routine at once up to its first wait. Returns 0 when it finished already or
    // could not start (an inactive owner).
    RoutineId start(Routine routine);
    RoutineId start(Node* owner, Routine routine);
    RoutineId start(Component* owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Object* owner);
    bool isRunning(RoutineId id) const;
    int count() const;

    void stepFrame();      // after the frame's updates
    void stepEndOfFrame(); // at the end of the frame

private:
    struct Entry {
        RoutineId id = 0;
        bool hasOwner = false;
        const Object* ownerKey = nullptr;
        Weak<Object> owner;
        Weak<Node> ownerNode;
        Routine::Handle handle;
        std::uint64_t suspendedFrame = 0;
        bool finished = false;
    };
    enum class Phase { Frame, EndOfFrame };

    RoutineId add(std::unique_ptr<Entry> entry, Routine routine);
    bool ownerLive(const Entry& e) const;
    void step(Phase phase);
    bool advance(Entry& e, Routine::Handle h, Phase phase); // true when h is done
    bool ready(const Entry& e, Routine::promise_type& p, Phase phase) const;
    bool runNow(Entry& e, Routine::Handle h); // true when h is done
    static void destroyChain(Routine::Handle h);
    // Ends an awaited routine that finished; true when it failed (the outer one ends too).
    static bool finishChild(Routine::promise_type& p);
    void sweep();

    const FrameClock& m_clock;
    std::vector<std::unique_ptr<Entry>> m_entries;
    RoutineId m_nextId = 1;
    int m_depth = 0;
};

} // namespace engine
