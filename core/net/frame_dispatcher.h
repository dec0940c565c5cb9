#pragma once

#include "core/net/handler_tables.h"
#include "core/net/socket_state.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace net {

// The receive dispatch of a game socket: reads one binary message, consults the handler
// tables and queues everything else on Loom. It needs no network, so the socket thread, the
// tests and the fuzzer all run this same code.
class FrameDispatcher {
public:
    FrameDispatcher(std::shared_ptr<HandlerTables> tables, std::shared_ptr<const SocketState> state);

    // False, with the reason, for a frame that cannot be read (shorter than its code, a reply
    // without its status byte, an error text that does not fit): the caller gives up the
    // connection. Nothing was queued for such a frame.
    bool Dispatch(const QByteArray& frame, QString* failure) const;

    // The two server codes that the player sees in Vietnamese (whole-text matches).
    static QString ReplaceServerCode(const QString& errorText);

private:
    void QueueReply(const QString& key, protocol::InPacket packet, HandlerRef entry) const;
    void QueueErrorReply(const QString& key, const QString& errorText, HandlerRef entry) const;
    void QueuePush(protocol::InPacket packet, HandlerRef entry) const;

    std::shared_ptr<HandlerTables> m_tables;
    std::shared_ptr<const SocketState> m_state;
};

} // namespace net
