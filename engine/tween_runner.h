#pragma once

#include "engine/frame_clock.h"
#include "engine/tween.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Steps every tween once a frame; a tween whose target is gone is dropped without callbacks.
// Killed tweens stay in the list, marked finished, until the next step sweeps them; kills by id
// or target look them up in an index instead of walking every tween, and leave that index at
// once, so killing one key many times in a frame stays cheap.
class TweenRunner {
public:
    explicit TweenRunner(const FrameClock& clock) : m_clock(clock) {}

    Tween add(std::shared_ptr<TweenState> state);
    int kill(const Object* target, bool complete);
    int killById(const QString& id, bool complete);
    int killAll(bool complete);
    bool isTweening(const Object* target) const;
    int count() const;
    void step();
    void setId(TweenState& t, const QString& id);

    static void finish(TweenState& t, bool complete);

private:
    // Oldest first. A tween may linger under an id it no longer has (checked on use) and
    // leaves every list when it is swept.
    using Bucket = std::vector<TweenState*>;
    template <class Key>
    int killIn(std::unordered_map<Key, Bucket>& index, Key key, bool complete);
    void stepAll();
    void sweep();

    const FrameClock& m_clock;
    std::vector<std::shared_ptr<TweenState>> m_tweens;
    std::unordered_map<QString, Bucket> m_byId;
    std::unordered_map<const Object*, Bucket> m_byTarget;
    std::uint64_t m_nextOrder = 1;
    bool m_idMoved = false; // some tween changed ids: stale entries may be anywhere
    int m_walking = 0;      // kills in progress: the sweep waits
};

} // namespace engine
