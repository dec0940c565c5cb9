#pragma once

#include <memory>

namespace engine {

// Base of everything a weak handle may point at. The alive token expires the moment the
// object is torn down, so late tweens, routines and replies see an empty handle.
class Object {
public:
    Object() : m_alive(std::make_shared<char>(0)) {}
    // A copy is a new object with its own lifetime; it never shares the original's token.
    Object(const Object&) : m_alive(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<const void> aliveToken() const { return m_alive; }

protected:
    // Called at the start of tear-down, before any destructor body runs.
    void expire() { m_alive.reset(); }

private:
    std::shared_ptr<char> m_alive;
};

// A non-owning handle that reads as empty once its target is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : m_ptr(target) // NOLINT: implicit on purpose, like a pointer
    {
        if (target)
            m_alive = target->aliveToken();
    }

    template <class U>
    Weak(const Weak<U>& other) : Weak(static_cast<T*>(other.get()))
    {
    }

    T* get() const { return m_alive.expired() ? nullptr : m_ptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    void reset() { *this = Weak(); }

    friend bool operator==(const Weak& a, const Weak& b) { return a.get() == b.get(); }
    friend bool operator==(const Weak& a, const T* b) { return a.get() == b; }

private:
    T* m_ptr = nullptr;
    std::weak_ptr<const void> m_alive;
};

} // namespace engine
