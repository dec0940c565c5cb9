#pragma once

#include "core/net/handler_tables.h"
#include "core/net/socket_state.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace net {

struct FrameBacklog;

// The receive dispatch of a game socket: reads one binary message, consults the handler
// tables and queues everything else on Loom. It needs no network, so the socket thread, the
// tests and the fuzzer all run this same code.
class FrameDispatcher {
public:
    // Frames received but not yet taken up by the main thread. A main thread that keeps up
    // empties the queue every frame; the largest burst of normal play (the table state and
    // the pushes that follow a join, or a few seconds of a busy table's pushes while a scene
    // loads) stays in the hundreds of frames. Past either bound the main thread is not keeping
    // up with the server and the queue would only grow, so the connection is given up, as for
    // an oversized message. The byte bound is 32 messages of the largest size the client takes.
    static constexpr qsizetype kMaxWaitingFrames = 10000;
    static constexpr qsizetype kMaxWaitingBytes = qsizetype(32) << 20;

    FrameDispatcher(std::shared_ptr<HandlerTables> tables, std::shared_ptr<const SocketState> state);

    // False, with the reason, for a frame that cannot be read (shorter than its code, a reply
    // without its status byte, an error text that does not fit): the caller gives up the
    // connection. Nothing was queued for such a frame. Once the frames waiting for the main
    // thread pass a bound this is false for every further frame: they are dropped, not queued.
    bool Dispatch(const QByteArray& frame, QString* failure) const;

    // The two server codes that the player sees in Vietnamese (whole-text matches).
    static QString ReplaceServerCode(const QString& errorText);

private:
    // A frame of this size may join the queue; false once the queue has passed a bound.
    bool Admit(qsizetype bytes, QString* failure) const;
    void QueueReply(const QString& key, protocol::InPacket packet, HandlerRef entry, qsizetype bytes) const;
    void QueueErrorReply(const QString& key, const QString& errorText, HandlerRef entry, qsizetype bytes) const;
    void QueuePush(protocol::InPacket packet, HandlerRef entry, qsizetype bytes) const;

    std::shared_ptr<HandlerTables> m_tables;
    std::shared_ptr<const SocketState> m_state;
    std::shared_ptr<FrameBacklog> m_backlog;
};

} // namespace net
