/*
 * Runs the server on its own thread and lets other threads script and steer it. Scripting, reading
 * and waiting go to m_state, which has its own lock; sending and closing go through runOnServer(),
 * which carries the work to the server thread and waits for it. m_lifecycle is held during
 * start(), stop() and work sent from other threads, so the worker cannot vanish under such a call.
 * The wait methods block the caller, while the pump methods keep its Qt events going.
 */
#include "tools/scripted_server/scripted_server.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/pump_until.h"
#include "tools/scripted_server/server_worker.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QThread>

namespace testsupport {

ScriptedServer::ScriptedServer(ServerOptions options)
    : m_options(std::move(options))
    , m_port(m_options.port)
{
}

ScriptedServer::~ScriptedServer()
{
    // Destroying a std::thread that was not joined would end the program.
    stop();
}

bool ScriptedServer::start()
{
    // This check must come before the lock. stop() holds m_lifecycle while it joins, so a handler
    // waiting for that lock would keep the thread from ever ending.
    if (refuseOnServerThread("start()"))
        return false;
    std::lock_guard lock(m_lifecycle);
    if (m_running)
        return true;
    setError({});
    std::promise<quint16> started;
    std::future<quint16> bound = started.get_future();
    m_thread = std::thread([this, &started] { serverThreadMain(started); });
    // Blocks until the server thread reports its port. 0 means it could not listen and is on its
    // way out, so the join below is short.
    const quint16 port = bound.get();
    if (port == 0) {
        m_thread.join();
        return false;
    }
    // The next start() passes this port to listen(), whatever the options asked for.
    m_port = port;
    m_running = true;
    return true;
}

void ScriptedServer::serverThreadMain(std::promise<quint16>& started)
{
    QThread::currentThread()->setObjectName(QStringLiteral("scripted-server"));
    // The loop and the worker are created on this thread so that they belong to it; calls queued
    // to them then run here.
    QEventLoop loop;
    ServerWorker worker(m_state, *this);
    QString error;
    const quint16 port = worker.listen(m_options, m_port.load(), &error);
    if (port == 0) {
        // Set before the promise, so that errorString() is ready when start() returns false.
        setError(error);
        started.set_value(0);
        return;
    }
    // These pointers are plain members. Writing them before the promise is fulfilled makes them
    // visible to the thread that wakes up in start().
    m_worker = &worker;
    m_loop = &loop;
    m_serverThread = QThread::currentThread();
    started.set_value(port);
    loop.exec();
    // m_serverThread is still set during shutdown, so a leave observer that calls back is
    // recognised as being on this thread and does not wait for m_lifecycle, which stop() holds.
    worker.shutdown();
    m_serverThread = nullptr;
    m_worker = nullptr;
    m_loop = nullptr;
}

void ScriptedServer::stop()
{
    if (refuseOnServerThread("stop()"))
        return;
    std::lock_guard lock(m_lifecycle);
    if (!m_running)
        return;
    // Queued, so it runs inside the loop. A direct quit() right after start() could come before
    // exec() and be lost, and the join would then never return.
    QMetaObject::invokeMethod(m_loop, [this] { m_loop->quit(); }, Qt::QueuedConnection);
    m_thread.join();
    m_running = false;
}

bool ScriptedServer::isRunning() const
{
    return m_running;
}

QString ScriptedServer::errorString() const
{
    std::lock_guard lock(m_errorMutex);
    return m_error;
}

void ScriptedServer::setError(const QString& error)
{
    // The error needs its own mutex: the server thread sets it while start() holds m_lifecycle and
    // waits for that thread.
    std::lock_guard lock(m_errorMutex);
    m_error = error;
}

QUrl ScriptedServer::url(const QString& path) const
{
    QUrl url;
    url.setScheme(isSecure() ? QStringLiteral("wss") : QStringLiteral("ws"));
    url.setHost(isSecure() ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1"));
    url.setPort(port());
    url.setPath(path);
    return url;
}

void ScriptedServer::on(quint16 code, Handler handler)
{
    m_state.setRule(code, std::move(handler));
}

Handler ScriptedServer::rule(quint16 code) const
{
    return m_state.rule(code);
}

void ScriptedServer::removeRule(quint16 code)
{
    m_state.removeRule(code);
}

void ScriptedServer::onUnmatched(Handler handler)
{
    m_state.setFallback(std::move(handler));
}

void ScriptedServer::setLeaveObserver(LeaveObserver observer)
{
    m_state.setLeaveObserver(std::move(observer));
}

void ScriptedServer::setObserver(FrameObserver observer)
{
    m_state.setObserver(std::move(observer));
}

void ScriptedServer::expect(quint16 code, Handler handler)
{
    m_state.addExpectation(code, std::move(handler));
}

int ScriptedServer::pendingExpectations() const
{
    return m_state.pendingExpectations();
}

QStringList ScriptedServer::failures() const
{
    return m_state.failures();
}

void ScriptedServer::clearFailures()
{
    m_state.clearFailures();
}

QList<ReceivedFrame> ScriptedServer::receivedFrames() const
{
    return m_state.frames();
}

void ScriptedServer::clearReceivedFrames()
{
    m_state.clearFrames();
}

std::optional<ReceivedFrame> ScriptedServer::waitForFrame(quint16 code, int timeoutMs)
{
    if (refuseOnServerThread("waitForFrame()"))
        return std::nullopt;
    return m_state.waitForFrame(code, timeoutMs);
}

std::optional<ReceivedFrame> ScriptedServer::pumpForFrame(quint16 code, int timeoutMs)
{
    if (refuseOnServerThread("pumpForFrame()"))
        return std::nullopt;
    std::optional<ReceivedFrame> found;
    // The frame is taken as part of the condition, and `found` stays empty on a timeout, so the
    // returned bool adds nothing.
    pumpUntil([&] { return (found = m_state.takeFrame(code)).has_value(); }, timeoutMs);
    return found;
}

bool ScriptedServer::waitForExpectations(int timeoutMs)
{
    if (refuseOnServerThread("waitForExpectations()"))
        return false;
    return m_state.waitForExpectations(timeoutMs);
}

bool ScriptedServer::pumpForExpectations(int timeoutMs)
{
    if (refuseOnServerThread("pumpForExpectations()"))
        return false;
    return pumpUntil([this] { return m_state.pendingExpectations() == 0; }, timeoutMs);
}

void ScriptedServer::push(const QByteArray& frame)
{
    // Two bytes are enough, a code with an empty body. Anything shorter is recorded as a failure
    // and not sent.
    if (!frameCode(frame)) {
        m_state.recordFailure(QStringLiteral("push() of a %1-byte frame; use sendRaw() for malformed ones")
                                  .arg(frame.size()));
        return;
    }
    runOnServer([&](ServerWorker& worker) { worker.sendAll(frame, MessageKind::Binary); });
}

void ScriptedServer::sendRaw(const QByteArray& bytes, MessageKind kind)
{
    runOnServer([&](ServerWorker& worker) { worker.sendAll(bytes, kind); });
}

void ScriptedServer::closeClients(QWebSocketProtocol::CloseCode code, const QString& reason)
{
    runOnServer([&](ServerWorker& worker) { worker.closeAll(code, reason); });
}

void ScriptedServer::dropClients()
{
    runOnServer([](ServerWorker& worker) { worker.dropAll(); });
}

void ScriptedServer::sendTo(quint64 clientId, const QByteArray& bytes, MessageKind kind)
{
    runOnServer([&](ServerWorker& worker) { worker.sendTo(clientId, bytes, kind); });
}

void ScriptedServer::closeClient(quint64 clientId, QWebSocketProtocol::CloseCode code, const QString& reason)
{
    runOnServer([&](ServerWorker& worker) { worker.closeOne(clientId, code, reason); });
}

void ScriptedServer::dropClient(quint64 clientId)
{
    runOnServer([&](ServerWorker& worker) { worker.dropOne(clientId); });
}

int ScriptedServer::connectionCount() const
{
    return m_state.connectionCount();
}

int ScriptedServer::acceptedConnectionCount() const
{
    // stop() does not clear this record, so the number runs on across restarts.
    return m_state.acceptedCount();
}

QList<int> ScriptedServer::clientCloseCodes() const
{
    return m_state.clientCloseCodes();
}

QStringList ScriptedServer::requestPaths() const
{
    return m_state.requestPaths();
}

bool ScriptedServer::waitForConnections(int count, int timeoutMs)
{
    if (refuseOnServerThread("waitForConnections()"))
        return false;
    return m_state.waitForConnections(count, timeoutMs);
}

bool ScriptedServer::pumpForConnections(int count, int timeoutMs)
{
    if (refuseOnServerThread("pumpForConnections()"))
        return false;
    return pumpUntil([&] { return m_state.connectionCount() == count; }, timeoutMs);
}

bool ScriptedServer::onServerThread() const
{
    // m_serverThread is null while no loop runs, and currentThread() is not, so the answer is then
    // false.
    return QThread::currentThread() == m_serverThread.load();
}

// True means the caller must give up. The failure left behind lets a test see why the call
// returned empty-handed instead of hanging.
bool ScriptedServer::refuseOnServerThread(const char* what)
{
    // Waiting or restarting from a handler would wait on the very thread that must answer.
    if (!onServerThread())
        return false;
    m_state.recordFailure(QStringLiteral("%1 called from a handler; not allowed on the server thread")
                              .arg(QString::fromLatin1(what)));
    return true;
}

void ScriptedServer::runOnServer(const std::function<void(ServerWorker&)>& work)
{
    // A blocking queued call to the current thread would wait for itself, so work from a handler
    // runs directly.
    if (onServerThread()) {
        // From a handler: the worker is alive, since stop() waits for handlers to finish.
        work(*m_worker);
        return;
    }
    // Held until the work is done, so stop() cannot end the loop between the check and the call.
    std::lock_guard lock(m_lifecycle);
    if (!m_running)
        return;
    // Capturing by reference works because the caller stays blocked until the lambda has run. It
    // also waits for any handler already running, so a handler must not wait for the calling
    // thread.
    QMetaObject::invokeMethod(m_worker, [&] { work(*m_worker); }, Qt::BlockingQueuedConnection);
}

} // namespace testsupport
