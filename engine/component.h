#pragma once

#include "engine/object.h"

#include <QString>
#include <memory>

namespace engine {

class Node;
class Engine;
class CloneMap;

// Behaviour attached to a node. Lifecycle, in order: awake (the first time its node is active in
// the hierarchy), onEnable (each time it becomes active and enabled), start (once, before its
// first update), update and lateUpdate (once a frame while active and enabled), onDisable,
// onDestroy (only if it had awoken).
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Node* node() const { return m_node; }
    Engine* engine() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return m_live; }

    // Deferred to the end of the frame, like node destruction.
    void destroy();
    bool isDestroying() const { return m_destroying; }

    // Copy used when a node is cloned; components that cannot be copied return nullptr and
    // are left out of the clone. Derive from Cloneable<T> to get a copy-constructor clone.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    // After a clone, references into the original subtree are moved to the copy's nodes.
    virtual void remapReferences(const CloneMap&) {}

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update(double /*dt*/) {}
    virtual void lateUpdate(double /*dt*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // What the component draws changed: its node's graphics are looked at again next frame.
    void noteGraphicsChanged();

private:
    friend class Node;
    friend class Engine;

    void attachTo(Node* node) { m_node = node; }
    void refreshLive(); // fires awake/onEnable/onDisable to match node and enabled state
    void tearDown();    // onDisable + onDestroy, then expire

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_live = false;
    bool m_started = false;
    bool m_destroying = false;
};

template <class T, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override
    {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

} // namespace engine
