#pragma once

#include "core/net/packet_handler.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

namespace net {
class HandlerTables;
}

namespace fuzzworld {

class ReaderWorld;
struct ReaderArea;
struct Requester;

// For each command key, the ways a reply finds its handler: a handler the screens registered
// as they started or beside another request, kept and used again each time, or a requester
// that has the screen send the request anew. A reply frame picks one by number, counting the
// lasting screens' ways first, then the open table's.
class ReplyVariants {
public:
    explicit ReplyVariants(ReaderWorld& world) : m_world(world) {}

    // `area`: the area it belongs to (the world builds a stuck one anew when it sends the
    // client on to scenes).
    void addRequester(const Requester& requester, const ReaderArea* area);
    // Takes every request waiting in the tables. One with an error handler is one its screen
    // keeps track of (one at a time, a queue behind it): it hears that no reply will come, so
    // the screen asks anew later, and only its requester answers it. The others are kept.
    void keepWaiting(net::HandlerTables& tables);
    // Kept handlers whose screen is gone.
    void dropDead();
    void clear()
    {
        m_variants.clear();
        closeTable();
    }

    // A table opened and `sent` these requests (key, handler) as it started. Each is kept, error
    // handler and all (a table reads its full state anew over what it shows), under the first
    // of `requesters` without an ask that names its command, whose sample answers it; the
    // requesters with an ask are the table's other ways of asking.
    void openTable(std::span<const Requester> requesters, std::span<const Requester> shared,
                   std::vector<std::pair<QString, net::HandlerRef>> sent);
    void closeTable();
    // The open table's kept requests that have a sample, with the requester that gives it.
    std::vector<std::pair<net::HandlerRef, const Requester*>> tableOpeners() const;
    // A handler kept here: a request left waiting after an input is dropped, not failed.
    bool kept(const net::HandlerRef& entry) const { return entry && m_keptEntries.contains(entry.get()); }

    // Puts a handler for the frame's key in place (or has a screen send the request). False
    // when the key has no way of asking; the screens may have work queued otherwise.
    bool arm(const QByteArray& frame, int variant, net::HandlerTables& tables);

    // One input for each variant with a sample reply (a kept handler takes the first sample
    // of its command).
    std::vector<QByteArray> seeds() const;
    // The same for the open table's ways of asking, with the table's selector.
    std::vector<QByteArray> tableSeeds(int table) const;

    // The lasting screens' ways of asking for the key.
    int lastingCount(const QString& key) const;

    long long asks() const { return m_asks; }
    long long answerable() const { return m_answerable; }
    // Requesters that sent their request less than half of the times they were asked, each as
    // "area/COMMAND sent N of M times".
    QStringList unanswerable() const;
    // An area whose requesters were asked kStuckAsks times in a row and sent nothing; each
    // such run is told once.
    const ReaderArea* takeStuckArea();
    static constexpr int kStuckAsks = 32;

private:
    struct Variant {
        net::HandlerRef kept;
        const Requester* requester = nullptr;
    };
    struct AskCount {
        long long asks = 0;
        long long answerable = 0;
    };

    const Variant* pick(const QString& key, int variant) const;
    void keep(const net::HandlerRef& entry);

    ReaderWorld& m_world;
    QHash<QString, std::vector<Variant>> m_variants;
    QHash<QString, std::vector<Variant>> m_table;
    QSet<const net::HandlerEntry*> m_keptEntries;
    QHash<const Requester*, AskCount> m_askCounts;
    QHash<const Requester*, const ReaderArea*> m_areaOf;
    QHash<const ReaderArea*, int> m_silentAsks;
    const ReaderArea* m_stuck = nullptr;
    long long m_asks = 0;
    long long m_answerable = 0;
};

// The command key of a command name.
QString keyOf(const char* command);

} // namespace fuzzworld
