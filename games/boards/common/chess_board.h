#pragma once

#include "engine/component.h"
#include "games/boards/common/chess_frames.h"

#include <QString>
#include <functional>
#include <optional>

namespace games::boards {

// What the chess table frame asks of its board, which each chess game builds on its own
// squares: lay out a board block, play the server's "MOVE", and say which side's king stands
// on a square. The board sends "PLAY" itself through `sendMove`.
class ChessBoard : public engine::Component {
public:
    enum class Side { Red, Black };

    // The frame sets these before the board's first use.
    std::function<void(int from, int to)> sendMove;
    // The player's own side; a watcher has none and moves nothing.
    void setOwnSide(std::optional<Side> side) { m_ownSide = side; }
    std::optional<Side> ownSide() const { return m_ownSide; }
    // Whether the player may move now (a running match).
    void setMatchRunning(bool running) { m_matchRunning = running; }
    bool matchRunning() const { return m_matchRunning; }

    // `animate`: a match start, whose pieces fly home; otherwise the snapshot, laid at once.
    virtual void load(const ChessBoardBlock& block, bool animate) = 0;
    virtual void move(const ChessMove& move) = 0;
    virtual void clearHints() = 0;
    // Seat 1's view: its side at the bottom.
    virtual void setTurned(bool turned) = 0;
    // The side of the king on `square`; none for a square off the board or without a king.
    virtual std::optional<Side> kingSideAt(int square) const = 0;
    virtual void blink(int square) = 0;
    // Whether a piece is still on its way (a flight or a flip), so the next step waits.
    virtual bool busy() const { return false; }

private:
    std::optional<Side> m_ownSide;
    bool m_matchRunning = false;
};

} // namespace games::boards
