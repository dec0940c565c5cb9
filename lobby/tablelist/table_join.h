#pragma once

#include "engine/routine.h"
#include "lobby/tablelist/table_entry.h"

#include <QString>
#include <functional>

namespace protocol {
class InPacket;
class OutPacket;
} // namespace protocol

namespace lobby::tablelist {

class TableList;

// One join on its way to a table, carried from reply to reply, so that nothing pressed
// meanwhile changes the zone or level it lists and enters.
struct JoinChain {
    int zone = 0;
    int level = 0;
    TableEntry table; // the table whose data was asked for
    QString password;
};

// Joining a table: a bet button's zone, the zone's tables, the chosen table's data and
// entering it (or having the server create one), invitations, and the hand-over to the table
// scene. The create panel runs its own steps through enterZone and sendStep, so that one join
// at a time waits for the server.
class TableJoin {
public:
    using Step = std::function<void(const JoinChain&, protocol::InPacket&)>;

    explicit TableJoin(TableList& list) : m_list(list) {}

    // A bet-level button: number = zone * 10 + position.
    void enterTable(int buttonNumber);
    // An invitation pushed to the lobby's lasting handler; dropped when it cannot be shown.
    void beInvited(int level, int zone, int tableId, const QString& password);

    // The level of the join started last.
    int chosenLevel() const { return m_chosenLevel; }
    // A join's request is waiting for its reply.
    bool joinWaiting() const { return m_joinWaiting; }
    // The table scene is on its way.
    bool enteringTable() const { return m_enteringTable; }

    // "ENTER_SIBLING_PLACE" into the chain's zone with client mode 0, then `next`.
    void enterZone(const JoinChain& chain, Step next);
    // Sends a join's next request; the join waits until its reply, a refusal or the end of the
    // connection, and is over when a step sends nothing further.
    void sendStep(protocol::OutPacket& request, const JoinChain& chain, Step step);
    // The table the server created for the chain: recorded, and its scene loaded. False when
    // the number is empty or the chain's level is not a received one.
    bool takeCreatedTable(const JoinChain& chain, const QString& tableId);

private:
    using OwnStep = void (TableJoin::*)(const JoinChain&, protocol::InPacket&);
    void sendStep(protocol::OutPacket& request, const JoinChain& chain, OwnStep step);

    void onSiblingEntered(const JoinChain& chain, protocol::InPacket& reply);
    // "LIST_ZONE_TABLE" for the chain's zone and level.
    void getTableData(const JoinChain& chain);
    void onTableList(const JoinChain& chain, protocol::InPacket& reply);
    void createDefaultTable(const JoinChain& chain); // "CREATE_RULE" with the game's default rules
    void onAutoCreated(const JoinChain& chain, protocol::InPacket& reply);
    // "GET_TABLE_DATA" for the chain's table.
    void getTableData(const JoinChain& chain, const TableEntry& table, const QString& password);
    void onTableData(const JoinChain& chain, protocol::InPacket& reply);
    void requestEnterPlace(const JoinChain& chain, const QString& path);
    void onEnteredTable(const JoinChain& chain, protocol::InPacket& reply);
    // The chain's zone, level and table, for the table game to find in the app state.
    void recordTable(const JoinChain& chain, const QString& tableId, const QString& bet);
    void toGameScene();
    void InvitationAccept(TableEntry table, QString password, int level, int zone);
    engine::Routine SceneLoadRoutine(QString scene);

    TableList& m_list;
    int m_chosenLevel = 0;
    bool m_joinWaiting = false;
    bool m_enteringTable = false;
};

} // namespace lobby::tablelist
