#pragma once

#include "engine/object.h"

#include <QPointF>
#include <functional>

namespace engine {
class Component;
class Node;
} // namespace engine

namespace games::xocdia {

// The banker shaking the bowl: it grows to kZoom over kZoomSeconds, jiggles kJiggles times
// round where it stood (each a quick move out and back), returns and shrinks back to its size
// over kShrinkSeconds. The shake counts as over once the bowl is home, as it starts to shrink.
class BowlShake {
public:
    static constexpr double kZoom = 1.5;
    static constexpr double kZoomSeconds = 1;
    static constexpr int kJiggles = 59;
    static constexpr double kJiggleSeconds = 0.025; // each way
    static constexpr int kReach = 40;               // a jiggle's offset: -kReach to kReach - 1
    static constexpr double kHomeSeconds = 0.05;
    static constexpr double kShrinkSeconds = 1;

    struct Hooks {
        std::function<void()> zoomed; // the shaking sound starts
        std::function<void()> home;   // the shake is over
    };

    BowlShake(engine::Component* owner, engine::Node* bowl, Hooks hooks);

    // Starts from where the bowl stands; a shake already running starts again from its home.
    void start();
    // Stops at once, the bowl home at its own size.
    void stop();
    bool shaking() const { return m_shaking; }
    QPointF home() const { return m_home; }

private:
    void step(bool zoom, int n);

    engine::Component* m_owner;
    engine::Weak<engine::Node> m_bowl;
    Hooks m_hooks;
    QPointF m_home;
    bool m_shaking = false;
    int m_run = 0; // tells a stale tween's end from the running shake's
};

} // namespace games::xocdia
