#pragma once

#include "engine/node.h"
#include "engine/object.h"

namespace engine {

// The one live component of a kind, such as a screen's controller: one that comes while
// another lives (a scene built twice) destroys its own node and stays out.
template <class T>
class SingleLive {
public:
    T* get() const { return m_live.get(); }

    // True when `self` now holds the place; otherwise self's node is destroyed.
    bool claim(T* self)
    {
        T* live = m_live.get();
        if (live && live != self && !live->isDestroying() && !live->node()->isDestroying()) {
            self->node()->destroy();
            return false;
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
    Weak<T> m_live;
};

} // namespace engine
