#pragma once

// The demo bot's chess move, by the shared shallow search: it takes what hangs, never leaves
// its king in check, sees a mate in one coming (a stalemate counts as a draw) and picks among
// equal moves by the seed.
#include "games/boards/chess/rules/chess_rules.h"

#include <optional>

namespace games::boards::chess::rules {

std::optional<Move> botMove(const Position& position, std::uint64_t seed, int depth = 2);

// What the bot counts a piece as.
int pieceValue(Kind kind);

} // namespace games::boards::chess::rules
