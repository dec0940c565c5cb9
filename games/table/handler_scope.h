#pragma once

#include "core/net/packet_handler.h"
#include "engine/object.h"

#include <QString>
#include <QStringList>

namespace games::table {

// Every lasting handler a table adds, kept by command name and removed together: when the
// server lets the player leave, and at the latest when the screen is destroyed. The handlers
// are bound to the owner, so none runs once the table is gone.
//
//   m_handlers.add(QStringLiteral("SET_TURN"), [this](protocol::InPacket& p) { onSetTurn(p); });
//   m_handlers.removeAll();
class HandlerScope {
public:
    explicit HandlerScope(const engine::Object* owner) : m_owner(owner) {}
    ~HandlerScope() { removeAll(); }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

    // A command added twice keeps only the newer handler. Without a connection nothing is added.
    void add(const QString& command, net::PacketHandler handler);
    void removeAll();
    const QStringList& commands() const { return m_commands; }

private:
    const engine::Object* m_owner;
    QStringList m_commands;
};

} // namespace games::table
