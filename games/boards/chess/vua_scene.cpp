/*
 * Builds the chess board's node tree inside a table frame and wires its input. buildVuaBoard lays
 * the layers from bottom to top, hands their nodes to a VuaBoard through VuaParts, then connects
 * hint clicks and the promotion popup to it. The callbacks hold the board weakly and look it up on
 * each call, so a click after the board is gone does nothing. promotionPopupOf finds the popup
 * again through the holder component on the board's node.
 */
#include "games/boards/chess/vua_scene.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "games/boards/chess/promotion_popup.h"
#include "games/boards/chess/vua_grid.h"
#include "games/boards/common/chess_table.h"

#include <map>
#include <memory>

namespace games::boards::chess {

namespace {

const QColor kFrom{255, 230, 120, 150};
const QColor kTo{255, 200, 60, 200};
constexpr double kSquare = 84;

// Keeps the popup for as long as the board lives.
class PopupHolder : public engine::Component {
public:
    explicit PopupHolder(std::unique_ptr<PromotionPopup> popup) : popup(std::move(popup)) {}
    std::unique_ptr<PromotionPopup> popup;
};

} // namespace

VuaBoard* buildVuaBoard(engine::Node& area, const ChessTableLayout& layout)
{
    const double s = kSquare;
    engine::Layout board(&area);
    board.add("Grid").stretch().with<VuaGrid>(s);
    VuaParts parts;
    // Replaces the default of 76, so the board places pieces with the same side length as the grid
    // and the marks.
    parts.square = s;
    engine::Layout marks = board.add("Marks");
    marks.stretch();
    parts.fromMark = marks.add("From").size(s, s).rect(kFrom).active(false);
    parts.toMark = marks.add("To").size(s, s).rect(kTo).active(false);
    parts.pieces = board.add("Pieces").stretch();
    engine::Layout markers = board.add("Hints");
    markers.stretch();
    for (int square = 0; square < rules::kSquares; ++square) {
        engine::Layout hint = markers.add(QStringLiteral("Hint%1").arg(square));
        // With a side of 84 the marker is 30.24 wide and the second rect argument, 15.12, is half
        // of that.
        hint.size(s * 0.36, s * 0.36).rect(Qt::transparent, s * 0.18).active(false);
        parts.hints[std::size_t(square)] = hint;
    }
    parts.topTaken = layout.topTaken;
    parts.bottomTaken = layout.bottomTaken;
    // The parts must be complete here: the constructor takes them by value, so later changes to
    // this local copy would not reach the board.
    auto* view = board.component<VuaBoard>(parts);
    engine::Weak<VuaBoard> weak(view);
    for (int square = 0; square < rules::kSquares; ++square) {
        auto* button = engine::Layout(parts.hints[std::size_t(square)]).component<engine::Button>();
        button->setClickSound(QString());
        button->addOnClick([weak, square] {
            if (VuaBoard* b = weak.get())
                b->clickHint(square);
        });
    }
    // Without a screen there is no popup and onPromotionChoice stays empty.
    if (layout.screen) {
        auto popup = std::make_unique<PromotionPopup>(*layout.screen, *view);
        // The raw pointer is taken before ownership moves to the holder. The callback uses it only
        // after finding the board alive, since both components sit on the same node.
        PromotionPopup* shown = popup.get();
        board.component<PopupHolder>(std::move(popup));
        view->onPromotionChoice = [weak, shown](bool open) {
            VuaBoard* b = weak.get();
            if (!b)
                return;
            if (!open) {
                shown->close();
                return;
            }
            const auto& pending = b->pendingPromotion();
            // The side comes from the waiting pawn's origin code; with nothing pending the popup
            // opens for red.
            shown->open(pending && rules::sideOfCode(pending->origin) == rules::Side::Black ? rules::Side::Black
                                                                                            : rules::Side::Red);
        };
    }
    return view;
}

PromotionPopup* promotionPopupOf(const VuaBoard& board)
{
    const engine::Node* node = board.node();
    auto* holder = node ? node->getComponent<PopupHolder>() : nullptr;
    // Null for a board built without a screen, as it has no holder.
    return holder ? holder->popup.get() : nullptr;
}

ChessTable* buildChessVuaTable(engine::Node& root)
{
    return buildChessTable(root, QStringLiteral("TableChessVuaScene"),
                           [](engine::Node& area, const ChessTableLayout& layout) -> ChessBoard* {
                               return buildVuaBoard(area, layout);
                           });
}

} // namespace games::boards::chess
