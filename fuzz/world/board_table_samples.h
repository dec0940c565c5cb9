#pragma once

// What both chess tables' areas answer with: the full state around a game's board block, the
// rules and bet of "GET_TABLE_DATA", the other player's profile, and the opening step; and the
// ways of asking they share.
#include <QByteArray>

namespace fuzzworld {
class ReaderWorld;
}

namespace fuzzworld::board_tables {

inline constexpr qint64 kOwnId = 4242;

// Seated in seat 0 in a running match against "an".
QByteArray tableData(const QByteArray& boardBlock);
QByteArray rulesData(const char* placePath);
QByteArray profile(const char* gameKey);
void prepare(const char* placePath);

// The live chess table asks for "GET_TABLE_DATA" (as it does once the bet list has come).
void askTableData(ReaderWorld& world);
// A tap on the other player's avatar asks for "PLAYER_PROFILE".
void tapOtherAvatar(ReaderWorld& world);

} // namespace fuzzworld::board_tables
