/*
 * Replays a record move by move on a local board and takes a snapshot after each one. The board
 * maps squares to pieces, captured pieces collect in a separate list, and blockOf joins the two
 * into a position. Face numbers from the record pass through faceCodeOf before they reach a piece
 * or a step. A plan has one position more than it has steps, because the opening comes first.
 */
#include "games/boards/xiangqi/xiangqi_review.h"

#include "games/boards/xiangqi/face_down.h"
#include "games/boards/xiangqi/rules/xiangqi_rules.h"
#include "games/table/games_log.h"

#include <array>
#include <optional>

namespace games::boards::xiangqi {

namespace {

namespace rules = games::boards::xiangqi::rules;

using Board = std::array<std::optional<BoardPiece>, rules::kSquares>;

// Pieces on the board come first in square order, then the taken ones in the order of capture.
ChessBoardBlock blockOf(const Board& board, const std::vector<BoardPiece>& taken, int from, int to)
{
    ChessBoardBlock block;
    for (const std::optional<BoardPiece>& piece : board)
        if (piece)
            block.pieces.push_back(*piece);
    block.pieces.insert(block.pieces.end(), taken.begin(), taken.end());
    block.lastFrom = from;
    block.lastTo = to;
    return block;
}

void turnUp(BoardPiece& piece, int face)
{
    piece.face = face;
    piece.faceUp = true;
}

} // namespace

int faceCodeOf(int faceNumber)
{
    // 11 is a red general and 7 a black soldier, while 8 to 10 and 18 leave a kind out of range
    // and give 0.
    const bool red = faceNumber > 10;
    const int kind = red ? faceNumber - 10 : faceNumber;
    if (kind < int(rules::Kind::General) || kind > int(rules::Kind::Soldier))
        return 0;
    return rules::codeOf(rules::Kind(kind), red ? rules::Side::Red : rules::Side::Black);
}

ReviewPlan xiangqiReviewPlan(const ReviewRecord& record, const QString& gameKey)
{
    const bool faceDown = variantOf(gameKey) == rules::Variant::FaceDown;
    // The rules' opening: every piece on its standard square, hidden in the face-down game.
    const rules::Position opening = rules::Position::start(faceDown ? rules::Variant::FaceDown : rules::Variant::Plain);
    Board board;
    // Face and origin start equal, so a hidden piece still has the sign of its origin, which the
    // colour test below reads.
    for (int square = 0; square < rules::kSquares; ++square)
        if (const rules::Piece& p = opening.at(square); !p.empty())
            board[std::size_t(square)] = BoardPiece{p.origin, p.origin, square, !p.hidden};
    std::vector<BoardPiece> taken;
    ReviewPlan plan;
    plan.positions.push_back(blockOf(board, taken, -1, -1));
    for (std::size_t k = 0; k < record.moves.size(); ++k) {
        const ReviewMove& move = record.moves[k];
        std::optional<BoardPiece> moved = board[std::size_t(move.from)];
        if (!moved) {
            // Never replayed from an empty square.
            qCWarning(lcGames) << "review: move" << k + 1 << "from the empty square" << move.from << "skipped";
            // A skipped move adds neither a step nor a position, which keeps the two lists
            // aligned.
            continue;
        }
        std::optional<BoardPiece> captured = board[std::size_t(move.to)];
        const std::vector<ReviewFaceChange> changes = record.changesOf(int(k) + 1);
        // The first change of a move is the mover's, the second the captured piece's; a single one
        // is the captured piece's when it is of that piece's colour.
        std::optional<int> movedFace;
        std::optional<int> capturedFace;
        if (!changes.empty()) {
            // The record's colours are compared as 0 for red and 1 for black; -1 stands for no
            // capture.
            const int capturedColour = captured ? (captured->face > 0 ? 0 : 1) : -1;
            if (changes.size() >= 2 && captured) {
                movedFace = faceCodeOf(changes[0].after);
                capturedFace = faceCodeOf(changes[1].after);
            } else if (captured && changes[0].colour == capturedColour) {
                capturedFace = faceCodeOf(changes[0].after);
            } else {
                movedFace = faceCodeOf(changes[0].after);
            }
        }
        ChessMove step;
        step.from = move.from;
        step.to = move.to;
        // Code 0 means a face number out of range: the piece keeps its face and the step lists no
        // reveal.
        if (movedFace && *movedFace != 0) {
            step.reveals.emplace_back(moved->origin, *movedFace);
            turnUp(*moved, *movedFace);
        }
        if (captured && capturedFace && *capturedFace != 0) {
            step.reveals.emplace_back(captured->origin, *capturedFace);
            turnUp(*captured, *capturedFace);
        }
        if (captured) {
            // Square -1 marks the piece as off the board, and this copy goes to taken before the
            // mover overwrites its square.
            captured->square = -1;
            taken.push_back(*captured);
        }
        moved->square = move.to;
        board[std::size_t(move.to)] = moved;
        board[std::size_t(move.from)].reset();
        plan.steps.push_back(step);
        plan.positions.push_back(blockOf(board, taken, move.from, move.to));
    }
    return plan;
}

} // namespace games::boards::xiangqi
