#pragma once

#include "games/boards/chess/vua_board.h"

namespace engine {
class Node;
}

namespace games::boards {
class ChessTable;
struct ChessTableLayout;
} // namespace games::boards

namespace games::boards::chess {

class PromotionPopup;

// The board's layers in the frame's board area: the squares, the last move's marks, the
// pieces and the hint markers over them; the promotion choice over the whole screen.
VuaBoard* buildVuaBoard(engine::Node& area, const ChessTableLayout& layout);

// The scene "TableChessVuaScene": the chess table frame with the chess board.
ChessTable* buildChessVuaTable(engine::Node& root);

// The promotion choice of the board built by buildVuaBoard.
PromotionPopup* promotionPopupOf(const VuaBoard& board);

} // namespace games::boards::chess
