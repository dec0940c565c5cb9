/*
 * Plays an asynchronous secret storage with a hash table. Each operation works on the table during
 * the call and queues only its answer, so callbacks run later, from the event loop. The
 * availability flag is captured at the call too, so a later setAvailable does not alter answers
 * already queued.
 */
#include "platform/doubles/memory_credential_store.h"

#include <QMetaObject>

namespace platform {

std::optional<QString> MemoryCredentialStore::peek(const QString& key) const
{
    const auto it = m_secrets.constFind(key);
    if (it == m_secrets.constEnd())
        return std::nullopt;
    return *it;
}

void MemoryCredentialStore::later(std::function<void()> step)
{
    // The queued connection keeps done from running before the asking method has returned, even on
    // the same thread.
    QMetaObject::invokeMethod(&m_context, std::move(step), Qt::QueuedConnection);
}

void MemoryCredentialStore::read(const QString& key, ReadCallback done)
{
    // The answer is what the store held when asked, as with a real storage's snapshot.
    std::optional<QString> secret = m_available ? peek(key) : std::nullopt;
    later([done = std::move(done), secret = std::move(secret)] {
        if (done)
            done(secret);
    });
}

void MemoryCredentialStore::write(const QString& key, const QString& secret, DoneCallback done)
{
    if (m_available)
        m_secrets.insert(key, secret);
    later([done = std::move(done), ok = m_available] {
        if (done)
            done(ok);
    });
}

void MemoryCredentialStore::remove(const QString& key, DoneCallback done)
{
    if (m_available)
        m_secrets.remove(key);
    // Removing an absent key still answers true while the store is available.
    later([done = std::move(done), ok = m_available] {
        if (done)
            done(ok);
    });
}

void MemoryCredentialStore::checkAvailable(DoneCallback done)
{
    later([done = std::move(done), ok = m_available] {
        if (done)
            done(ok);
    });
}

} // namespace platform
