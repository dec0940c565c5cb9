/*
 * Rebuilds a rules position from the shown faces on each call and asks it for the moves of one
 * square, keeping no state between calls.
 */
#include "games/boards/xiangqi/xiangqi_hints.h"

#include "games/boards/xiangqi/rules/xiangqi_rules.h"

namespace games::boards::xiangqi {

std::vector<int> legalTargets(const Faces& faces, int square)
{
    std::vector<rules::WireRecord> records;
    for (int s = 0; s < kSquares; ++s)
        if (faces[std::size_t(s)] != 0)
            records.push_back({faces[std::size_t(s)], faces[std::size_t(s)], s, true});
    const rules::Position position = rules::Position::fromWire(records, rules::Side::Red, rules::Variant::Plain);
    std::vector<int> targets;
    // The range test comes first, so a square off the board never reaches at().
    if (!onBoard(square) || position.at(square).empty())
        return targets;
    for (const rules::Move& move : position.legalMovesFrom(square))
        targets.push_back(move.to);
    return targets;
}

} // namespace games::boards::xiangqi
