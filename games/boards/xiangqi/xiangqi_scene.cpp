/*
 * Builds the xiangqi board as nested layout nodes and plugs it into the shared chess table frame.
 * buildXiangqiBoard gathers the nodes in a BoardParts, hands that to the XiangqiBoard component
 * and then wires a button on each hint marker back to it. buildXiangqiTable supplies the frame
 * with a callback for the board and the rules for replaying a record.
 */
#include "games/boards/xiangqi/xiangqi_scene.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "games/boards/common/chess_table.h"
#include "games/boards/xiangqi/board_grid.h"
#include "games/boards/xiangqi/face_down.h"
#include "games/boards/xiangqi/xiangqi_hints.h"
#include "games/boards/xiangqi/xiangqi_review.h"

namespace games::boards::xiangqi {

namespace {
const QColor kFrom{255, 230, 120, 150};
const QColor kTo{255, 200, 60, 200};
} // namespace

XiangqiBoard* buildXiangqiBoard(engine::Node& area, const ChessTableLayout& layout, HintRule hints)
{
    const double s = ChessTableLayout::kSquare;
    engine::Layout board(&area);
    board.add("Grid").stretch().with<BoardGrid>(s);
    BoardParts parts;
    parts.square = s;
    engine::Layout marks = board.add("Marks");
    marks.stretch();
    // Each mark passes half its side as the second argument of rect, here 0.45 for 0.9, so a
    // change of size must change both.
    parts.fromMark = marks.add("From").size(s * 0.9, s * 0.9).rect(kFrom, s * 0.45).active(false);
    parts.toMark = marks.add("To").size(s * 0.96, s * 0.96).rect(kTo, s * 0.48).active(false);
    parts.pieces = board.add("Pieces").stretch();
    engine::Layout markers = board.add("Hints");
    markers.stretch();
    // One marker per square, stored under the square's own number; it starts inactive.
    for (int square = 0; square < kSquares; ++square) {
        engine::Layout hint = markers.add(QStringLiteral("Hint%1").arg(square));
        hint.size(s * 0.42, s * 0.42).rect(Qt::transparent, s * 0.21).active(false);
        parts.hints[std::size_t(square)] = hint;
    }
    parts.topTaken = layout.topTaken;
    parts.bottomTaken = layout.bottomTaken;
    // The parts must be filled before this point, and hints is handed over here by the move.
    auto* view = board.component<XiangqiBoard>(parts, std::move(hints));
    // The click handlers hold a weak reference, so a click after the board is gone does nothing.
    engine::Weak<XiangqiBoard> weak(view);
    for (int square = 0; square < kSquares; ++square) {
        auto* button = engine::Layout(parts.hints[std::size_t(square)]).component<engine::Button>();
        button->setClickSound(QString());
        button->addOnClick([weak, square] {
            if (XiangqiBoard* b = weak.get())
                b->clickHint(square);
        });
    }
    return view;
}

ChessTable* buildXiangqiTable(engine::Node& root)
{
    return buildChessTable(root, QStringLiteral("TableChessTuongScene"),
                           [](engine::Node& area, const ChessTableLayout& layout) -> ChessBoard* {
                               XiangqiBoard* board = buildXiangqiBoard(area, layout, legalTargets);
                               // Both variants: the face-down one is read from the table's game.
                               board->setPieceHints([](const std::vector<BoardPiece>& pieces, int square) {
                                   // tableVariant() is asked on each call, so one board serves
                                   // both games without being rebuilt.
                                   return variantTargets(pieces, square, tableVariant());
                               });
                               return board;
                           },
                           ReviewRules{kReviewSquares, xiangqiReviewPlan});
}

} // namespace games::boards::xiangqi
