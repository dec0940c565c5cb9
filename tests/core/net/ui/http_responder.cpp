/*
 * Serves canned HTTP replies to tests over loopback sockets. A test registers replies by path,
 * gives the client an address built from the listening port, and runs the event loop. Each
 * connection collects bytes until the blank line that ends the request headers, gets one answer
 * and is closed. The request method isn't checked, and an unregistered path gets a 404.
 */
#include "tests/core/net/ui/http_responder.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <memory>

namespace net::uitest {

HttpResponder::HttpResponder()
{
    // No port is given, so the system picks a free one; url() reads it back.
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { onConnection(); });
}

HttpResponder::~HttpResponder()
{
    m_server.close();
}

void HttpResponder::route(const QString& path, Reply reply)
{
    m_routes.insert(path, std::move(reply));
}

QString HttpResponder::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

void HttpResponder::onConnection()
{
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Shared with the lambda below, so the bytes last as long as the socket's connection does.
        auto seen = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, seen] {
            // Taken before the new bytes are added, so only the read that completes the headers
            // triggers the answer; later data can't cause a second one.
            const bool complete = seen->contains("\r\n\r\n");
            *seen += socket->readAll();
            if (!complete && seen->contains("\r\n\r\n"))
                answer(socket, *seen);
        });
    }
}

void HttpResponder::answer(QTcpSocket* socket, const QByteArray& request)
{
    ++m_requests;
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = words.size() >= 2 ? QString::fromLatin1(words[1]) : QString();
    const auto it = m_routes.constFind(path);
    Reply reply = it != m_routes.cend() ? *it : Reply{404, "not here", {}, -1};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status < 300 ? " OK" : " Other") + "\r\n";
    // A declared length may differ from the body, which lets a test imitate a download cut short;
    // -2 matches neither branch and sends no length.
    if (reply.declaredLength == -1)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    else if (reply.declaredLength >= 0)
        head += "Content-Length: " + QByteArray::number(reply.declaredLength) + "\r\n";
    for (const QByteArray& header : reply.headers)
        head += header + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    socket->write(reply.body);
    // Qt closes the socket only after the pending bytes are written, so the reply isn't cut off.
    socket->disconnectFromHost();
}

} // namespace net::uitest
