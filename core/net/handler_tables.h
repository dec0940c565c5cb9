#pragma once

#include "core/net/packet_handler.h"

#include <QHash>
#include <QString>
#include <deque>
#include <mutex>
#include <vector>

namespace net {

// The one-shot and lasting handler tables of a connection, keyed by command key. One-shot
// handlers wait in a queue per key, in send order: the server answers a command's requests in
// the order they came, so each reply belongs to the oldest request still waiting. A key has at
// most one lasting handler. Registration runs on the main thread and lookups on the socket
// thread; one lock makes each registration, removal and lookup-and-remove atomic.
class HandlerTables {
public:
    // Queues the handler behind the ones already waiting under the key.
    void AddOneShot(const QString& key, HandlerRef entry);
    // Removes and returns the oldest one-shot entry of the key; `held` tells whether one was
    // waiting at all (its owner may be gone: the frame is still a reply with a status byte).
    HandlerRef TakeOneShot(const QString& key, bool* held);
    // Removes every waiting one-shot entry, oldest first per key: the connection has ended and
    // no reply will come for them.
    std::vector<HandlerRef> TakeAllOneShots();
    // Removes this one entry wherever it waits under the key; false when it is no longer there.
    bool RemoveOneShot(const QString& key, const HandlerRef& entry);
    int WaitingOneShots(const QString& key) const;

    void SetLasting(const QString& key, HandlerRef entry);
    void RemoveLasting(const QString& key);
    // The lasting handler under the key; none when absent or its owner is gone.
    HandlerRef FindLasting(const QString& key) const;

    bool HasOneShot(const QString& key) const;
    bool HasLasting(const QString& key) const;

private:
    // Main thread only: unlinks lasting entries whose owner is gone; the caller drops them
    // after the lock is released.
    void TakeDeadLasting(std::vector<HandlerRef>* dead);

    mutable std::mutex m_lock;
    QHash<QString, std::deque<HandlerRef>> m_oneShot;
    QHash<QString, HandlerRef> m_lasting;
};

} // namespace net
