#pragma once

#include "engine/log.h"
#include "engine/object.h"

#include <QDebug>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// The one list of callbacks for an event: a widget's click, a behaviour's notice, an app-wide
// change. A callback bound to an owner lasts until the owner unsubscribes or is destroyed, so a
// screen that went away is never called again, and an owner has one binding per event:
// subscribing again replaces its callback. One without an owner lasts as long as the event.
// During a raise, a callback unsubscribed or cleared by an earlier one, or whose owner an
// earlier one destroyed, is skipped; one added meanwhile waits for the next raise. A copy
// starts empty, so rows grown from a template never fire the template's listeners.
// Subscribing and unsubscribing are safe from any thread; raising is for the thread the
// listeners live on.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // Bound to `owner`, which must be given.
    void subscribe(const Object* owner, Callback callback)
    {
        if (!owner || !callback) {
            qCWarning(lcEngine) << "engine: an event listener needs an owner and a callback";
            return;
        }
        auto entry = std::make_shared<Entry>(owner, owner->aliveToken(), std::move(callback));
        std::lock_guard lock(m_mutex);
        dropLocked(owner);
        m_entries.push_back(std::move(entry));
    }
    // For as long as the event lives.
    void subscribe(Callback callback)
    {
        if (!callback)
            return;
        auto entry = std::make_shared<Entry>(nullptr, std::weak_ptr<const void>(), std::move(callback));
        std::lock_guard lock(m_mutex);
        m_entries.push_back(std::move(entry));
    }

    void unsubscribe(const Object* owner)
    {
        if (!owner)
            return;
        std::lock_guard lock(m_mutex);
        dropLocked(owner);
    }

    bool isSubscribed(const Object* owner) const
    {
        std::lock_guard lock(m_mutex);
        for (const auto& e : m_entries)
            if (owner && e->owner == owner && e->live())
                return true;
        return false;
    }

    // Listeners still to be called.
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

    // Calls the listeners in the order they subscribed.
    void raise(const Args&... args) const { raiseEach({}, args...); }

    // The same, running `beforeEach` ahead of every listener called (to hand each listener
    // data of its own).
    void raiseEach(const std::function<void()>& beforeEach, const Args&... args) const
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
                qCWarning(lcEngine) << "engine: event listener failed:" << ex.what();
            }
        }
    }

private:
    struct Entry {
        Entry(const Object* o, std::weak_ptr<const void> token, Callback c)
            : owner(o), alive(std::move(token)), call(std::move(c))
        {
        }
        bool live() const { return active && (!owner || !alive.expired()); }

        const Object* owner; // null: lasts as long as the event
        std::weak_ptr<const void> alive;
        Callback call;
        std::atomic<bool> active{true};
    };

    // Drops the owner's binding and any whose owner is gone.
    void dropLocked(const Object* owner)
    {
        std::erase_if(m_entries, [owner](const auto& e) {
            if (e->owner != owner && e->live())
                return false;
            e->active = false;
            return true;
        });
    }

    mutable std::mutex m_mutex;
    mutable std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace engine
