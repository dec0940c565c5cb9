#pragma once

// The Xóc đĩa table's own block, written by the demo server and read back by tests: each
// slot's bets on the gates and the results so far, in the full state and in "START_MATCH".
// Readers take what follows the code (and status) and refuse a short or over-long body.

#include "tools/demo_server/table/table_frames.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace demo::xocdia {

// A slot's bets: "amount-gate" items joined by ";".
struct SeatBets {
    int slot = 0;
    QString bets;
    bool playing = true;
    bool operator==(const SeatBets&) const = default;
};

struct Board {
    std::vector<SeatBets> seats;
    std::vector<int> results; // oldest first, each 0 to 4
    bool operator==(const Board&) const = default;
};

// The reply to "GET_TABLE_DATA_EX": the shared head, then the board, always.
QByteArray tableDataFields(const frames::TableSnapshot& head, const Board& board);
std::optional<std::pair<frames::TableSnapshot, Board>> readTableData(const QByteArray& fields);

QByteArray startMatchFrame(const Board& board, const frames::SlotValues& values = {});
std::optional<Board> readStartMatch(const QByteArray& body);

} // namespace demo::xocdia
