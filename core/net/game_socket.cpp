#include "core/net/game_socket.h"

#include "core/protocol/command_key.h"
#include "core/net/connection_end.h"
#include "core/net/log_hook.h"
#include "core/net/loom.h"
#include "core/net/net_log.h"
#include "core/protocol/protocol_error.h"
#include "core/net/server_connection.h"
#include "core/net/silence_count.h"
#include "core/net/socket_thread.h"
#include "core/net/tls_trust.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"

namespace net {

namespace {

// A free function, so the routine holds what it needs and never the socket object itself.
engine::Routine ConnectRoutine(std::shared_ptr<SocketState> state, std::weak_ptr<SocketThread> weakThread, QUrl url,
                               std::function<void()> onConnected)
{
    if (state->retired) {
        qCWarning(lcNet) << "Connect on a socket that is no longer the connection";
        co_return;
    }
    if (auto thread = weakThread.lock()) {
        state->isOpen = false;
        const std::uint64_t generation = ++state->clientGeneration;
        // The TLS settings are built on the socket thread: the first build loads the TLS
        // library, which the lobby's first frame does not wait for.
        thread->post([url, generation](SocketWorker& worker) {
            worker.open(url, generation, ClientTlsConfiguration());
        });
    }
    while (!state->isOpen) {
        if (state->retired)
            co_return;
        co_await engine::NextFrame{};
    }
    if (onConnected)
        onConnected();
}

} // namespace

GameSocket::GameSocket(const QUrl& address)
    : m_address(address)
    , m_state(std::make_shared<SocketState>())
    , m_tables(std::make_shared<HandlerTables>())
    , m_dispatcher(m_tables, m_state)
{
    if (address.isEmpty() || !address.isValid())
        throw protocol::ProtocolError("Not a game server address: " + address.toString().toStdString());
    const QString scheme = address.scheme();
    if (scheme != QLatin1String("ws") && scheme != QLatin1String("wss"))
        throw protocol::ProtocolError("Unsupported protocol: " + scheme.toStdString());
    Loom::Current(); // the dispatcher starts with the main thread
    m_thread = std::make_shared<SocketThread>(MakeEvents());
}

GameSocket::~GameSocket()
{
    // A connection still in use when the process quits says goodbye with a close frame.
    if (!m_state->retired.exchange(true))
        m_thread->post([](SocketWorker& worker) { worker.closeForQuit(); });
    m_thread.reset();
}

SocketWorker::Events GameSocket::MakeEvents()
{
    SocketWorker::Events events;
    events.opened = [this](std::uint64_t generation) {
        if (!m_state->retired && generation == m_state->clientGeneration)
            m_state->isOpen = true;
    };
    events.binary = [this](const QByteArray& frame) {
        if (m_state->retired)
            return true;
        QString failure;
        if (m_dispatcher.Dispatch(frame, &failure))
            return true;
        QueueGiveUp("a frame that cannot be read: " + failure);
        return false;
    };
    events.malformed = [this](const QString& why) { QueueGiveUp(why); };
    events.error = [this](const QString& why, bool tlsRefused) {
        if (tlsRefused)
            m_state->insecure = true;
        QueueGiveUp("client error: " + why);
    };
    events.closed = [state = m_state, tables = m_tables] {
        Loom::QueueOnMainThread([state, tables] { ConnectionClosed(state, *tables); });
    };
    return events;
}

void GameSocket::QueueGiveUp(const QString& why) const
{
    Loom::QueueOnMainThread([state = m_state, tables = m_tables, why] { EndConnection(state, *tables, why); });
}

engine::Routine GameSocket::Connect(std::function<void()> onConnected)
{
    return ConnectRoutine(m_state, m_thread, m_address, std::move(onConnected));
}

engine::RoutineId GameSocket::Connect(engine::Component* owner, std::function<void()> onConnected)
{
    engine::Engine* e = owner && owner->engine() ? owner->engine() : engine::Engine::current();
    return e ? e->routines().start(owner, Connect(std::move(onConnected))) : 0;
}

engine::RoutineId GameSocket::Connect(engine::Node* owner, std::function<void()> onConnected)
{
    engine::Engine* e = owner && owner->engine() ? owner->engine() : engine::Engine::current();
    return e ? e->routines().start(owner, Connect(std::move(onConnected))) : 0;
}

bool GameSocket::IsOpen() const
{
    return m_state->isOpen;
}

bool GameSocket::IsRetired() const
{
    return m_state->retired;
}

void GameSocket::SendOneShot(const QByteArray& frame, PacketHandler handler, bool registerHandler, int track)
{
    request(frame, std::move(handler), {.awaitReply = registerHandler, .track = track == 1});
}

void GameSocket::request(const QByteArray& frame, PacketHandler onReply, RequestOptions options)
{
    const QString key = protocol::CommandKey(frame);
    if (m_state->retired) {
        // No reply can come on a connection that has ended; the request hears so at once.
        qCWarning(lcNet).noquote() << "[NOT SENT, CONNECTION ENDED] " + key;
        if (options.awaitReply)
            FailReply(MakeHandlerEntry(std::move(onReply), options.owner, std::move(options.onError)));
        return;
    }
    HandlerRef entry;
    if (options.awaitReply) {
        entry = MakeHandlerEntry(std::move(onReply), options.owner, std::move(options.onError));
        m_tables->AddOneShot(key, entry);
    }
    // The tracking step is queued before the frame leaves: on loopback the reply can be
    // received and queued before this thread gets back here, and it must find the key set.
    if (options.track) {
        Loom::QueueOnMainThread([key] { TrackRequest(key); });
    }
    // A frame the client could not take has no reply coming: its handler must not wait in the
    // queue, where it would take the reply of the next request of that command. Only a weak
    // reference travels, so the entry never dies on the socket thread.
    m_thread->post([frame, key, tables = m_tables, weakEntry = std::weak_ptr<const HandlerEntry>(entry)](
                       SocketWorker& worker) {
        if (worker.send(frame) || weakEntry.expired())
            return;
        Loom::QueueOnMainThread([tables, key, weakEntry] {
            HandlerRef unsent = weakEntry.lock();
            if (unsent && tables->RemoveOneShot(key, unsent))
                FailReply(std::move(unsent));
        });
    });
}

void GameSocket::AddPersistentHandler(const QByteArray& frame, PacketHandler handler, const QString& logName,
                                      const engine::Object* owner)
{
    const QString key = protocol::CommandKey(frame);
    m_tables->SetLasting(key, MakeHandlerEntry(std::move(handler), owner));
    if (!logName.isEmpty() && Utils::LogOn())
        Utils::Log("[SEND] " + logName, QStringLiteral("red"));
}

void GameSocket::RemovePersistentHandler(const QByteArray& frame)
{
    m_tables->RemoveLasting(protocol::CommandKey(frame));
}

void GameSocket::Close()
{
    m_state->closedByClient = true;
    m_state->isOpen = false;
    const bool wasCurrent = !m_state->retired.exchange(true);
    m_thread->post([](SocketWorker& worker) { worker.close(); });
    FailWaitingReplies(*m_tables);
    if (!wasCurrent)
        return;
    StopSilenceCount();
    ServerConnection* current = ServerConnection::Current();
    if (!current || &current->GetSocket() == this)
        ServerConnection::setConnected(false);
}

void GameSocket::Retire()
{
    m_state->retired = true;
    m_thread->post([](SocketWorker& worker) { worker.abandon(); });
    FailWaitingReplies(*m_tables);
}

} // namespace net
