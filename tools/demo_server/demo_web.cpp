/*
 * Serves fixed pages over HTTP, one request per connection. Each accepted socket gets its own
 * buffer and deadline; bytes collect until the blank line that ends the head, then the request is
 * answered and the socket closed. Everything runs in signal handlers on one thread, so the list of
 * paths needs no lock.
 */
#include "tools/demo_server/demo_web.h"

#include "tools/demo_server/web_pages.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace demo {

namespace {

// Content-Length counts the body even when `withBody` is false, so a HEAD reply announces the same
// length as the GET.
QByteArray response(int status, const char* reason, const QByteArray& type, const QByteArray& body, bool withBody)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    if (!type.isEmpty())
        out += "Content-Type: " + type + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    if (withBody)
        out += body;
    return out;
}

} // namespace

bool DemoWeb::start(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { onConnection(); });
    return true;
}

QUrl DemoWeb::root() const
{
    // Asks the socket for its port, so after start(0) the address holds the port really bound.
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void DemoWeb::onConnection()
{
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The socket is the timer's context, so the timer cannot fire on a deleted socket. The
        // time runs from the accept and arriving bytes do not extend it.
        QTimer::singleShot(kRequestTimeoutMs, socket, [socket] { socket->abort(); });
        // Shared because the buffer must outlive this function and keep its bytes between
        // readyRead signals.
        auto seen = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, seen] {
            if (seen->contains("\r\n\r\n"))
                return; // answered already; whatever follows is not read
            *seen += socket->read(kMaxRequestBytes + 1 - seen->size());
            if (seen->contains("\r\n\r\n"))
                answer(socket, *seen);
            else if (seen->size() > kMaxRequestBytes) {
                socket->write(response(431, "Request Header Fields Too Large", {}, {}, false));
                socket->disconnectFromHost();
            }
        });
    }
}

void DemoWeb::answer(QTcpSocket* socket, const QByteArray& head)
{
    // "GET /path?query HTTP/1.1": the method, then the target up to its query.
    const QByteArrayList words = head.left(head.indexOf("\r\n")).split(' ');
    // value() yields an empty array for a missing word, so a malformed first line ends in 405 or
    // 404 and not in an out-of-range access.
    const QByteArray method = words.value(0);
    const QByteArray target = words.value(1);
    const qsizetype query = target.indexOf('?');
    const QByteArray path = query < 0 ? target : target.left(query);
    if (method != "GET" && method != "HEAD") {
        socket->write(response(405, "Method Not Allowed", {}, {}, false));
    } else {
        // Recorded before the lookup, so paths that end in 404 are listed too, but refused methods
        // are not.
        m_paths.append(path);
        const bool withBody = method == "GET";
        if (const std::optional<WebPage> page = webPage(path))
            socket->write(response(200, "OK", page->contentType, page->body, withBody));
        else
            socket->write(response(404, "Not Found", "text/plain; charset=utf-8", "Không có trang này.", withBody));
    }
    // Closes only after the written reply has gone out, which abort() would not wait for.
    socket->disconnectFromHost();
}

} // namespace demo
