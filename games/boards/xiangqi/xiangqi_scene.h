#pragma once

#include "games/boards/xiangqi/xiangqi_board.h"

namespace engine {
class Node;
}

namespace games::boards {
class ChessTable;
struct ChessTableLayout;
} // namespace games::boards

namespace games::boards::xiangqi {

// The board's layers in the frame's board area: the lines, the last move's marks, the pieces
// and the hint markers over them.
XiangqiBoard* buildXiangqiBoard(engine::Node& area, const ChessTableLayout& layout, HintRule hints);

// The scene "TableChessTuongScene": the chess table frame with the xiangqi board.
ChessTable* buildXiangqiTable(engine::Node& root);

} // namespace games::boards::xiangqi
