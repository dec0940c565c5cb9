#pragma once

// The demo's xiangqi tables: a match against the table's bot by the shared xiangqi rules, on
// the board tables every chess game of the demo shares.
#include "tools/demo_server/chess/board_tables.h"
#include "tools/demo_server/xiangqi/xiangqi_match.h"

namespace demo::xiangqi {

using XiangqiTables = chess::BoardTables<XiangqiMatch>;

} // namespace demo::xiangqi
