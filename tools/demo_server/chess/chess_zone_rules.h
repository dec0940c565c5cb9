#pragma once

// The chess zone's rules, split by what they answer: the places and lists
// (chess_zone_places.cpp), the tables (chess_zone_seats.cpp) and the bots' doings
// (chess_zone_bots.cpp). Server thread only.

#include "tools/demo_server/chess/chess_zone.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/wire_fields.h"

#include "tools/scripted_server/received_frame.h"
#include "tools/scripted_server/session.h"

#include <QTimer>

#include <map>
#include <memory>

namespace testsupport {
class ScriptedServer;
}

namespace demo::chess {

inline constexpr quint16 kInvite = 312;
inline constexpr quint16 kSetClientMode = 314;
inline constexpr quint16 kEnterPlace = 401;
inline constexpr quint16 kEnterChildPlace = 402;
inline constexpr quint16 kEnterParentPlace = 403;
inline constexpr quint16 kEnterSiblingPlace = 404;
inline constexpr quint16 kCreateRule = 405;
inline constexpr quint16 kQuickPlay = 408;
inline constexpr quint16 kListZoneTable = 411;
inline constexpr quint16 kListZoneRoom = 412;
inline constexpr quint16 kListBetAmt = 413;
inline constexpr quint16 kGetTableData = 414;
inline constexpr quint16 kTableInRoomChanged = 415;

// How often, at a pace, the bots come and go at the tables a player looks at, and invite them.
struct Pacing {
    int churnMs;
    int firstInviteMs;
    int inviteMs;
};

Pacing pacingOf(Pace pace);

struct Visit {
    QByteArray game; // empty: outside the chess zone
    int room = 0;
    int tableId = 0; // 0: in the wait room
    bool seated = false;
    bool listing = false; // in the wait room with the room's tables listed: hears their changes
    std::unique_ptr<QTimer> churn;
    std::unique_ptr<QTimer> invite;
};

// A refusal's text as the player reads it.
Fields refusalText(const char* text);

class ChessRules : public std::enable_shared_from_this<ChessRules>
{
public:
    ChessRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world)
        : m_server(server), m_world(world), m_zone(world->settings().seed), m_pacing(pacingOf(world->settings().pace))
    {
    }

    void install();
    void forget(quint64 clientId) { m_visits.erase(clientId); }

    // What a game's table rules ask of the zone: where a connection is, at which table, and
    // the name it plays under.
    const Visit* visitOf(quint64 clientId) const;
    ChessTable* tableOf(const Visit& visit) { return m_zone.table(visit.game, visit.room, visit.tableId); }
    QByteArray nameOf(quint64 clientId) const;

private:
    using Take = bool (ChessRules::*)(const testsupport::ReceivedFrame&, testsupport::Session&);
    // The rule of `code` becomes `take`, handing on what it does not take to the rule before.
    void chain(quint16 code, Take take);

    bool enterChild(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool enterSibling(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool listRooms(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool listBets(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool listTables(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool tableData(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool enterTable(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool createTable(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool quickPlay(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool setClientMode(const testsupport::ReceivedFrame& frame, testsupport::Session& session);
    bool leave(const testsupport::ReceivedFrame& frame, testsupport::Session& session);

    Visit* chessVisit(quint64 clientId);
    // Tells everyone who lists the table's room how it stands now.
    void pushChange(const QByteArray& game, const ChessTable& table);
    void startTimers(quint64 clientId, Visit& visit);
    void churn(quint64 clientId);
    void invite(quint64 clientId);

    testsupport::ScriptedServer& m_server;
    std::weak_ptr<DemoWorld> m_world;
    ChessZone m_zone;
    Pacing m_pacing;
    std::map<quint64, Visit> m_visits;
};

} // namespace demo::chess
