/*
 * Keeps waiting calls in one list and runs the due ones in step(). Cancelling only marks an entry
 * and step() erases marked ones after its loop, so a running call may add or cancel others.
 */
#include "engine/delayed_calls.h"

#include "engine/log.h"

#include <QDebug>
#include <algorithm>

namespace engine {

DelayId DelayedCalls::add(const Object* owner, double seconds, std::function<void()> call, bool unscaled)
{
    const double now = unscaled ? m_clock.unscaledTime() : m_clock.time();
    const DelayId id = m_nextId++;
    // The raw pointer is the key for cancelAll, the weak one notices destruction, and the flag
    // tells "no owner" from "owner gone".
    m_entries.push_back(Entry{id, owner != nullptr, owner, Weak<Object>(const_cast<Object*>(owner)), now + seconds,
                              unscaled, m_clock.frameCount(), std::move(call)});
    return id;
}

void DelayedCalls::cancel(DelayId id)
{
    for (auto& e : m_entries)
        if (e.id == id)
            e.cancelled = true;
}

void DelayedCalls::cancelAll(const Object* owner)
{
    for (auto& e : m_entries)
        if (e.hasOwner && e.ownerKey == owner)
            e.cancelled = true;
}

bool DelayedCalls::isPending(DelayId id) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id && !e.cancelled; });
}

void DelayedCalls::step()
{
    // Calls added while running wait for a later frame.
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = m_entries[i];
        if (e.cancelled)
            continue;
        if (e.hasOwner && !e.owner) {
            e.cancelled = true;
            continue;
        }
        // Must be the same clock that add() used for dueAt.
        const double now = e.unscaled ? m_clock.unscaledTime() : m_clock.time();
        // A call added in frame 10 runs in frame 11 at the earliest, even with zero delay. The
        // epsilon keeps rounding in the clock from costing an extra frame.
        if (m_clock.frameCount() <= e.addedFrame || now + FrameClock::kEpsilon < e.dueAt)
            continue;
        // Marked before it runs, so isPending is already false inside the call and a call that
        // throws is not repeated.
        e.cancelled = true;
        auto call = std::move(e.call); // the vector may grow inside the call
        try {
            call();
        } catch (const std::exception& ex) {
            qCWarning(lcEngine) << "engine: delayed call failed:" << ex.what();
        }
    }
    std::erase_if(m_entries, [](const Entry& e) { return e.cancelled; });
}

} // namespace engine
