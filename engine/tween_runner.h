#pragma once

#include "engine/frame_clock.h"
#include "engine/tween.h"

#include <memory>
#include <vector>

namespace engine {

// Steps every tween once a frame; a tween whose target is gone is dropped without callbacks.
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

    static void finish(TweenState& t, bool complete);

private:
    const FrameClock& m_clock;
    std::vector<std::shared_ptr<TweenState>> m_tweens;
};

} // namespace engine
