/*
 * Runs one match on top of the shared rules position and keeps what that position is not asked
 * for: pieces taken, history, clocks and last move. Moves enter through play, which changes all of
 * these but the clocks; the caller charges time separately with spend. The other methods read the
 * state that results.
 */
#include "tools/demo_server/xiangqi/xiangqi_match.h"

#include <algorithm>

namespace demo::xiangqi {

namespace {

int worth(rules::Kind kind)
{
    switch (kind) {
    case rules::Kind::Chariot:
        return 9;
    case rules::Kind::Cannon:
    case rules::Kind::Horse:
        return 4;
    case rules::Kind::Advisor:
    case rules::Kind::Elephant:
        return 2;
    case rules::Kind::Soldier:
        return 1;
    case rules::Kind::General:
    case rules::Kind::None:
        break;
    }
    return 0;
}

// The face code a piece shows: its origin while it is what it started as.
int faceCode(const rules::Piece& piece)
{
    // A piece whose kind no longer matches its origin gets the general code of its present kind
    // and side.
    return rules::kindOfCode(piece.origin) == piece.kind ? piece.origin : rules::codeOf(piece.kind, piece.side);
}

} // namespace

XiangqiMatch::XiangqiMatch(int matchSeconds, rules::Variant variant, std::uint64_t seed)
    : m_position(rules::Position::start(variant))
{
    if (variant == rules::Variant::FaceDown)
        m_hidden.emplace(seed);
    m_remaining.fill(std::max(0, matchSeconds));
}

bool XiangqiMatch::play(rules::Move move)
{
    // The range test comes first, so isLegal is asked only about squares on the board.
    if (move.from >= rules::kSquares || move.to >= rules::kSquares || !m_position.isLegal(move))
        return false;
    // Must be read before the position changes, while both pieces still stand hidden on their
    // squares.
    std::vector<rules::Reveal> reveals = m_hidden ? m_hidden->revealsOf(m_position, move) : std::vector<rules::Reveal>{};
    rules::Piece taken = m_position.at(move.to);
    if (!taken.empty()) {
        // A hidden piece taken turns up too.
        for (const rules::Reveal& pair : reveals)
            if (pair.origin == taken.origin) {
                taken.kind = rules::kindOfCode(pair.face);
                taken.hidden = false;
            }
        m_taken.push_back(taken);
    }
    // Saved before the position plays the move, so that `before` holds the board the move was made
    // on.
    m_history.push_back({m_position, move, reveals});
    m_position.play(move, rules::movedReveal(m_position, move, reveals));
    m_lastFrom = move.from;
    m_lastTo = move.to;
    return true;
}

int XiangqiMatch::checkedGeneral() const
{
    const rules::Side side = m_position.toMove();
    // After play the side to move is the opponent, so this finds the general the last move
    // attacked.
    return m_position.inCheck(side) ? m_position.generalSquare(side) : -1;
}

int XiangqiMatch::material(rules::Side side) const
{
    int total = 0;
    for (int square = 0; square < rules::kSquares; ++square) {
        const rules::Piece& piece = m_position.at(square);
        // A hidden piece counts by the kind the position gives it; its dealt face is not
        // consulted.
        if (!piece.empty() && piece.side == side)
            total += worth(piece.kind);
    }
    return total;
}

void XiangqiMatch::spend(rules::Side side, int seconds)
{
    int& left = m_remaining[std::size_t(side)];
    // With 600 seconds left, spending 15 leaves 585 and spending 700 leaves 0; a negative amount
    // takes nothing.
    left = std::max(0, left - std::max(0, seconds));
}

Fields XiangqiMatch::boardBlock() const
{
    Fields pieces;
    int count = 0;
    for (int square = 0; square < rules::kSquares; ++square) {
        const rules::Piece& piece = m_position.at(square);
        if (piece.empty())
            continue;
        pieces.byte(piece.origin).byte(faceCode(piece)).byte(square).byte(piece.hidden ? 0 : 1);
        ++count;
    }
    for (const rules::Piece& piece : m_taken) {
        pieces.byte(piece.origin).byte(faceCode(piece)).byte(-1).byte(piece.hidden ? 0 : 1);
        ++count;
    }
    Fields f;
    // The count goes first but is known only after both loops, hence the separate `pieces`.
    f.byte(count).append(pieces);
    return f.byte(0).byte(0).byte(m_lastFrom).byte(m_lastTo);
}

} // namespace demo::xiangqi
