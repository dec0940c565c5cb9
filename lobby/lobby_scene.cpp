#include "lobby/lobby_scene.h"

#include "core/services/money_manager.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "lobby/lobby_control.h"

namespace lobby {

LobbyControl* buildLobbyScene(engine::Node& root)
{
    engine::Node* lobby = root.createChild(QStringLiteral("Lobby"));
    engine::Layout(lobby).stretch();
    LobbyLayout layout = buildLobbyLayout(*lobby);
    lobby->addComponent<services::MoneyManager>();
    return lobby->addComponent<LobbyControl>(std::move(layout));
}

} // namespace lobby
