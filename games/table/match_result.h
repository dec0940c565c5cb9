#pragma once

#include "games/table/table_frames.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

namespace engine {
class Node;
}

namespace games::table {

class SeatBoard;

// What a "GAMEOVER" says to show: the money texts and the coins from losers to winners.
struct MatchResult {
    std::vector<int> winners; // slots with money of 1 or more, in entry order
    std::vector<int> losers;  // slots with money below 0

    static MatchResult of(const GameOver& over);

    // "+1,234", "+0" or "-1,234", any signed 64-bit amount included.
    static QString moneyText(std::int64_t money);

    // The table was opened from the table list (the screen left is it): only there do coins fly.
    static bool openedFromTableList();

    // Coins ("line", kCoins) from each loser's seat point to each winner's, under `container`;
    // none without a winner or for a slot without a seat, one line per pair of seats however
    // often the frame names a slot. Returns the flights started.
    int flyCoins(const SeatBoard& board, const std::vector<QPointF>& seatPoints, engine::Node* container) const;

    static constexpr int kCoins = 10;
};

} // namespace games::table
