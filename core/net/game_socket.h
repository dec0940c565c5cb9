#pragma once

#include "core/net/frame_dispatcher.h"
#include "core/net/handler_tables.h"
#include "core/net/packet_handler.h"
#include "core/net/request_options.h"
#include "core/net/socket_state.h"
#include "core/net/socket_worker.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace engine {
class Component;
class Node;
} // namespace engine

namespace net {

class SocketThread;

// The one WebSocket connection to the game server and the router of everything that
// arrives on it. The client lives on a thread of its own; handlers, the error replies, the
// tracking steps and every UI call run on the main thread through Loom. No keep-alive.
// All methods are for the main thread.
class GameSocket {
public:
    // Throws ProtocolError "Unsupported protocol: <scheme>" for anything but ws and wss.
    explicit GameSocket(const QUrl& address);
    // Retires the socket and joins its thread.
    ~GameSocket();
    GameSocket(const GameSocket&) = delete;
    GameSocket& operator=(const GameSocket&) = delete;

    // The timed routine that opens a new client (replacing any previous one) and, once it
    // reports open, calls `onConnected`. Start it on the caller's component or node, with
    // which it ends; it also ends, without calling, when the socket is retired.
    engine::Routine Connect(std::function<void()> onConnected = {});
    engine::RoutineId Connect(engine::Component* owner, std::function<void()> onConnected = {});
    engine::RoutineId Connect(engine::Node* owner, std::function<void()> onConnected = {});

    bool IsOpen() const;

    // Queues the reply handler under the frame's key behind the requests of that command still
    // waiting (unless the options await no reply), sends the frame, and when tracked queues the
    // step that starts the silence counter and remembers the key as the last tracked one. On a
    // connection that has ended, or one not open yet (the client drops the frame), the error
    // handler hears that no reply will come. Throws ProtocolError for a frame without a code.
    void request(const QByteArray& frame, PacketHandler onReply, RequestOptions options = {});
    // The same with the reply handler kept when `registerHandler` is set, tracked when `track` is 1.
    void SendOneShot(const QByteArray& frame, PacketHandler handler, bool registerHandler = true, int track = 1);
    // The lasting handler for pushes of the frame's command (the frame is its header alone).
    void AddPersistentHandler(const QByteArray& frame, PacketHandler handler, const QString& logName,
                              const engine::Object* owner = nullptr);
    void RemovePersistentHandler(const QByteArray& frame);

    // Closes the connection on purpose: clears `connected`, stops the silence counter, fails
    // the requests still waiting and shows nothing, now or when the client reports the close.
    void Close();
    // This is no longer the current connection: closes the client and fails the requests still
    // waiting; whatever it still reports, and every action it queued that has not run yet, is
    // ignored.
    void Retire();
    bool IsRetired() const;

    const QUrl& Address() const { return m_address; }
    const HandlerTables& Tables() const { return *m_tables; }
    const std::shared_ptr<SocketState>& State() const { return m_state; }

private:
    SocketWorker::Events MakeEvents();
    // Socket thread: queues the end of this connection on the main thread.
    void QueueGiveUp(const QString& why) const;

    const QUrl m_address;
    std::shared_ptr<SocketState> m_state;
    std::shared_ptr<HandlerTables> m_tables;
    FrameDispatcher m_dispatcher;
    // Last: the thread stops before the members its notifications use.
    std::shared_ptr<SocketThread> m_thread;
};

} // namespace net
