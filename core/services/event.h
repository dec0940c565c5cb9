#pragma once

#include "engine/object.h"

#include <QDebug>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace services {

// An app-wide event: callbacks bound to the objects that listen. A binding lasts until its
// owner unsubscribes or is destroyed, so a screen that goes away is never called again, and
// an owner has one binding per event: subscribing again replaces the callback rather than
// adding a second call. Subscribing and unsubscribing are safe from any thread; raising is
// for the main thread, where the listeners live.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void subscribe(const engine::Object* owner, Callback callback)
    {
        if (!owner || !callback) {
            qWarning() << "services: an event listener needs an owner and a callback";
            return;
        }
        auto entry = std::make_shared<Entry>(owner, owner->aliveToken(), std::move(callback));
        std::lock_guard lock(m_mutex);
        dropLocked(owner);
        m_entries.push_back(std::move(entry));
    }

    void unsubscribe(const engine::Object* owner)
    {
        std::lock_guard lock(m_mutex);
        dropLocked(owner);
    }

    bool isSubscribed(const engine::Object* owner) const
    {
        std::lock_guard lock(m_mutex);
        for (const auto& e : m_entries)
            if (e->owner == owner && e->live())
                return true;
        return false;
    }

    // Listeners whose owners still live.
    int count() const
    {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const auto& e : m_entries)
            n += e->live() ? 1 : 0;
        return n;
    }
    bool hasListeners() const { return count() > 0; }

    void clear()
    {
        std::lock_guard lock(m_mutex);
        for (const auto& e : m_entries)
            e->active = false;
        m_entries.clear();
    }

    // Calls the listeners in the order they subscribed. One that unsubscribes or is destroyed
    // by an earlier listener is skipped; one added meanwhile waits for the next raise.
    void raise(const Args&... args) { raiseEach({}, args...); }

    // The same, running `beforeEach` ahead of every listener called (to hand each listener
    // data of its own).
    void raiseEach(const std::function<void()>& beforeEach, const Args&... args)
    {
        std::vector<std::shared_ptr<Entry>> calls;
        {
            std::lock_guard lock(m_mutex);
            std::erase_if(m_entries, [](const auto& e) { return !e->live(); });
            calls = m_entries;
        }
        for (const auto& e : calls) {
            if (!e->live())
                continue;
            try {
                if (beforeEach)
                    beforeEach();
                e->call(args...);
            } catch (const std::exception& ex) {
                qWarning() << "services: event listener failed:" << ex.what();
            }
        }
    }

private:
    struct Entry {
        Entry(const engine::Object* o, std::weak_ptr<const void> token, Callback c)
            : owner(o), alive(std::move(token)), call(std::move(c))
        {
        }
        bool live() const { return active && !alive.expired(); }

        const engine::Object* owner;
        std::weak_ptr<const void> alive;
        Callback call;
        std::atomic<bool> active{true};
    };

    void dropLocked(const engine::Object* owner)
    {
        std::erase_if(m_entries, [owner](const auto& e) {
            if (e->owner != owner && e->live())
                return false;
            e->active = false;
            return true;
        });
    }

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace services
