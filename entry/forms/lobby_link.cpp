/*
 * Holds one program-wide set of lobby calls beside a weak reference to the lobby that supplied
 * them.
 */
#include "entry/forms/lobby_link.h"

namespace entry {

namespace {

struct Link {
    engine::Weak<const engine::Object> lobby;
    LobbyCalls calls;
};

Link& link()
{
    static Link current;
    return current;
}

} // namespace

void LobbyLink::connect(const engine::Object* lobby, LobbyCalls calls)
{
    link().lobby = engine::Weak<const engine::Object>(lobby);
    link().calls = std::move(calls);
}

void LobbyLink::disconnect(const engine::Object* lobby)
{
    if (link().lobby.get() == lobby)
        link() = Link();
}

const LobbyCalls* LobbyLink::calls()
{
    if (!link().lobby) {
        // Dropping the functions of a lobby that died without disconnecting also releases whatever
        // they captured.
        link().calls = LobbyCalls();
        return nullptr;
    }
    return &link().calls;
}

} // namespace entry
