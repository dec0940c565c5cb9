/*
 * Keeps the lifecycle callbacks in step with the node's activity, the enabled flag and pending
 * destruction. Changes go through refreshLive, which fires callbacks only when the live state
 * really flips; tearDown runs the closing ones.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/node.h"

namespace engine {

// Only the enabled flag is carried over, so a copy starts without a node and goes through its own
// awake.
Component::Component(const Component& other) : Object(other), m_enabled(other.m_enabled) {}

Component::~Component()
{
    Engine::noteLookChange();
}

Engine* Component::engine() const
{
    return m_node ? m_node->engine() : nullptr;
}

void Component::noteGraphicsChanged()
{
    if (m_node)
        m_node->markGraphics();
}

void Component::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    refreshLive();
}

void Component::destroy()
{
    if (m_destroying)
        return;
    // Set before the refresh, which reads it: onDisable fires now, although deletion is deferred.
    m_destroying = true;
    refreshLive();
    if (Engine* e = engine())
        e->scheduleDestroy(this);
}

void Component::refreshLive()
{
    const bool nodeActive = m_node && m_node->activeInHierarchy();
    if (nodeActive && !m_awoken && !m_destroying) {
        m_awoken = true;
        awake();
    }
    // Activity is read again because awake may have changed it.
    const bool live = m_enabled && !m_destroying && m_node && m_node->activeInHierarchy();
    if (live == m_live)
        return;
    m_live = live;
    Engine::noteLiveChange();
    noteGraphicsChanged();
    if (live)
        onEnable();
    else
        onDisable();
}

void Component::tearDown()
{
    if (m_live) {
        m_live = false;
        Engine::noteLiveChange();
        noteGraphicsChanged();
        onDisable();
    }
    if (m_awoken) {
        m_awoken = false;
        onDestroy();
    }
    expire();
}

} // namespace engine
