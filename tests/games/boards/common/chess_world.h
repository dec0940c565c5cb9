#pragma once

// The world of the chess rooms' tests: the shell world with the real scenes of the chess games
// (the wait room and the stand-in tables, as the catalog registers them), a stand-in "Lobby",
// the client's connection open to the scripted server, and the frames both sides send written
// apart from the client's own writer.
#include "tests/support/shell_test_world.h"
#include "tests/support/wire_fields.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>
#include <vector>

namespace games::boards {
class ChessControll;
class ChessStandInTable;
} // namespace games::boards

namespace games::boards::test {

namespace wire = testsupport::wire;

// The bet amounts by bet id, four a room.
const std::vector<qint32>& kBets();

struct ListedTable {
    int id;
    int betId;
    int seats;
    bool locked = false;
};
// Two tables of room 0, one of them locked.
const std::vector<ListedTable>& kRoomZeroTables();

struct SeatedPlayer {
    QByteArray name;
    qint64 chips;
    int avatar = 1;
};

// A request as the client must send it: the command's code, then the fields.
QByteArray request(const char* command, const QByteArray& fields = {});
// A reply: the command's code, status 0, then the fields.
QByteArray okReply(const char* command, const QByteArray& fields = {});
// A refusal: the command's code, status 1, then the text the player sees.
QByteArray refusal(const char* command, const QString& text);
// The request fields of a place request ("ENTER_CHILD_PLACE", "ENTER_SIBLING_PLACE").
QByteArray placeFields(const QByteArray& name);

QByteArray roomsFields(const std::vector<std::pair<QString, std::pair<int, int>>>& rooms);
QByteArray betsFields(const std::vector<qint32>& amounts = kBets());
QByteArray tableRow(const ListedTable& table);
QByteArray tablesFields(const std::vector<ListedTable>& tables);
// "TABLE_IN_ROOM_CHANGED": the row and isFull.
QByteArray changeFields(const ListedTable& table, bool full);
QByteArray tableDataFields(const QByteArray& path, const std::vector<SeatedPlayer>& players,
                           const std::vector<std::pair<QByteArray, QString>>& rules, int betId);
// The rules of a table created for 10 minutes, 1 minute a move, no added time, handicap 1.
const std::vector<std::pair<QByteArray, QString>>& kTableRules();

class ChessWorld : public testsupport::ShellTestWorld {
public:
    ChessWorld();

    // The logged-in player's name as the screens show it.
    QString displayName = QStringLiteral("Người thử");
    // A logged-in player in the app state at the game, coming from `from`; back from a table,
    // in `room`.
    void logIn(const QString& gameKey, const QString& from = QStringLiteral("Lobby"), int room = 0);
    // Lasting answers of the zone: every place request succeeds, three rooms, the bets, these
    // tables whatever the room or channel, and one table's data for any path. Any other request
    // goes unanswered unless a test adds a rule for it.
    void answerZone(const std::vector<ListedTable>& tables = kRoomZeroTables());
    void answer(const char* command, const QByteArray& frame);
    // Logs in, answers the zone, loads the wait room and waits until its first table list is
    // shown; null when it is not.
    ChessControll* openWaitRoom(const QString& gameKey, const QString& from = QStringLiteral("Lobby"), int room = 0,
                                const std::vector<ListedTable>& tables = kRoomZeroTables());
    // Loads a chess table's scene straight away, the app state as a wait room leaves it.
    ChessStandInTable* openTable(const QString& scene, int mode);

    // The frames the client sent of these commands, whole, in order of arrival.
    QList<QByteArray> sent(std::initializer_list<const char*> commands);
    QList<QByteArray> sent(const char* command) { return sent({command}); }
    bool waitSent(const char* command, int count = 1);
    void pushFields(const char* command, const QByteArray& fields);
    // The client keeps a lasting handler for the command.
    bool hasLasting(const char* command);
};

} // namespace games::boards::test
