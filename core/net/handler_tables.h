#pragma once

#include "core/net/packet_handler.h"

#include <QHash>
#include <QString>
#include <mutex>
#include <vector>

namespace net {

// The one-shot and lasting handler tables of a connection, keyed by command key, at most one
// handler per key in each. Registration runs on the main thread and lookups on the socket
// thread; one lock makes each registration, removal and lookup-and-remove atomic.
class HandlerTables {
public:
    // Replaces any one-shot handler under the key (a second request before the first reply
    // takes the reply over).
    void SetOneShot(const QString& key, HandlerRef entry);
    // Removes and returns the one-shot entry; `held` tells whether the key was registered at
    // all (its owner may be gone: the frame is still a reply with a status byte).
    HandlerRef TakeOneShot(const QString& key, bool* held);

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
    QHash<QString, HandlerRef> m_oneShot;
    QHash<QString, HandlerRef> m_lasting;
};

} // namespace net
