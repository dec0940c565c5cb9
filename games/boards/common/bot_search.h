#pragma once

// A shallow, seeded search for the chess games' bots (the demo server's opponents): a few plies
// of alpha-beta over material with the captures played out after them, so it takes what hangs,
// keeps its own pieces covered and sees a mate in one coming. Only legal moves are searched, so
// its general or king is never left to be taken. Moves that score the same are told apart by
// the seed, captures first. Plain C++, header only, over a game's rules:
//
//   struct Game {
//       using Position = ...; using Move = ...; using MoveList = ...;  // iterable, .size
//       static void legalMoves(const Position&, MoveList&);
//       static int victimValue(const Position&, Move);  // 0 for a quiet move
//       static auto make(Position&, Move);              // returns what unmake needs
//       static void unmake(Position&, Move, const auto& undo);
//       static int evaluate(const Position&);           // for the side to move
//       static int noMoveScore(const Position&);        // -kMate for a loss, 0 for a draw
//   };
//   std::optional<Game::Move> m = bot::chooseMove<Game>(position, {.depth = 2, .seed = 7});

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace games::boards::common::bot {

inline constexpr int kMate = 1'000'000;
inline constexpr int kInfinity = 2 * kMate;

struct Options {
    int depth = 2;      // full plies
    int captures = 4;   // plies of captures played out after them
    std::uint64_t seed = 0;
};

namespace detail {

inline std::uint64_t mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The moves with the most valuable victims first; quiet moves keep their order after them.
template <class G>
std::vector<typename G::Move> ordered(const typename G::Position& p, const typename G::MoveList& list, bool capturesOnly)
{
    std::vector<std::pair<int, typename G::Move>> scored;
    for (const auto& m : list) {
        const int v = G::victimValue(p, m);
        if (!capturesOnly || v > 0)
            scored.push_back({v, m});
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<typename G::Move> out;
    out.reserve(scored.size());
    for (const auto& s : scored)
        out.push_back(s.second);
    return out;
}

template <class G>
int search(typename G::Position& p, int depth, int captures, int alpha, int beta, int ply)
{
    typename G::MoveList list;
    G::legalMoves(p, list);
    if (list.size == 0) {
        const int s = G::noMoveScore(p);
        // A nearer mate weighs more than a farther one.
        return s <= -kMate ? s + ply : s;
    }
    const bool quiet = depth <= 0;
    if (quiet) {
        const int standing = G::evaluate(p);
        if (standing >= beta || captures <= 0)
            return standing;
        alpha = std::max(alpha, standing);
    }
    for (const auto& m : ordered<G>(p, list, quiet)) {
        const auto undo = G::make(p, m);
        const int score = -search<G>(p, depth - 1, quiet ? captures - 1 : captures, -beta, -alpha, ply + 1);
        G::unmake(p, m, undo);
        if (score >= beta)
            return score;
        alpha = std::max(alpha, score);
    }
    return alpha;
}

} // namespace detail

// Each move's exact score, for tests and for a bot that wants to weigh them itself.
template <class G>
std::vector<std::pair<typename G::Move, int>> scoreMoves(typename G::Position p, const Options& options)
{
    typename G::MoveList list;
    G::legalMoves(p, list);
    std::vector<std::pair<typename G::Move, int>> out;
    for (const auto& m : detail::ordered<G>(p, list, false)) {
        const auto undo = G::make(p, m);
        const int score = -detail::search<G>(p, options.depth - 1, options.captures, -kInfinity, kInfinity, 1);
        G::unmake(p, m, undo);
        out.push_back({m, score});
    }
    return out;
}

// The bot's move; none when the side to move has no legal move.
template <class G>
std::optional<typename G::Move> chooseMove(const typename G::Position& position, const Options& options)
{
    const auto scored = scoreMoves<G>(position, options);
    if (scored.empty())
        return std::nullopt;
    int best = -kInfinity;
    for (const auto& s : scored)
        best = std::max(best, s.second);
    std::vector<typename G::Move> equals;
    std::vector<typename G::Move> takes;
    for (const auto& s : scored) {
        if (s.second != best)
            continue;
        equals.push_back(s.first);
        if (G::victimValue(position, s.first) > 0)
            takes.push_back(s.first);
    }
    const std::vector<typename G::Move>& pool = takes.empty() ? equals : takes;
    return pool[std::size_t(detail::mix(options.seed) % pool.size())];
}

} // namespace games::boards::common::bot
