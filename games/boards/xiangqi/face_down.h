#pragma once

// The face-down variant's part of the xiangqi table: which variant a table plays, the hints of
// a board with hidden pieces, which reveal pair of a "MOVE" turns which piece, and a hidden or
// revealed piece's look with its flip.
#include "games/boards/common/chess_frames.h"
#include "games/boards/xiangqi/rules/xiangqi_rules.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace games::boards::xiangqi {

// "mystery_xiangqi" plays face down; any other key plainly.
rules::Variant variantOf(const QString& gameKey);
// The game the table shows now: the reviewed match's in replay mode, else the table's own.
rules::Variant tableVariant();

// The legal targets of the piece on `square` among `onBoard`, by the variant's rules: a hidden
// piece moves as the kind its face code names.
std::vector<int> variantTargets(const std::vector<BoardPiece>& onBoard, int square, rules::Variant variant);

// The face codes a move's reveal pairs give its moved and its captured piece, each matched by
// its exact origin code. With two pairs the first is the moved piece's and the second the
// captured piece's, and neither counts unless the second names the captured piece.
struct FaceReveals {
    std::optional<int> moved;
    std::optional<int> captured;
};
FaceReveals revealsOf(int movedOrigin, std::optional<int> capturedOrigin,
                      const std::vector<std::pair<int, int>>& pairs);

// A piece's look: face up its kind on ivory, face down the plain back of its colour.
void showFace(engine::Node* piece, int face, bool faceUp);
// The mark of an opposing piece taken while still face down, shown on it in its captured row.
void setHiddenMark(engine::Node* piece, bool on);
bool hiddenMarked(const engine::Node* piece);
// Turns the piece edge-on over `seconds`, then shows `face` and `faceUp` and snaps back.
inline constexpr double kFlipSeconds = 0.5;
void flipTo(engine::Node* piece, int face, bool faceUp, std::function<void()> done = {});

} // namespace games::boards::xiangqi
