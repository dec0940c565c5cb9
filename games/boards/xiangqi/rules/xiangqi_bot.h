#pragma once

// The demo bot's move in xiangqi (both variants), by the shared shallow search: it takes what
// hangs, never leaves its general in check, sees a mate in one coming and picks among equal
// moves by the seed. In the face-down variant a hidden piece counts as an average piece and
// the search guesses that it stays what it moves as.
#include "games/boards/xiangqi/rules/xiangqi_rules.h"

#include <optional>

namespace games::boards::xiangqi::rules {

std::optional<Move> botMove(const Position& position, std::uint64_t seed, int depth = 2);

// What the bot counts a piece as (a hidden one as the average of what it may be).
int pieceValue(const Piece& piece, int square);

} // namespace games::boards::xiangqi::rules
