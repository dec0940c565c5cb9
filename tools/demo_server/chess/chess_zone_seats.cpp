// The chess zone's tables: entering, creating, quick play, sitting and standing, leaving.
#include "tools/demo_server/chess/chess_zone_rules.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo::chess {

// The path decides whose frame this is: one that does not parse as a chess place is handed on
// before anything has been sent or changed.
bool ChessRules::enterTable(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    WireReader in{frame.body()};
    const std::optional<chess::TablePlace> place = chess::parsePlace(in.shortText());
    if (!place)
        return false;
    const QString password = in.string();
    const bool play = in.byte() == 1;
    ChessTable* table = m_zone.table(place->game, place->room, place->tableId);
    // The order matters, as the password and seat tests read the table and so must come after the
    // null test. A full table refuses players but still lets watchers in.
    const char* refusal = nullptr;
    if (!table)
        refusal = "Bàn không tồn tại.";
    else if (!table->password.isEmpty() && table->password != password)
        refusal = "Sai mật khẩu bàn.";
    else if (play && table->players.size() >= chess::kSeats)
        refusal = "Bàn đã đủ người chơi.";
    if (refusal) {
        session.send(testsupport::replyWithStatus(kEnterPlace, 1, refusalText(refusal).bytes));
        return true;
    }
    // Creates the visit if there is none, so a client can come straight to a table by its path
    // without having walked through the zone first.
    Visit& visit = m_visits[frame.clientId];
    visit.game = place->game;
    visit.room = place->room;
    visit.tableId = table->id;
    visit.listing = false;
    visit.seated = play;
    if (play)
        table->players << nameOf(frame.clientId);
    session.send(testsupport::successReply(kEnterPlace));
    // Sent after the name is added, so the row the others get already counts the newcomer.
    pushChange(place->game, *table);
    return true;
}

// Works from a wait room alone. A client already at a table, or outside the zone, has its frame
// handed on.
bool ChessRules::createTable(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    Visit* visit = chessVisit(frame.clientId);
    if (!visit || visit->tableId != 0)
        return false;
    WireReader in{frame.body()};
    const int betId = in.byte();
    const int count = in.byte();
    chess::Rules rules;
    // Stops at the promised count or at the end of the body, whichever comes first: a count of 5
    // with two pairs sent gives two rules. A key sent twice keeps its later value.
    for (int i = 0; i < count && in.pos < in.body.size(); ++i) {
        const QByteArray key = in.shortText();
        rules[key] = in.string();
    }
    // The creator's name goes in with the table, so nothing is appended to the players here,
    // unlike in enterTable().
    const ChessTable& table = m_zone.create(visit->game, visit->room, betId, rules, nameOf(frame.clientId));
    visit->tableId = table.id;
    visit->seated = true;
    visit->listing = false;
    session.send(testsupport::successReply(kCreateRule, Fields().shortText(QByteArray::number(table.id)).bytes));
    pushChange(visit->game, table);
    return true;
}

// Picks a table and describes it, but leaves the visit as it is: the client is not at that table
// until it enters by the path sent back.
bool ChessRules::quickPlay(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    Visit* visit = chessVisit(frame.clientId);
    if (!visit)
        return false;
    const ChessTable* table = m_zone.quickPick(visit->game);
    if (!table) {
        session.send(testsupport::replyWithStatus(
            kQuickPlay, 1, refusalText("Hiện chưa có bàn trống, mời bạn tạo bàn mới.").bytes));
        return true;
    }
    // The path, the table's name, its rules as the table data lists them, and its bet id.
    const QByteArray path = chess::placeOf(visit->game, table->room, table->id);
    const Fields data = chess::ChessZone::tableData(path, *table);
    // Walks over the path and the player records just to find where the rules begin. The reads
    // must match, field by field, what ChessZone::tableData() writes, or the copied tail starts in
    // the wrong place.
    WireReader skip{data.bytes};
    skip.shortText();
    const int players = skip.byte();
    for (int i = 0; i < players; ++i) {
        skip.int64();
        skip.shortText();
        skip.shortText();
        skip.int16();
        skip.int64();
        skip.int64();
        skip.int64();
        skip.byte();
    }
    Fields f;
    f.shortText(path).string(table->name);
    f.bytes.append(data.bytes.mid(skip.pos));
    session.send(testsupport::successReply(kQuickPlay, f.bytes));
    return true;
}

bool ChessRules::setClientMode(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    Visit* visit = chessVisit(frame.clientId);
    if (!visit || visit->tableId == 0)
        return false;
    ChessTable* table = m_zone.table(visit->game, visit->room, visit->tableId);
    if (!table) {
        session.send(testsupport::replyWithStatus(kSetClientMode, 1, refusalText("Bàn không tồn tại.").bytes));
        return true;
    }
    WireReader in{frame.body()};
    const bool sit = in.byte() == 1;
    const QByteArray me = nameOf(frame.clientId);
    // Acts on a real change only. A seated player who asks to sit again is not added twice, nor
    // refused because the table is full, and still gets a success.
    if (sit && !visit->seated) {
        if (table->players.size() >= chess::kSeats) {
            session.send(testsupport::replyWithStatus(kSetClientMode, 1, refusalText("Bàn đã đủ người chơi.").bytes));
            return true;
        }
        table->players << me;
    } else if (!sit && visit->seated) {
        table->players.removeAll(me);
    }
    visit->seated = sit;
    session.send(testsupport::successReply(kSetClientMode));
    pushChange(visit->game, *table);
    return true;
}

// Goes up one level per frame: from a table to the wait room, and from there to the lobby.
bool ChessRules::leave(const testsupport::ReceivedFrame& frame, testsupport::Session& session)
{
    Visit* visit = chessVisit(frame.clientId);
    if (!visit)
        return false;
    if (visit->tableId != 0) {
        // Back from the table into its room's wait room.
        if (ChessTable* table = m_zone.table(visit->game, visit->room, visit->tableId)) {
            if (visit->seated)
                table->players.removeAll(nameOf(frame.clientId));
            pushChange(visit->game, *table);
        }
        // Done even when the table is no longer found, so the client still gets back to the wait
        // room.
        visit->tableId = 0;
        visit->seated = false;
        session.send(testsupport::successReply(kEnterParentPlace, Fields().byte(0).byte(0).bytes));
        return true;
    }
    // Out of the zone, back to the lobby.
    visit->game.clear();
    visit->listing = false;
    // Destroying the timers ends the bots' comings and goings and the invitations for a client
    // that has left.
    visit->churn.reset();
    visit->invite.reset();
    if (const std::shared_ptr<DemoWorld> world = m_world.lock())
        world->visitor(frame.clientId).path.clear();
    session.send(testsupport::successReply(kEnterParentPlace));
    return true;
}

} // namespace demo::chess
