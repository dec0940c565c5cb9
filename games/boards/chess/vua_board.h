#pragma once

#include "engine/object.h"
#include "games/boards/common/chess_board.h"
#include "games/boards/chess/rules/chess_rules.h"

#include <array>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace engine {
class Node;
}

namespace games::boards::chess {

// The board's nodes: the pieces' layer, the hint markers by square (above the pieces, so a
// capture's marker takes the click), the last move's two marks and the captured rows.
struct VuaParts {
    engine::Node* pieces = nullptr;
    std::array<engine::Node*, rules::kSquares> hints{};
    engine::Node* fromMark = nullptr;
    engine::Node* toMark = nullptr;
    engine::Node* topTaken = nullptr;    // black pieces taken
    engine::Node* bottomTaken = nullptr; // red pieces taken
    double square = 76;
};

// A pawn's move onto its last row waiting for the player's choice of piece. The pawn is known
// by its origin code, so a move that comes meanwhile neither retargets nor promotes another.
struct PendingPromotion {
    int from = -1;
    int to = -1;
    int origin = 0;
};

// The chess board: keeps the position by the shared rules (castling rights and the en passant
// square belong to this table's match, rebuilt from each snapshot), shows a clicked piece's
// legal moves, sends the move the player picks and plays the server's "MOVE" (a castling's
// rook along, an en passant capture's pawn taken) and "CHANGE_PIECE" in the order they come.
class VuaBoard : public ChessBoard {
public:
    static constexpr double kFlightSeconds = 0.25;
    static constexpr double kRookSeconds = 0.2;

    explicit VuaBoard(VuaParts parts);

    void load(const ChessBoardBlock& block, bool animate) override;
    void move(const ChessMove& move) override;
    void clearHints() override;
    void setTurned(bool turned) override;
    std::optional<Side> kingSideAt(int square) const override;
    void blink(int square) override;
    std::vector<Handler> ownHandlers() override;
    // The chess table takes only its bet from "GET_TABLE_DATA".
    bool readsTableRules() const override { return false; }
    double resultSlideSeconds() const override { return 0.3; }

    // A promoted piece's new face, by its origin code.
    void changePiece(int origin, int face);

    void clickPiece(int square);
    void clickHint(int square);

    // The promotion choice: opened by a pawn's move onto its last row, it sends that move with
    // the chosen code (16 queen, 24 rook, 32 bishop, 40 knight).
    std::function<void(bool open)> onPromotionChoice;
    const std::optional<PendingPromotion>& pendingPromotion() const { return m_promotion; }
    void choosePromotion(int code);
    void cancelPromotion();

    const rules::Position& position() const { return m_position; }
    engine::Node* pieceAt(int square) const;
    const std::vector<int>& hints() const { return m_hints; }
    int selected() const { return m_selected; }
    bool busy() const override { return m_flying; }
    int stepsDone() const { return m_done; }
    int takenCount(bool red) const;
    QPointF squarePoint(int square) const;

private:
    struct FaceChange {
        int origin = 0;
        int face = 0;
    };
    using Step = std::variant<ChessMove, FaceChange>;

    engine::Node* makePiece(const rules::Piece& piece);
    void dress(engine::Node* node, const rules::Piece& piece) const;
    void placeAt(engine::Node* node, int square, double seconds);
    void takeAway(engine::Node* node, bool red, bool fly);
    void startNext();
    bool playMove(const ChessMove& move);
    void applyFace(const FaceChange& change);
    void landed(const ChessMove& move);
    void showLastMove(int from, int to);
    void markAs(engine::Node* marker, bool capture) const;
    void clearAll();
    int squareOf(const engine::Node* piece) const;

    VuaParts m_parts;
    rules::Position m_position;
    std::array<engine::Weak<engine::Node>, rules::kSquares> m_nodes{};
    std::vector<engine::Weak<engine::Node>> m_topTaken;
    std::vector<engine::Weak<engine::Node>> m_bottomTaken;
    std::vector<int> m_hints;
    int m_selected = -1;
    bool m_turned = false;
    bool m_flying = false;
    int m_done = 0;
    int m_lastFrom = -1;
    int m_lastTo = -1;
    std::deque<Step> m_pending;
    std::optional<PendingPromotion> m_promotion;
};

} // namespace games::boards::chess
