// The chess zone's answers. Its rules lie over the table list's and the tables' for the same
// commands: a frame of a chess game is answered here, any other is handed on to the rule it
// replaced.
#include "tools/demo_server/chess/chess_zone_rules.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/xiangqi/xiangqi_tables.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo::chess {

Fields refusalText(const char* text)
{
    return Fields().string(QString::fromUtf8(text));
}

// Takes the rule registered for the code at this moment as the fallback, so the rules to be
// covered must be in place before install runs. When take returns false, or the ChessRules object
// is gone, the frame goes to that rule; with none there, a bare success is sent.
void ChessRules::chain(quint16 code, Take take)
{
    testsupport::Handler before = m_server.rule(code);
    // Works only once a shared_ptr owns the object, so chain cannot be called from the
    // constructor.
    std::weak_ptr<ChessRules> self = weak_from_this();
    m_server.on(code, [self, take, before, code](const testsupport::ReceivedFrame& frame, testsupport::Session& session) {
        if (std::shared_ptr<ChessRules> rules = self.lock(); rules && ((*rules).*take)(frame, session))
            return;
        if (before)
            before(frame, session);
        else
            session.send(testsupport::successReply(code));
    });
}

void ChessRules::install()
{
    chain(kEnterChildPlace, &ChessRules::enterChild);
    chain(kEnterSiblingPlace, &ChessRules::enterSibling);
    chain(kListZoneRoom, &ChessRules::listRooms);
    chain(kListBetAmt, &ChessRules::listBets);
    chain(kListZoneTable, &ChessRules::listTables);
    chain(kGetTableData, &ChessRules::tableData);
    chain(kEnterPlace, &ChessRules::enterTable);
    chain(kCreateRule, &ChessRules::createTable);
    chain(kQuickPlay, &ChessRules::quickPlay);
    chain(kSetClientMode, &ChessRules::setClientMode);
    chain(kEnterParentPlace, &ChessRules::leave);
}

QByteArray ChessRules::nameOf(quint64 clientId) const
{
    const std::shared_ptr<DemoWorld> world = m_world.lock();
    return world ? world->visitor(clientId).account.name : QByteArray(kDemoPlayerName);
}

const Visit* ChessRules::visitOf(quint64 clientId) const
{
    const auto it = m_visits.find(clientId);
    return it == m_visits.end() || it->second.game.isEmpty() ? nullptr : &it->second;
}

// An entry with an empty game counts as no visit, so callers get null for a client outside chess
// and can let the frame pass on.
Visit* ChessRules::chessVisit(quint64 clientId)
{
    const auto it = m_visits.find(clientId);
    return it == m_visits.end() || it->second.game.isEmpty() ? nullptr : &it->second;
}

void ChessRules::pushChange(const QByteArray& game, const ChessTable& table)
{
    // The row plus one byte, 1 for a full table and 0 for one with a seat free, built once for all
    // receivers.
    const QByteArray frame = testsupport::frameWithCode(
        kTableInRoomChanged,
        chess::ChessZone::tableRow(table).byte(table.players.size() >= chess::kSeats ? 1 : 0).bytes);
    // Table ids start above 100, so a tableId of 0 can stand for being at no table.
    for (const auto& [clientId, visit] : m_visits)
        if (visit.listing && visit.tableId == 0 && visit.game == game && visit.room == table.room)
            m_server.sendTo(clientId, frame);
}

} // namespace demo::chess

namespace demo {

void addChessZoneRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
{
    auto rules = std::make_shared<chess::ChessRules>(server, world);
    rules->install();
    // This closure holds a strong share of the rules, while the handlers from chain hold only weak
    // ones and would pass their frames on once the object is gone.
    world->addForgetter([rules](quint64 clientId) { rules->forget(clientId); });
    // The xiangqi tables' own commands lie over the zone's.
    auto xiangqiTables = std::make_shared<xiangqi::XiangqiTables>(server, world, rules);
    xiangqiTables->install();
    world->addForgetter([xiangqiTables](quint64 clientId) { xiangqiTables->forget(clientId); });
}

} // namespace demo
