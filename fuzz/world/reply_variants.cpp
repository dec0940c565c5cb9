/*
 * Keeps numbered lists of ways to get a handler waiting for a reply, one list per command key, and
 * puts the chosen one in place. addRequester, keepWaiting and openTable fill the lists; arm then
 * picks a way by number, adds a kept handler again or runs a requester's ask, and counts whether a
 * request waits afterwards. The numbers are positions in the lists, so seeds and tableSeeds must
 * count in the same order as pick. Asks that leave nothing waiting can mark an area as stuck,
 * which takeStuckArea hands out.
 */
#include "fuzz/world/reply_variants.h"

#include "core/protocol/command_key.h"
#include "core/protocol/command_list.h"
#include "core/protocol/command_table.h"
#include "core/net/connection_end.h"
#include "core/net/handler_tables.h"
#include "fuzz/world/frame_program.h"
#include "fuzz/world/reader_areas.h"
#include "fuzz/world/reader_world.h"

#include <algorithm>
#include <utility>

namespace fuzzworld {

QString keyOf(const char* command)
{
    return protocol::CommandKeyOfCode(protocol::CommandTable::GetInstance().CodeOf(QString::fromLatin1(command)));
}

void ReplyVariants::addRequester(const Requester& requester, const ReaderArea* area)
{
    // Only the requester's address is held, so it must outlive these lists. Its place in the
    // vector is its number.
    m_variants[keyOf(requester.command)].push_back({nullptr, &requester});
    if (area)
        m_areaOf.insert(&requester, area);
}

const ReaderArea* ReplyVariants::takeStuckArea()
{
    return std::exchange(m_stuck, nullptr);
}

void ReplyVariants::keepWaiting(net::HandlerTables& tables)
{
    for (const protocol::CommandEntry& command : protocol::CommandList()) {
        const QString key = protocol::CommandKeyOfCode(command.code);
        while (tables.WaitingOneShots(key) > 0) {
            bool held = false;
            net::HandlerRef entry = tables.TakeOneShot(key, &held);
            if (entry && entry->handler && !entry->onError) {
                // Comes before the move below, which leaves entry empty.
                keep(entry);
                m_variants[key].push_back({std::move(entry), nullptr});
            } else
                net::FailReply(std::move(entry));
        }
    }
}

void ReplyVariants::keep(const net::HandlerRef& entry)
{
    m_keptEntries.insert(entry.get());
}

void ReplyVariants::dropDead()
{
    for (auto& variants : m_variants)
        std::erase_if(variants, [this](const Variant& v) {
            // Requester variants hold no handler and stay. Erasing renumbers what follows: with a
            // dead handler at 0 and a requester at 1, the requester becomes 0.
            if (!v.kept || !v.kept->ownerGone())
                return false;
            // The set knows entries by address alone, and a later entry could get the same address
            // and pass for a kept one.
            m_keptEntries.remove(v.kept.get());
            return true;
        });
}

void ReplyVariants::openTable(std::span<const Requester> requesters, std::span<const Requester> shared,
                              std::vector<std::pair<QString, net::HandlerRef>> sent)
{
    closeTable();
    // The table's own requesters come first, so they claim a sent request before a shared one of
    // the same command can.
    for (const std::span<const Requester> list : {requesters, shared}) {
        for (const Requester& r : list) {
            const QString key = keyOf(r.command);
            if (r.ask) {
                m_table[key].push_back({nullptr, &r});
                continue;
            }
            // Each sent request is claimed once. If two wait under one key and a single requester
            // without an ask names it, the first gets its sample and the second falls to the loop
            // below.
            const auto it = std::find_if(sent.begin(), sent.end(), [&key](const auto& s) { return s.first == key; });
            if (it == sent.end())
                continue;
            keep(it->second);
            m_table[key].push_back({std::move(it->second), &r});
            sent.erase(it);
        }
    }
    // What the area names no sample for is kept for the input's replies alone.
    for (auto& [key, entry] : sent) {
        keep(entry);
        m_table[key].push_back({std::move(entry), nullptr});
    }
}

void ReplyVariants::closeTable()
{
    // The addresses are read from the variants, so this must run before m_table is cleared.
    for (const auto& variants : m_table)
        for (const Variant& v : variants)
            if (v.kept)
                m_keptEntries.remove(v.kept.get());
    m_table.clear();
}

std::vector<std::pair<net::HandlerRef, const Requester*>> ReplyVariants::tableOpeners() const
{
    std::vector<std::pair<net::HandlerRef, const Requester*>> out;
    for (const auto& variants : m_table)
        for (const Variant& v : variants)
            if (v.kept && v.requester && v.requester->sample)
                out.emplace_back(v.kept, v.requester);
    return out;
}

int ReplyVariants::lastingCount(const QString& key) const
{
    const auto it = m_variants.constFind(key);
    return it == m_variants.constEnd() ? 0 : int(it->size());
}

const ReplyVariants::Variant* ReplyVariants::pick(const QString& key, int variant) const
{
    const auto lasting = m_variants.constFind(key);
    const auto table = m_table.constFind(key);
    const std::size_t n = lasting == m_variants.constEnd() ? 0 : lasting->size();
    const std::size_t open = table == m_table.constEnd() ? 0 : table->size();
    if (n + open == 0)
        return nullptr;
    // Any number lands on a way that exists: with 2 lasting ways and 1 of the table's, variant 5
    // gives 5 % 3 = 2, the table's first. A negative number turns into a large unsigned one and
    // still falls in range.
    const std::size_t i = std::size_t(variant) % (n + open);
    // Points into the stored vector. arm still reads it after the ask, so an ask must not add or
    // drop variants.
    return i < n ? &(*lasting)[i] : &(*table)[i - n];
}

bool ReplyVariants::arm(const QByteArray& frame, int variant, net::HandlerTables& tables)
{
    if (frame.size() < 2)
        return false;
    const QString key = protocol::CommandKey(frame);
    const Variant* picked = pick(key, variant);
    if (!picked)
        return false;
    const Variant& v = *picked;
    if (v.kept)
        tables.AddOneShot(key, v.kept);
    else
        v.requester->ask(m_world);
    // Looks only at whether something waits under the key, so a request that was there before
    // counts too.
    const bool sent = tables.WaitingOneShots(key) > 0;
    ++m_asks;
    m_answerable += sent;
    if (v.requester) {
        AskCount& c = m_askCounts[v.requester];
        ++c.asks;
        c.answerable += sent;
        // A screen that sends the client on is built anew when it is stuck; the shell's panels
        // live on as they are.
        if (const ReaderArea* area = m_areaOf.value(v.requester); area && area->leavesFor) {
            int& silent = m_silentAsks[area];
            // Counted over all requesters of the area together; one that sends sets it back to 0,
            // so 31 silent asks and a sent one leave no trace.
            silent = sent ? 0 : silent + 1;
            if (silent >= kStuckAsks) {
                silent = 0;
                m_stuck = area;
            }
        }
    }
    // True even when the ask sent nothing; only the counts tell the difference.
    return true;
}

std::vector<QByteArray> ReplyVariants::seeds() const
{
    // Kept handlers have no requester of their own here, so they borrow the first sample given for
    // their command, in area order.
    QHash<QString, const Requester*> firstSample;
    for (const ReaderArea& area : readerAreas())
        for (const Requester& r : area.requesters)
            if (r.sample && !firstSample.contains(keyOf(r.command)))
                firstSample.insert(keyOf(r.command), &r);
    std::vector<QByteArray> out;
    for (auto it = m_variants.constBegin(); it != m_variants.constEnd(); ++it) {
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Requester* r = (*it)[i].requester ? (*it)[i].requester : firstSample.value(it.key());
            if (r && r->sample)
                out.push_back(FrameProgram::single({true, int(i), ReaderWorld::frameOf(r->command, r->sample(), true)}));
        }
    }
    return out;
}

std::vector<QByteArray> ReplyVariants::tableSeeds(int table) const
{
    std::vector<QByteArray> out;
    for (auto it = m_table.constBegin(); it != m_table.constEnd(); ++it) {
        // pick counts lasting ways first, so with 2 of them the table's first way is number 2.
        // Adding or dropping lasting ways afterwards makes these numbers stale.
        const std::size_t lasting = std::size_t(lastingCount(it.key()));
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Requester* r = (*it)[i].requester;
            if (r && r->sample)
                out.push_back(FrameProgram::single(
                    {true, int(lasting + i), ReaderWorld::frameOf(r->command, r->sample(), true)}, table));
        }
    }
    return out;
}

QStringList ReplyVariants::unanswerable() const
{
    QStringList out;
    // Doubling avoids a division: 3 of 7 is listed (6 < 7), 3 of 6 is not.
    for (auto it = m_askCounts.constBegin(); it != m_askCounts.constEnd(); ++it)
        if (it->answerable * 2 < it->asks) {
            const ReaderArea* area = m_areaOf.value(it.key());
            out << QStringLiteral("%1%2 sent %3 of %4 times")
                       .arg(area ? QLatin1String(area->name) + u'/' : QString())
                       .arg(QLatin1String(it.key()->command))
                       .arg(it->answerable)
                       .arg(it->asks);
        }
    return out;
}

} // namespace fuzzworld
