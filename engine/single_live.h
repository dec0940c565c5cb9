#pragma once

#include "engine/component.h"
#include "engine/node.h"
#include "engine/object.h"

namespace engine {

// What becomes of a component that claims the place while another of its kind holds it.
enum class Newcomer {
    // Screens and their parts, whose scene may be built twice: the newcomer destroys its own
    // node and stays out.
    DestroysItsNode,
    // Services on a node that carries other things: only the newcomer's component goes.
    RemovesItself,
    // Panels of the shell: the first keeps the place; the newcomer lives on, unregistered.
    LivesUnregistered,
    // The newest counts: it takes the place, and the one before lives on unregistered.
    TakesThePlace,
};

// The one live component of a kind, such as a screen's controller, under one fixed rule for
// a newcomer. A holder already being destroyed (itself or its node) counts as gone, so a scene
// built again finds the place free.
template <class T, Newcomer Rule>
class SingleLive {
public:
    static constexpr Newcomer rule = Rule;

    T* get() const { return m_live.get(); }

    // True when `self` holds the place afterwards; otherwise the rule was applied to self.
    bool claim(T* self)
    {
        if constexpr (Rule != Newcomer::TakesThePlace) {
            T* live = m_live.get();
            if (live && live != self && !leaving(*live)) {
                if constexpr (Rule == Newcomer::DestroysItsNode)
                    self->node()->destroy();
                else if constexpr (Rule == Newcomer::RemovesItself)
                    self->destroy();
                return false;
            }
        }
        m_live = self;
        return true;
    }

    // True when `self` held the place, which is then empty.
    bool release(T* self)
    {
        if (m_live.get() != self)
            return false;
        m_live.reset();
        return true;
    }

private:
    static bool leaving(const T& live) { return live.isDestroying() || (live.node() && live.node()->isDestroying()); }

    Weak<T> m_live;
};

} // namespace engine
