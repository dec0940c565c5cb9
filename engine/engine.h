#pragma once

#include "engine/delayed_calls.h"
#include "engine/frame_clock.h"
#include "engine/node.h"
#include "engine/routine_runner.h"
#include "engine/scene_manager.h"
#include "engine/tween_runner.h"

#include <QSizeF>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Input;

// The frame loop and the world. One engine lives at a time (the application's or a test's).
// A frame, in order: clock, start of new components, update, frame callbacks, delayed calls,
// routines, tweens, late update, end-of-frame routines, destruction, scene load.
class Engine {
public:
    static constexpr double kReferenceWidth = 1706;
    static constexpr double kReferenceHeight = 960;
    static QSizeF referenceSize() { return {kReferenceWidth, kReferenceHeight}; }

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();

    // The canvas: a node covering the reference screen, whose children are the scenes' nodes.
    Node& root() { return *m_root; }
    Node* find(QStringView path) const { return m_root->find(path); }

    FrameClock& clock() { return m_clock; }
    const FrameClock& clock() const { return m_clock; }
    SceneManager& scenes() { return m_scenes; }
    RoutineRunner& routines() { return m_routines; }
    DelayedCalls& delays() { return m_delays; }
    TweenRunner& tweens() { return m_tweens; }
    Input& input() { return *m_input; }

    // Runs `call` once after `seconds`; dropped if `owner` is destroyed first.
    DelayId delay(const Object* owner, double seconds, std::function<void()> call)
    {
        return m_delays.add(owner, seconds, std::move(call));
    }
    // Called once every frame after update until `owner` is gone (no owner: for the engine's life).
    void addFrameCallback(const Object* owner, std::function<void(double dt)> callback);
    // Nodes and components call this when the set or order of live components may change,
    // so a frame rebuilds its list for late update only when something moved.
    static void noteLiveChange();
    // Anything that may change the picture (a node's place, look, order or activity, a
    // graphic's content) calls this; a frame with no change since the last draw draws nothing.
    static void noteLookChange();
    static std::uint64_t lookVersion();
    // A fresh stamp for a graphic whose look changed.
    static std::uint64_t newLookStamp();

    void step(double dt);
    bool inFrame() const { return m_inFrame; }

    void scheduleDestroy(Node* node);
    void scheduleDestroy(Component* component);
    void flushDestroyed();

private:
    std::vector<Weak<Component>> liveComponents() const;

    FrameClock m_clock;
    std::unique_ptr<Node> m_root;
    SceneManager m_scenes{*this};
    RoutineRunner m_routines{m_clock};
    DelayedCalls m_delays{m_clock};
    TweenRunner m_tweens{m_clock};
    std::unique_ptr<Input> m_input;
    std::vector<Weak<Node>> m_pendingNodes;
    std::vector<Weak<Component>> m_pendingComponents;
    struct FrameCallback {
        bool hasOwner;
        Weak<Object> owner;
        std::function<void(double)> call;
    };
    std::deque<FrameCallback> m_frameCallbacks; // a callback may add more: no element moves
    bool m_inFrame = false;
    Engine* m_previous = nullptr;
};

} // namespace engine
