// The chess zone's places and lists: the zone and its rooms, the bets, the tables and their data.
#include "tools/demo_server/chess/chess_zone_rules.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo::chess {

// A game key starts a fresh visit in room 0; any other name, from a client already visiting, is
// read as a room number. A name that is no number counts as 0 and a high one as the last room, so
// "7" gives room 2.
bool ChessRules::enterChild(const testsupport::ReceivedFrame& frame, testsupport::Session&)
{
    WireReader in{frame.body()};
    const QByteArray name = in.shortText();
    if (chess::isChessGame(name)) {
        Visit& visit = m_visits[frame.clientId];
        visit.game = name;
        visit.room = 0;
        visit.tableId = 0;
        // Until the client asks for a list again, pushChange skips it and its timers' ticks do
        // nothing.
        visit.listing = false;
        // The zone is entered from the lobby's place, whatever the path held before.
        if (const std::shared_ptr<DemoWorld> world = m_world.lock())
            world->visitor(frame.clientId).path.clear();
    } else if (Visit* visit = chessVisit(frame.clientId)) {
        visit->room = std::clamp(name.toInt(), 0, chess::kRooms - 1);
    }
    return false; // the table list's rule keeps the path and answers
}

bool ChessRules::enterSibling(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    Visit* visit = chessVisit(frame.clientId);
    if (!visit)
        return false;
    WireReader in{frame.body()};
    bool ok = false;
    const int room = in.shortText().toInt(&ok);
    // Refused rather than clamped as in enterChild, and the visit stays in its old room. Returning
    // true marks the frame as answered, so the replaced rule does not run.
    if (!ok || room < 0 || room >= chess::kRooms) {
        session.send(testsupport::replyWithStatus(kEnterSiblingPlace, 1, refusalText("Phòng không tồn tại.").bytes));
        return true;
    }
    visit->room = room;
    // The list the client asked for was the old room's, so changes stop until listTables runs for
    // the new one.
    visit->listing = false;
    session.send(testsupport::successReply(kEnterSiblingPlace));
    return true;
}

bool ChessRules::listRooms(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    Visit* visit = chessVisit(frame.clientId);
    if (!visit)
        return false;
    session.send(testsupport::successReply(kListZoneRoom, m_zone.roomList(visit->game).bytes));
    return true;
}

bool ChessRules::listBets(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    if (!chessVisit(frame.clientId))
        return false;
    Fields f;
    f.byte(int(chess::betAmounts().size()));
    for (qint32 amount : chess::betAmounts())
        f.int32(amount);
    session.send(testsupport::successReply(kListBetAmt, f.bytes));
    return true;
}

bool ChessRules::listTables(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    WireReader in{frame.body()};
    const int channel = in.byte();
    const QByteArray game = in.shortText();
    Visit* visit = chessVisit(frame.clientId);
    if (!chess::isChessGame(game) || !visit)
        return false;
    // The game comes from the frame but the room from the visit, as only a channel and a game are
    // read from the request.
    const std::vector<const ChessTable*> tables = m_zone.listed(game, visit->room, channel);
    Fields f;
    f.int32(qint32(tables.size()));
    for (const ChessTable* table : tables)
        f.append(chess::ChessZone::tableRow(*table));
    session.send(testsupport::successReply(kListZoneTable, f.bytes));
    // Turns on pushed changes and the bots' moves for this client. startTimers leaves existing
    // timers alone, so listing again does not restart them.
    visit->listing = true;
    startTimers(frame.clientId, *visit);
    return true;
}

bool ChessRules::tableData(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    WireReader in{frame.body()};
    const QByteArray path = in.shortText();
    const std::optional<chess::TablePlace> place = chess::parsePlace(path);
    if (!place)
        return false;
    // No visit is needed, since the path names game, room and table. A well-formed path can still
    // miss: churn erases a table once its last bot leaves.
    const ChessTable* table = m_zone.table(place->game, place->room, place->tableId);
    if (!table) {
        session.send(testsupport::replyWithStatus(kGetTableData, 1, refusalText("Bàn không tồn tại.").bytes));
        return true;
    }
    session.send(testsupport::successReply(kGetTableData, chess::ChessZone::tableData(path, *table).bytes));
    return true;
}

} // namespace demo::chess
