#include "lobby/pots/all_request.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "engine/object.h"
#include "lobby/lobby_log.h"

#include <QDebug>
#include <exception>
#include <memory>
#include <vector>

namespace lobby {

namespace {

struct Asker {
    engine::Weak<const engine::Object> owner;
    bool owned = false;
    net::PacketHandler read;
};

struct Pending {
    std::vector<Asker> askers;
    // Alive while the request's reply handler is kept by a connection: it goes with the reply,
    // a refusal, or the connection itself.
    std::weak_ptr<const int> request;
};

Pending& pending()
{
    static Pending p;
    return p;
}

// Ends the request: asks from now on send a new one, even while the handler that answered
// is still being torn down.
std::vector<Asker> takeAskers()
{
    std::vector<Asker> askers;
    askers.swap(pending().askers);
    pending().request.reset();
    return askers;
}

void answer(protocol::InPacket& reply)
{
    for (const Asker& asker : takeAskers()) {
        if (asker.owned && !asker.owner.get())
            continue;
        // Each reader starts at the first field, and one that fails does not cost the others
        // their reply.
        protocol::InPacket copy = reply;
        try {
            asker.read(copy);
        } catch (const std::exception& error) {
            qCWarning(lcLobby) << "lobby: a pots reader failed:" << error.what();
        }
    }
}

} // namespace

void PotsAllRequest::ask(const engine::Object* owner, net::PacketHandler read)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection) {
        qCWarning(lcLobby) << "lobby: no connection for the pots";
        return;
    }
    Pending& p = pending();
    const bool inFlight = !p.request.expired();
    if (!inFlight)
        takeAskers(); // askers of a request whose connection went away
    p.askers.push_back({engine::Weak<const engine::Object>(owner), owner != nullptr, std::move(read)});
    if (inFlight)
        return;
    auto request = std::make_shared<const int>(0);
    p.request = request;
    protocol::OutPacket frame(QStringLiteral("MINIGAME.GET_POT_ALL"));
    frame.WriteHeader();
    connection->request(frame.ToBytes(), [request](protocol::InPacket& reply) { answer(reply); },
                        {.onError = [request](const QString&) { takeAskers(); }});
}

int PotsAllRequest::waiting()
{
    return int(pending().askers.size());
}

} // namespace lobby
