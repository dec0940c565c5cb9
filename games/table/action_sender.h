#pragma once

#include "core/net/packet_handler.h"
#include "engine/object.h"

#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Node;
}
namespace protocol {
class OutPacket;
}

namespace games::table {

// The player's actions at a table: each goes out with a one-shot reply handler, at most one
// per command waits for its reply, and the buttons that sent it are hidden until the server
// refuses it (then shown again, the error already shown by the connection). Each table says of
// each action whether the silence watchdog waits for its reply (`Tracked`) or the action leaves
// the watchdog and the last tracked key as they are (`Untracked`).
//
//   m_actions.send(QStringLiteral("PASS_TURN"), ActionSender::Tracked, {}, {passButton, fireButton});
//   m_actions.send(QStringLiteral("TAKE"), ActionSender::Untracked, {}, buttons, [this](auto&) { ... });
class ActionSender {
public:
    using Write = std::function<void(protocol::OutPacket&)>;
    enum Track { Tracked, Untracked };

    explicit ActionSender(const engine::Object* owner) : m_owner(owner) {}

    // False, sending nothing, while the command waits for a reply or without a connection.
    bool send(const QString& command, Track track, const Write& write, const std::vector<engine::Node*>& hide,
              net::PacketHandler onAccepted = {}, std::function<void()> onRefused = {});
    bool waiting(const QString& command) const { return m_waiting->contains(command); }

private:
    const engine::Object* m_owner;
    // Shared with the reply handlers, which may outlive a copy of this sender's owner state.
    std::shared_ptr<QSet<QString>> m_waiting = std::make_shared<QSet<QString>>();
};

} // namespace games::table
