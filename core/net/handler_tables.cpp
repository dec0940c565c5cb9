/*
 * Holds the reply and push handlers of one connection under a single mutex. A one-shot entry joins
 * the back of its key's queue and is later taken from the front, removed by identity, or swept out
 * with the rest; the key is erased with its last entry. Lasting entries whose owner is gone are
 * hidden from lookups until the next set or remove unlinks them.
 */
#include "core/net/handler_tables.h"

#include <algorithm>
#include <iterator>

namespace net {

HandlerRef MakeHandlerEntry(PacketHandler handler, const engine::Object* owner, ErrorHandler onError)
{
    auto entry = std::make_shared<HandlerEntry>();
    entry->handler = std::move(handler);
    entry->onError = std::move(onError);
    // A weak reference is empty both when no owner was given and when the owner has died; this
    // flag tells the two apart.
    entry->bound = owner != nullptr;
    entry->owner = engine::Weak<engine::Object>(const_cast<engine::Object*>(owner));
    return entry;
}

void HandlerTables::AddOneShot(const QString& key, HandlerRef entry)
{
    std::lock_guard lock(m_lock);
    m_oneShot[key].push_back(std::move(entry));
}

HandlerRef HandlerTables::TakeOneShot(const QString& key, bool* held)
{
    std::lock_guard lock(m_lock);
    const auto it = m_oneShot.find(key);
    *held = it != m_oneShot.end() && !it.value().empty();
    if (!*held)
        return nullptr;
    // With A and B waiting, the first call returns A, the second returns B and erases the key, and
    // a third reports nothing held.
    HandlerRef entry = std::move(it.value().front());
    it.value().pop_front();
    if (it.value().empty())
        m_oneShot.erase(it);
    return entry;
}

std::vector<HandlerRef> HandlerTables::TakeAllOneShots()
{
    std::vector<HandlerRef> all;
    std::lock_guard lock(m_lock);
    for (auto& waiting : m_oneShot)
        std::move(waiting.begin(), waiting.end(), std::back_inserter(all));
    m_oneShot.clear();
    return all;
}

bool HandlerTables::RemoveOneShot(const QString& key, const HandlerRef& entry)
{
    std::lock_guard lock(m_lock);
    const auto it = m_oneShot.find(key);
    if (it == m_oneShot.end())
        return false;
    auto& waiting = it.value();
    // Compared by pointer, so false means the entry was already taken and its request is no longer
    // the caller's to fail.
    const auto found = std::find(waiting.begin(), waiting.end(), entry);
    if (found == waiting.end())
        return false;
    waiting.erase(found);
    if (waiting.empty())
        m_oneShot.erase(it);
    return true;
}

int HandlerTables::WaitingOneShots(const QString& key) const
{
    std::lock_guard lock(m_lock);
    const auto it = m_oneShot.constFind(key);
    return it == m_oneShot.constEnd() ? 0 : int(it.value().size());
}

void HandlerTables::SetLasting(const QString& key, HandlerRef entry)
{
    // Declared before the lock, so it is destroyed after the unlock: releasing a handler can run
    // destructors of captured objects, and one that called back into these tables would deadlock.
    std::vector<HandlerRef> dropped;
    std::lock_guard lock(m_lock);
    TakeDeadLasting(&dropped);
    dropped.push_back(std::exchange(m_lasting[key], std::move(entry)));
}

void HandlerTables::RemoveLasting(const QString& key)
{
    std::vector<HandlerRef> dropped;
    std::lock_guard lock(m_lock);
    TakeDeadLasting(&dropped);
    if (const auto it = m_lasting.find(key); it != m_lasting.end()) {
        dropped.push_back(std::move(it.value()));
        m_lasting.erase(it);
    }
}

HandlerRef HandlerTables::FindLasting(const QString& key) const
{
    std::lock_guard lock(m_lock);
    const auto it = m_lasting.constFind(key);
    if (it == m_lasting.constEnd() || !it.value() || it.value()->ownerGone())
        return nullptr;
    return it.value();
}

bool HandlerTables::HasOneShot(const QString& key) const
{
    // WaitingOneShots takes the lock itself, and the mutex is not recursive, so it must not be
    // held here.
    return WaitingOneShots(key) > 0;
}

bool HandlerTables::HasLasting(const QString& key) const
{
    std::lock_guard lock(m_lock);
    const auto it = m_lasting.constFind(key);
    return it != m_lasting.constEnd() && it.value() && !it.value()->ownerGone();
}

void HandlerTables::TakeDeadLasting(std::vector<HandlerRef>* dead)
{
    // The caller already holds m_lock.
    for (auto it = m_lasting.begin(); it != m_lasting.end();) {
        if (!it.value() || it.value()->ownerGone()) {
            dead->push_back(std::move(it.value()));
            it = m_lasting.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace net
