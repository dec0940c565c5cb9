#include "fuzz/world/reply_variants.h"

#include "core/protocol/command_key.h"
#include "core/protocol/command_list.h"
#include "core/protocol/command_table.h"
#include "core/net/connection_end.h"
#include "core/net/handler_tables.h"
#include "fuzz/world/frame_program.h"
#include "fuzz/world/reader_areas.h"
#include "fuzz/world/reader_world.h"


namespace fuzzworld {

QString keyOf(const char* command)
{
    return protocol::CommandKeyOfCode(protocol::CommandTable::GetInstance().CodeOf(QString::fromLatin1(command)));
}

void ReplyVariants::addRequester(const Requester& requester)
{
    m_variants[keyOf(requester.command)].push_back({nullptr, &requester});
}

void ReplyVariants::keepWaiting(net::HandlerTables& tables)
{
    for (const protocol::CommandEntry& command : protocol::CommandList()) {
        const QString key = protocol::CommandKeyOfCode(command.code);
        while (tables.WaitingOneShots(key) > 0) {
            bool held = false;
            net::HandlerRef entry = tables.TakeOneShot(key, &held);
            if (entry && entry->handler && !entry->onError)
                m_variants[key].push_back({std::move(entry), nullptr});
            else
                net::FailReply(std::move(entry));
        }
    }
}

void ReplyVariants::dropDead()
{
    for (auto& variants : m_variants)
        std::erase_if(variants, [](const Variant& v) { return v.kept && v.kept->ownerGone(); });
}

bool ReplyVariants::arm(const QByteArray& frame, int variant, net::HandlerTables& tables)
{
    if (frame.size() < 2)
        return false;
    const QString key = protocol::CommandKey(frame);
    const auto it = m_variants.constFind(key);
    if (it == m_variants.constEnd() || it->empty())
        return false;
    const Variant& v = (*it)[std::size_t(variant) % it->size()];
    if (v.kept)
        tables.AddOneShot(key, v.kept);
    else
        v.requester->ask(m_world);
    const bool sent = tables.WaitingOneShots(key) > 0;
    ++m_asks;
    m_answerable += sent;
    if (v.requester) {
        AskCount& c = m_askCounts[v.requester];
        ++c.asks;
        c.answerable += sent;
    }
    return true;
}

std::vector<QByteArray> ReplyVariants::seeds() const
{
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

QStringList ReplyVariants::unanswerable() const
{
    QStringList out;
    for (auto it = m_askCounts.constBegin(); it != m_askCounts.constEnd(); ++it)
        if (it->answerable * 2 < it->asks)
            out << QStringLiteral("%1 sent %2 of %3 times")
                       .arg(QLatin1String(it.key()->command))
                       .arg(it->answerable)
                       .arg(it->asks);
    return out;
}

} // namespace fuzzworld
