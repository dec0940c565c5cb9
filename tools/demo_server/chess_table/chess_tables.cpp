/*
 * Installs the chess tables' rules and keeps them alive through the world's forgetter, which also
 * drops a leaving client's state.
 */
#include "tools/demo_server/chess_table/chess_tables.h"

namespace demo::chess_table {

void addChessTables(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world,
                    const std::shared_ptr<chess::ChessRules>& zone)
{
    auto tables = std::make_shared<ChessTables>(server, world, zone);
    tables->install();
    world->addForgetter([tables](quint64 clientId) { tables->forget(clientId); });
}

} // namespace demo::chess_table
