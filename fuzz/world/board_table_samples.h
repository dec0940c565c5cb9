#pragma once

// What both chess tables' areas answer with: the full state around a game's board block, the
// rules and bet of "GET_TABLE_DATA", the other player's profile, and the opening step.
#include <QByteArray>

namespace fuzzworld::board_tables {

inline constexpr qint64 kOwnId = 4242;

// Seated in seat 0 in a running match against "an".
QByteArray tableData(const QByteArray& boardBlock);
QByteArray rulesData(const char* placePath);
QByteArray profile(const char* gameKey);
void prepare(const char* placePath);

} // namespace fuzzworld::board_tables
