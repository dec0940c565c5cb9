#pragma once

// The demo's chess tables: a match against the table's bot by the shared chess rules.
#include "tools/demo_server/chess/board_tables.h"
#include "tools/demo_server/chess_table/chess_match.h"

namespace demo::chess_table {

using ChessTables = chess::BoardTables<ChessMatch>;

// Lays the chess tables' commands over what answers them now.
void addChessTables(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world,
                    const std::shared_ptr<chess::ChessRules>& zone);

} // namespace demo::chess_table
