#pragma once

#include "tools/scripted_server/handler.h"
#include "tools/scripted_server/received_frame.h"
#include "tools/scripted_server/script_state.h"
#include "tools/scripted_server/server_options.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebSocketProtocol>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

class QEventLoop;
class QThread;

namespace testsupport {

class ServerWorker;

// A real WebSocket game server on 127.0.0.1 that answers from a script. Its sockets run on a
// thread of its own, so a test may block or pump its own thread while the server answers.
// Every method is thread-safe. Handlers run on the server thread.
//
// Routing of a frame: the next ordered expectation when it is for that code, else the lasting
// rule for the code, else (only while nothing is expected) the fallback; anything else is
// recorded in failures(). Frames too short for a code and text messages are failures as well.
class ScriptedServer
{
public:
    explicit ScriptedServer(ServerOptions options = {});
    ~ScriptedServer();

    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    // Listens; false with errorString() set when it cannot. After a stop() it listens on the
    // same port again, so clients can reconnect to the same url().
    bool start();
    // Cuts every connection (no close handshake) and stops listening. The script and the
    // records stay.
    void stop();
    bool isRunning() const;
    QString errorString() const;

    bool isSecure() const { return m_options.tls.has_value(); }
    quint16 port() const { return m_port.load(); }
    // ws://127.0.0.1:PORT/path, or wss://localhost:PORT/path (the test certificate's name).
    QUrl url(const QString& path = QString::fromLatin1(kGameServerPath)) const;

    // Lasting rules: answer every frame of this code until replaced or removed.
    void on(quint16 code, Handler handler);
    void removeRule(quint16 code);
    // The lasting rule of the code, empty when none: a rule installed over it may hand on the
    // frames it does not take.
    Handler rule(quint16 code) const;
    // Answers frames no rule covers, while no expectation is pending.
    void onUnmatched(Handler handler);
    // Sees every well-formed frame first.
    void setObserver(FrameObserver observer);
    // Told when each client's connection goes, stop() included.
    void setLeaveObserver(LeaveObserver observer);

    // One-shot expectations, met in the order given. An empty handler just consumes the frame.
    void expect(quint16 code, Handler handler = {});
    int pendingExpectations() const;
    QStringList failures() const;
    void clearFailures();

    // Every well-formed frame received, in order of arrival.
    QList<ReceivedFrame> receivedFrames() const;
    void clearReceivedFrames();
    // The oldest frame of this code not yet returned by a wait, once it has been handled.
    // Blocks on a condition variable and processes no events.
    std::optional<ReceivedFrame> waitForFrame(quint16 code, int timeoutMs);
    // The same, processing the calling thread's events meanwhile (for a client on that thread).
    std::optional<ReceivedFrame> pumpForFrame(quint16 code, int timeoutMs);
    bool waitForExpectations(int timeoutMs);
    bool pumpForExpectations(int timeoutMs);

    // To every connected client. push() is for well-formed frames; sendRaw() sends anything.
    void push(const QByteArray& frame);
    void sendRaw(const QByteArray& bytes, MessageKind kind = MessageKind::Binary);
    // A clean close handshake with every client.
    void closeClients(QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal,
                      const QString& reason = {});
    // Aborts every TCP connection without a close handshake.
    void dropClients();

    // The same for one client (ids from ReceivedFrame / Session).
    void sendTo(quint64 clientId, const QByteArray& bytes, MessageKind kind = MessageKind::Binary);
    void closeClient(quint64 clientId, QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal,
                     const QString& reason = {});
    void dropClient(quint64 clientId);

    int connectionCount() const;
    // Connections accepted since construction, and the path each asked for.
    int acceptedConnectionCount() const;
    QStringList requestPaths() const;
    // The codes of the close frames clients sent before they went, in order.
    QList<int> clientCloseCodes() const;
    // Until exactly `count` clients are connected.
    bool waitForConnections(int count, int timeoutMs);
    bool pumpForConnections(int count, int timeoutMs);

private:
    bool onServerThread() const;
    bool refuseOnServerThread(const char* what);
    // Runs `work` on the server thread and waits for it; does nothing when not running.
    void runOnServer(const std::function<void(ServerWorker&)>& work);
    void serverThreadMain(std::promise<quint16>& started);
    void setError(const QString& error);

    const ServerOptions m_options;
    ScriptState m_state;
    // A plain thread, not a QThread: join() also waits for the thread's thread-local
    // destructors (TLS library state among them), which QThread::wait() does not.
    std::thread m_thread;
    mutable std::mutex m_lifecycle;
    // Set by the server thread while it runs its loop.
    std::atomic<QThread*> m_serverThread{nullptr};
    ServerWorker* m_worker = nullptr;
    QEventLoop* m_loop = nullptr;
    mutable std::mutex m_errorMutex;
    QString m_error;
    std::atomic<quint16> m_port{0};
    std::atomic<bool> m_running{false};
};

} // namespace testsupport
