#pragma once

#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <QWebSocketProtocol>

#include <cstdint>
#include <functional>
#include <memory>

class QWebSocket;

namespace net {

// Owns the WebSocket client of a game socket and lives on the socket's own thread; every
// method runs there. Reports what the current client does; a client that was replaced or
// abandoned is cut off first, so none of its late notifications get through.
class SocketWorker : public QObject {
public:
    // Incoming messages and frames above this are refused (Qt's default is about 2 GiB).
    static constexpr quint64 kMaxIncomingBytes = 1u << 20;

    struct Events {
        std::function<void(std::uint64_t generation)> opened;
        // False: the frame could not be read; the worker abandons the client.
        std::function<bool(const QByteArray& frame)> binary;
        // The client is already abandoned when these three are called.
        std::function<void(const QString& why)> malformed;
        // `tlsRefused`: the server's certificate (or the TLS handshake) was refused.
        std::function<void(const QString& why, bool tlsRefused)> error;
        std::function<void()> closed;
    };

    explicit SocketWorker(Events events);
    ~SocketWorker() override;

    // Replaces any previous client with a new one and asks it to open.
    void open(const QUrl& url, std::uint64_t generation, const QSslConfiguration& tls);
    // False when no open client took the frame: it is lost, and no reply will come for it.
    bool send(const QByteArray& frame);
    // A close handshake; the client is cut off first, so the close reports nothing.
    void close();
    // Cuts the client off and aborts its connection.
    void abandon();
    // The process is quitting: a close handshake is started and its frame written out now,
    // since the thread stops right after.
    void closeForQuit();

private:
    void onDisconnected();
    void cutOff();

    Events m_events;
    std::unique_ptr<QWebSocket> m_client;
    std::unique_ptr<QWebSocket> m_abandoned;
    bool m_tlsRefused = false;
};

} // namespace net
