/*
 * Owns the node tree and runs the frame over it. step() advances the clock, then calls components
 * through weak references gathered from the tree, so a callback may destroy others without later
 * calls reaching dead pointers. Destruction asked for through scheduleDestroy is queued, and
 * flushDestroyed carries it out near the end of the frame. Two file-wide counters record changes:
 * one tells whether the gathered list is stale, the other whether the picture may differ.
 */
#include "engine/engine.h"

#include "engine/input.h"
#include "engine/log.h"

#include <QDebug>
#include <algorithm>

namespace engine {

namespace {
Engine* g_current = nullptr;
std::uint64_t g_liveVersion = 0; // shared by every engine: a spare rebuild is harmless
std::uint64_t g_lookVersion = 1; // likewise: a spare redraw check is harmless
std::uint64_t g_lookStamps = 0;

// One failing callback does not end the frame: a std::exception is logged and the caller goes on.
// Anything thrown that does not derive from it passes through.
template <class F>
void guarded(const char* what, F f)
{
    try {
        f();
    } catch (const std::exception& ex) {
        qCWarning(lcEngine) << "engine:" << what << "failed:" << ex.what();
    }
}
} // namespace

Engine::Engine() : m_root(std::make_unique<Node>(QStringLiteral("Canvas")))
{
    m_previous = g_current;
    // Made current before the input and the root are set up, so code they run can find this engine
    // through current().
    g_current = this;
    m_input = std::make_unique<Input>(*this);
    m_root->m_isRoot = true;
    m_root->setSize(referenceSize());
    m_root->setPosition(kReferenceWidth / 2, kReferenceHeight / 2);
    m_root->setEngineRecursive(this);
    m_root->refreshActiveRecursive();
}

Engine::~Engine()
{
    // Torn down and freed here, not by member destruction, so the tree goes while the scenes,
    // runners and input still exist.
    m_root->tearDown();
    m_root.reset();
    if (g_current == this)
        g_current = m_previous;
}

void Engine::noteLiveChange()
{
    // Every change of the tree or of what is live may change the picture too.
    ++g_liveVersion;
    ++g_lookVersion;
}

void Engine::noteLookChange()
{
    ++g_lookVersion;
}

std::uint64_t Engine::lookVersion()
{
    return g_lookVersion;
}

std::uint64_t Engine::newLookStamp()
{
    return ++g_lookStamps;
}

Engine* Engine::current()
{
    return g_current;
}

void Engine::addFrameCallback(const Object* owner, std::function<void(double)> callback)
{
    // Whether there was an owner is stored apart, because an empty weak reference alone cannot
    // tell "no owner" from "owner destroyed".
    m_frameCallbacks.push_back({owner != nullptr, Weak<Object>(const_cast<Object*>(owner)), std::move(callback)});
}

std::vector<Weak<Component>> Engine::liveComponents() const
{
    std::vector<Weak<Component>> out;
    std::vector<const Node*> stack{m_root.get()};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        // Its children are never pushed, so the whole subtree is left out.
        if (!n->activeInHierarchy() || n->isDestroying())
            continue;
        for (const auto& c : n->components())
            if (c->isActiveAndEnabled())
                out.emplace_back(c.get());
        // Pushed last to first, so the first child is popped next: for children A and B, A's whole
        // subtree is listed before B.
        for (auto it = n->children().rbegin(); it != n->children().rend(); ++it)
            stack.push_back(it->get());
    }
    return out;
}

void Engine::step(double dt)
{
    m_inFrame = true;
    m_clock.advance(dt);
    const double delta = m_clock.deltaTime();

    const auto components = liveComponents();
    const std::uint64_t builtAt = g_liveVersion;
    for (const auto& weak : components) {
        Component* c = weak.get();
        if (c && c->m_live && !c->m_started) {
            // Set before the call, so a start that throws is not tried again next frame.
            c->m_started = true;
            guarded("start", [c] { c->start(); });
        }
    }
    for (const auto& weak : components) {
        Component* c = weak.get();
        if (c && c->m_live && c->m_started)
            guarded("update", [c, delta] { c->update(delta); });
    }

    // The count is fixed first, so a callback added during the loop waits for the next frame.
    // Indexing is needed because adding to a deque invalidates its iterators, though not
    // references to its elements.
    const size_t n = m_frameCallbacks.size();
    for (size_t i = 0; i < n; ++i) {
        if (m_frameCallbacks[i].hasOwner && !m_frameCallbacks[i].owner)
            continue;
        const auto& call = m_frameCallbacks[i].call;
        guarded("frame callback", [&call, delta] { call(delta); });
    }
    std::erase_if(m_frameCallbacks, [](const FrameCallback& f) { return f.hasOwner && !f.owner; });

    m_delays.step();
    m_routines.stepFrame();
    m_tweens.step();

    std::vector<Weak<Component>> rebuilt;
    const auto* late = &components;
    // Something changed since the list was gathered. Components that came alive meanwhile appear
    // in the new list but are skipped below, as they have not started yet.
    if (g_liveVersion != builtAt) {
        rebuilt = liveComponents();
        late = &rebuilt;
    }
    for (const auto& weak : *late) {
        Component* c = weak.get();
        if (c && c->m_live && c->m_started)
            guarded("late update", [c, delta] { c->lateUpdate(delta); });
    }
    m_routines.stepEndOfFrame();
    flushDestroyed();
    m_scenes.flush();
    m_inFrame = false;
}

void Engine::scheduleDestroy(Node* node)
{
    m_pendingNodes.emplace_back(node);
}

void Engine::scheduleDestroy(Component* component)
{
    m_pendingComponents.emplace_back(component);
}

void Engine::flushDestroyed()
{
    // Tear-down callbacks may destroy more; loop until nothing is pending.
    while (!m_pendingNodes.empty() || !m_pendingComponents.empty()) {
        // The queue is taken out whole, so tear-down code can schedule more without disturbing
        // this loop.
        auto nodes = std::exchange(m_pendingNodes, {});
        for (auto& weak : nodes) {
            Node* node = weak.get();
            // Passes over nodes already gone and those without a parent, such as the root.
            if (!node || !node->parent())
                continue;
            auto& siblings = node->parent()->m_children;
            auto it = std::find_if(siblings.begin(), siblings.end(), [node](const auto& c) { return c.get() == node; });
            // Ownership is moved out before the erase, which would otherwise destroy the node at
            // once. It is unlinked first, then torn down, and freed at the end of this iteration.
            std::unique_ptr<Node> owned = std::move(*it);
            siblings.erase(it);
            node->parent()->markTree();
            owned->m_parent = nullptr;
            owned->tearDown();
        }
        auto components = std::exchange(m_pendingComponents, {});
        for (auto& weak : components) {
            Component* c = weak.get();
            if (!c)
                continue;
            Node* node = c->node();
            c->tearDown();
            if (node)
                node->removeDestroyedComponents();
        }
    }
}

} // namespace engine
