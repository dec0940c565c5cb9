#pragma once

#include "engine/object.h"

#include <unordered_map>

namespace engine {

class Node;
class Component;

// Original -> copy, filled while a subtree is cloned, so copied components can point at the
// copied nodes instead of the template's.
class CloneMap {
public:
    void add(const Object* original, Object* copy) { m_map[original] = copy; }

    template <class T>
    T* map(T* original) const
    {
        auto it = m_map.find(original);
        return it == m_map.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    Weak<T> map(const Weak<T>& original) const
    {
        return Weak<T>(map(original.get()));
    }

private:
    std::unordered_map<const Object*, Object*> m_map;
};

} // namespace engine
