#pragma once

// One chess match of the demo: the position by the shared rules (castling, en passant and
// promotion), the pieces taken, the two match clocks and the last move, and the board block
// the table reads. Server thread only.
#include "games/boards/chess/rules/chess_rules.h"
#include "tools/demo_server/wire_fields.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace demo::chess_table {

namespace rules = games::boards::chess::rules;

inline constexpr quint16 kChangePiece = 530;
// A match that runs this long without a mate is drawn.
inline constexpr int kMaxPlies = 400;

class ChessMatch
{
public:
    using Side = rules::Side;
    using Move = rules::Move;

    static bool isGame(const QByteArray& game) { return game == "chess"; }

    explicit ChessMatch(int matchSeconds);
    // A match from a set position.
    ChessMatch(const rules::Position& start, int matchSeconds);

    const rules::Position& position() const { return m_position; }
    Side toMove() const { return m_position.toMove(); }
    // White, the "red" pieces, sits in seat 0.
    static int seatOf(Side side) { return side == Side::Red ? 0 : 1; }
    static Side sideOfSeat(int seat) { return seat == 0 ? Side::Red : Side::Black; }

    // "PLAY": from, to and a promotion code when the move carries one.
    std::optional<Move> readMove(WireReader& in) const;
    // A legal move of the side to move, played; false (and nothing changed) for any other.
    bool play(Move move);
    // A promotion's "CHANGE_PIECE" after its "MOVE".
    std::vector<std::pair<quint16, Fields>> framesAfter(Move move) const;
    // The square of the king now in check, -1 when none is.
    int checkedKing() const;
    // None while the match goes on; else the winner, none for a draw.
    std::optional<std::optional<Side>> result() const;
    std::optional<Move> botMove(std::uint64_t seed) const;
    int material(Side side) const;

    int remaining(Side side) const { return m_remaining[std::size_t(side)]; }
    void spend(Side side, int seconds);

    // The board block: every piece with its face, the taken ones with square -1, the last move.
    Fields boardBlock() const;

private:
    rules::Position m_position;
    std::vector<std::pair<int, int>> m_taken; // origin and face codes, in the order taken
    std::array<int, 2> m_remaining{};
    int m_lastFrom = -1;
    int m_lastTo = -1;
    int m_plies = 0;
    std::optional<std::pair<int, int>> m_promoted; // the last move's: origin, face
};

} // namespace demo::chess_table
