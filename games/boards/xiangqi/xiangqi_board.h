#pragma once

#include "engine/object.h"
#include "games/boards/common/chess_board.h"
#include "games/boards/xiangqi/xiangqi_pieces.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace games::boards::xiangqi {

// What stands on the board, by square: the face code, 0 for an empty square.
using Faces = std::array<int, kSquares>;
// The legal targets of the piece on `square`, for the side that owns it.
using HintRule = std::function<std::vector<int>(const Faces& faces, int square)>;
// The same from the pieces on the board with their identities and face-up flags.
using PieceHintRule = std::function<std::vector<int>(const std::vector<BoardPiece>& onBoard, int square)>;

// The board's nodes: the pieces' layer, the hint markers by square (above the pieces, so a
// capture's marker takes the click), the last move's two marks and the captured rows.
struct BoardParts {
    engine::Node* pieces = nullptr;
    std::array<engine::Node*, kSquares> hints{};
    engine::Node* fromMark = nullptr;
    engine::Node* toMark = nullptr;
    engine::Node* topTaken = nullptr;    // black pieces taken
    engine::Node* bottomTaken = nullptr; // red pieces taken
    double square = 76;
};

// The xiangqi board: lays the pieces from the server's board block, shows a clicked piece's
// legal moves, sends the move the player picks and plays the server's "MOVE" as a flight. A
// "MOVE" that comes while a piece flies waits for it to land. The server judges every move.
class XiangqiBoard : public ChessBoard {
public:
    static constexpr double kFlightSeconds = 0.25;

    XiangqiBoard(BoardParts parts, HintRule hints);

    void load(const ChessBoardBlock& block, bool animate) override;
    void move(const ChessMove& move) override;
    void clearHints() override;
    void setTurned(bool turned) override;
    std::optional<Side> kingSideAt(int square) const override;
    void blink(int square) override;
    bool busy() const override;
    // Hints from the pieces themselves, used instead of the face rule when set.
    void setPieceHints(PieceHintRule rule) { m_pieceHints = std::move(rule); }

    // A click on the piece of `square`, and on the hint marker of `square`.
    void clickPiece(int square);
    void clickHint(int square);
    // A piece dragged: it follows the pointer, and dropped on one of its hints it sends that
    // move; it goes back to its square either way, for the server's "MOVE" to fly it.
    void beginDrag(engine::Node* piece);
    void dragBy(engine::Node* piece, QPointF delta);
    void endDrag(engine::Node* piece);

    int faceAt(int square) const { return onBoard(square) ? m_faces[std::size_t(square)] : 0; }
    const Faces& faces() const { return m_faces; }
    bool faceUpAt(int square) const { return onBoard(square) && m_board[std::size_t(square)] && m_board[std::size_t(square)]->faceUp; }
    int originAt(int square) const { return onBoard(square) && m_board[std::size_t(square)] ? m_board[std::size_t(square)]->origin : 0; }
    std::vector<BoardPiece> piecesOnBoard() const;
    engine::Node* pieceAt(int square) const;
    const std::vector<int>& hints() const { return m_hints; }
    int selected() const { return m_selected; }
    bool flying() const { return m_flying; }
    // The server's moves played out so far, landings done.
    int movesLanded() const { return m_landed; }
    int takenCount(bool red) const;
    QPointF squarePoint(int square) const;

protected:
    void update(double dt) override;

private:
    struct Piece {
        engine::Weak<engine::Node> node;
        int origin = 0;
        int face = 0;
        bool faceUp = true;
    };

    engine::Node* makePiece(const Piece& piece);
    void placeAt(Piece piece, int square, bool fly);
    void takeAway(Piece piece, bool fly);
    void startNext();
    void land(const ChessMove& move, Piece moving, std::optional<Piece> captured);
    void showLastMove(int from, int to);
    void markAs(engine::Node* marker, bool capture) const;
    void clearAll();
    void settleIn(double seconds);
    void restyle(Piece& piece, int face, bool faceUp, bool flip);
    std::optional<Side> sideOf(int square) const;
    int squareOf(const engine::Node* piece) const;
    int nearestSquare(QPointF point) const;

    BoardParts m_parts;
    HintRule m_hintRule;
    std::array<std::optional<Piece>, kSquares> m_board;
    Faces m_faces{};
    std::vector<Piece> m_topTaken;
    std::vector<Piece> m_bottomTaken;
    std::vector<int> m_hints;
    int m_selected = -1;
    bool m_turned = false;
    bool m_flying = false;
    int m_landed = 0;
    int m_dragFrom = -1;
    int m_lastFrom = -1;
    int m_lastTo = -1;
    std::deque<ChessMove> m_pending;
    PieceHintRule m_pieceHints;
    double m_clock = 0;
    double m_settledAt = 0;
};

} // namespace games::boards::xiangqi
