#pragma once

// The demo's chess zone: the rooms and tables of the three chess games ("xiangqi",
// "mystery_xiangqi", "chess"), shared by every connection. Bots sit at the tables, come and go;
// a player creates tables, enters them to play or to watch, sits down and stands up. Server
// thread only.

#include "tools/demo_server/wire_fields.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <map>
#include <optional>
#include <random>
#include <vector>

namespace demo::chess {

inline constexpr int kRooms = 3;
inline constexpr int kBetsPerRoom = 4;
inline constexpr int kSeats = 2;

// Whether a game key is one of the chess games.
bool isChessGame(const QByteArray& gameKey);

// The bet amounts by bet id, four a room.
const std::vector<qint32>& betAmounts();

struct ChessTable {
    int id = 0;
    int room = 0;
    int betId = 0;
    QString name;
    QString password;
    int matchMinutes = 10;
    int turnSeconds = 60;
    int addedCode = 0;
    int handicapCode = 0;
    QByteArrayList players; // the names of who sits there, two at most
};

// The rules a creator sends in "CREATE_RULE", by key.
using Rules = std::map<QByteArray, QString>;

// A place path "Lobby.<game>.<room>.<table>" of a chess game.
struct TablePlace {
    QByteArray game;
    int room = 0;
    int tableId = 0;
};
std::optional<TablePlace> parsePlace(const QByteArray& path);
QByteArray placeOf(const QByteArray& game, int room, int tableId);

class ChessZone
{
public:
    explicit ChessZone(quint32 seed);

    ChessTable* table(const QByteArray& game, int room, int tableId);
    // The room's tables in list order; channel 0 those with a seat free, 1 the full ones.
    std::vector<const ChessTable*> listed(const QByteArray& game, int room, int channel);
    std::vector<const ChessTable*> all(const QByteArray& game, int room);

    // A new table of the room with `creator` seated; its bet id kept within the room's.
    ChessTable& create(const QByteArray& game, int room, int betId, const Rules& rules, const QByteArray& creator);
    // An unlocked table where one bot waits, in any room of the game; none when there is none.
    const ChessTable* quickPick(const QByteArray& game);
    // A table where one bot waits, for a bot to invite from; none when there is none.
    const ChessTable* invitingTable(const QByteArray& game);

    // A bot comes or goes at a table of the room where no player of ours sits (a table left
    // empty is gone, and now and then a bot opens a new one); the table that changed, or none.
    std::optional<ChessTable> churn(const QByteArray& game, int room, const QByteArrayList& people);

    std::mt19937& random() { return m_random; }

    // The frames' fields.
    static Fields tableRow(const ChessTable& table);
    static Fields tableData(const QByteArray& path, const ChessTable& table);
    Fields roomList(const QByteArray& game);

private:
    struct Room {
        std::vector<ChessTable> tables;
        int nextId = 0;
    };
    // The room, seeded with its bots' tables the first time anyone asks for it.
    Room& roomOf(const QByteArray& game, int room);
    void seed(const QByteArray& game, int room, Room& into);
    QByteArray nextBot();

    std::map<std::pair<QByteArray, int>, Room> m_rooms;
    std::mt19937 m_random;
    int m_botNumber = 0;
};

} // namespace demo::chess
