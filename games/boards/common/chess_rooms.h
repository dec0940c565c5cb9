#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace games::boards {

// How the chess zone is laid out: three rooms of four bets each, and the names by which the
// wait room addresses a table. Plain facts, no screen.
namespace rooms {

inline constexpr int kRooms = 3;
inline constexpr int kBetsPerRoom = 4;
inline constexpr int kBetIds = kRooms * kBetsPerRoom;
inline constexpr int kSeats = 2; // a chess table's players

// "Lobby.<game>.<room>.<table>": where the server keeps a table.
QString placePath(const QString& gameKey, int room, int tableId);
// The room and table of such a path of this game; none for any other text.
struct PlaceOfPath {
    int room = 0;
    int tableId = 0;
};
std::optional<PlaceOfPath> parsePlacePath(const QString& gameKey, const QString& path);

// A table item's name: its id, then "True" when it is locked, "False" when not ("12False").
QString itemName(int tableId, bool locked);
// The table id of an item's name: its first run of decimal digits; none without one.
std::optional<int> tableIdOfItem(const QString& name);
bool itemIsLocked(const QString& name);

// The bet id of option 0..3 of the create panel in room 0..2; none outside them.
std::optional<int> betIdOf(int room, int option);
// The room a bet id belongs to; none for an id outside 0..11.
std::optional<int> roomOfBet(int betId);
// The bet id a room starts its create panel with (its option 1).
int defaultBetId(int room);
// The labels of a room's four bet options; empty for a room outside 0..2.
QStringList betLabels(int room);

} // namespace rooms
} // namespace games::boards
