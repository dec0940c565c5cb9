#pragma once

#include "engine/object.h"

#include <QDebug>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

// Callbacks that code elsewhere adds to a behaviour's event. Each may be tied to an owner: it
// is skipped once the owner is gone, even in the middle of a call round, and adding again for
// the same owner replaces the earlier callback, so nobody is called twice. A copy starts empty
// (rows grown from a template never fire the template's listeners).
template <class... Args>
class OwnedCallbacks {
public:
    using Callback = std::function<void(Args...)>;

    OwnedCallbacks() = default;
    OwnedCallbacks(const OwnedCallbacks&) {}
    OwnedCallbacks& operator=(const OwnedCallbacks&) { return *this; }

    // No owner: the callback lasts as long as the list.
    void add(const engine::Object* owner, Callback call)
    {
        if (!call)
            return;
        prune();
        if (owner)
            remove(owner);
        auto entry = std::make_shared<Entry>();
        entry->key = owner;
        entry->owner = engine::Weak<engine::Object>(const_cast<engine::Object*>(owner));
        entry->call = std::move(call);
        m_entries.push_back(std::move(entry));
    }
    void add(Callback call) { add(nullptr, std::move(call)); }

    void remove(const engine::Object* owner)
    {
        if (!owner)
            return;
        std::erase_if(m_entries, [owner](const std::shared_ptr<Entry>& e) {
            if (e->key != owner)
                return false;
            e->removed = true;
            return true;
        });
    }

    void clear()
    {
        for (auto& e : m_entries)
            e->removed = true;
        m_entries.clear();
    }

    int count() const
    {
        int n = 0;
        for (const auto& e : m_entries)
            n += e->live();
        return n;
    }

    void invoke(Args... args) const
    {
        const auto round = m_entries;
        for (const auto& e : round) {
            if (!e->live())
                continue;
            try {
                e->call(args...);
            } catch (const std::exception& ex) {
                qWarning() << "ui: callback failed:" << ex.what();
            }
        }
    }

private:
    struct Entry {
        const engine::Object* key = nullptr;
        engine::Weak<engine::Object> owner;
        Callback call;
        bool removed = false;
        bool live() const { return !removed && (!key || owner); }
    };

    void prune()
    {
        std::erase_if(m_entries, [](const std::shared_ptr<Entry>& e) { return !e->live(); });
    }

    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace ui
