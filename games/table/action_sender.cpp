/*
 * Sends a table action as a request and keeps its command marked as waiting until the reply or the
 * refusal arrives. The frame is built first, then the buttons are hidden and the command marked,
 * and only then does the request go out. Both outcomes clear the mark, but only a refusal shows
 * the buttons again.
 */
#include "games/table/action_sender.h"

#include "core/net/server_connection.h"
#include "core/protocol/out_packet.h"
#include "core/protocol/protocol_error.h"
#include "engine/node.h"
#include "games/table/games_log.h"

namespace games::table {

bool ActionSender::send(const QString& command, Track track, const Write& write, const std::vector<engine::Node*>& hide,
                        net::PacketHandler onAccepted, std::function<void()> onRefused)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection || waiting(command))
        return false;
    QByteArray frame;
    // Building the frame before touching any button or the waiting set means a ProtocolError
    // leaves both as they were.
    try {
        protocol::OutPacket request(command);
        request.WriteHeader();
        if (write)
            write(request);
        frame = request.ToBytes();
    } catch (const protocol::ProtocolError& error) {
        qCWarning(lcGames) << "table: action" << command << "not sent:" << error.what();
        return false;
    }
    // Only the buttons shown now come back on a refusal.
    std::vector<engine::Weak<engine::Node>> hidden;
    for (engine::Node* button : hide) {
        // A button that was already hidden is not recorded, so a refusal does not reveal it.
        if (button && button->activeSelf()) {
            button->setActive(false);
            hidden.emplace_back(button);
        }
    }
    m_waiting->insert(command);
    // Held weakly because a reply may come after the sender and its set are gone; clearing the
    // mark then does nothing.
    std::weak_ptr<QSet<QString>> waitingSet = m_waiting;
    auto done = [waitingSet, command] {
        if (auto set = waitingSet.lock())
            set->remove(command);
    };
    connection->request(
        frame,
        [done, onAccepted = std::move(onAccepted)](protocol::InPacket& reply) {
            // The mark goes before the callback runs, so onAccepted may send the same command
            // again.
            done();
            if (onAccepted)
                onAccepted(reply);
        },
        {.owner = m_owner,
         .onError =
             [done, hidden, onRefused = std::move(onRefused)](const QString&) {
                 done();
                 for (const engine::Weak<engine::Node>& button : hidden)
                     if (engine::Node* node = button.get())
                         node->setActive(true);
                 if (onRefused)
                     onRefused();
             },
         .track = track == Tracked});
    return true;
}

} // namespace games::table
