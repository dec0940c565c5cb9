#pragma once

#include "engine/frame_clock.h"
#include "engine/object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

using DelayId = std::uint64_t;

// Calls run once after a delay on the frame clock. A call with an owner is dropped when the
// owner is destroyed; it keeps waiting while the owner is merely inactive.
class DelayedCalls {
public:
    explicit DelayedCalls(const FrameClock& clock) : m_clock(clock) {}

    DelayId add(const Object* owner, double seconds, std::function<void()> call, bool unscaled = false);
    void cancel(DelayId id);
    void cancelAll(const Object* owner);
    bool isPending(DelayId id) const;
    void step();

private:
    struct Entry {
        DelayId id;
        bool hasOwner;
        const Object* ownerKey;
        Weak<Object> owner;
        double dueAt;
        bool unscaled;
        std::uint64_t addedFrame;
        std::function<void()> call;
        bool cancelled = false;
    };

    const FrameClock& m_clock;
    std::vector<Entry> m_entries;
    DelayId m_nextId = 1;
};

} // namespace engine
