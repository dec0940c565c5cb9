#pragma once

#include "core/net/packet_handler.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace net {
class HandlerTables;
}

namespace fuzzworld {

class ReaderWorld;
struct Requester;

// For each command key, the ways a reply finds its handler: a handler the screens registered
// as they started or beside another request, kept and used again each time, or a requester
// that has the screen send the request anew. A reply frame picks one by number.
class ReplyVariants {
public:
    explicit ReplyVariants(ReaderWorld& world) : m_world(world) {}

    void addRequester(const Requester& requester);
    // Takes every request waiting in the tables. One with an error handler is one its screen
    // keeps track of (one at a time, a queue behind it): it hears that no reply will come, so
    // the screen asks anew later, and only its requester answers it. The others are kept.
    void keepWaiting(net::HandlerTables& tables);
    // Kept handlers whose screen is gone.
    void dropDead();
    void clear() { m_variants.clear(); }

    // Puts a handler for the frame's key in place (or has a screen send the request). False
    // when the key has no way of asking; the screens may have work queued otherwise.
    bool arm(const QByteArray& frame, int variant, net::HandlerTables& tables);

    // One input for each variant with a sample reply (a kept handler takes the first sample
    // of its command).
    std::vector<QByteArray> seeds() const;

    long long asks() const { return m_asks; }
    long long answerable() const { return m_answerable; }
    // Requesters that sent their request less than half of the times they were asked.
    QStringList unanswerable() const;

private:
    struct Variant {
        net::HandlerRef kept;
        const Requester* requester = nullptr;
    };
    struct AskCount {
        long long asks = 0;
        long long answerable = 0;
    };

    ReaderWorld& m_world;
    QHash<QString, std::vector<Variant>> m_variants;
    QHash<const Requester*, AskCount> m_askCounts;
    long long m_asks = 0;
    long long m_answerable = 0;
};

// The command key of a command name.
QString keyOf(const char* command);

} // namespace fuzzworld
