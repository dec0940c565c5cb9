/*
 * Buffers what each connection sends until the blank line that ends the headers, then records the
 * request and writes the canned reply for its path. It all runs in Qt signal handlers, so nothing
 * is answered unless the owning thread processes events. Routes are looked up when a request is
 * answered, so they can be added or replaced while the server is listening.
 */
#include "tests/support/http_responder.h"

#include <QTcpSocket>

#include <memory>

namespace testsupport {

HttpResponder::HttpResponder(const QHostAddress& address)
{
    // No port is given, so the system picks a free one, which url() and page() read back.
    m_server.listen(address);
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

void HttpResponder::page(const QString& path, const QByteArray& html)
{
    QByteArray body = html;
    // Replaces every "PORT" in the page, even inside a longer word. The port is filled in now, not
    // when the page is served.
    body.replace("PORT", QByteArray::number(m_server.serverPort()));
    route(path, Reply{200, body, {"Content-Type: text/html; charset=utf-8"}, -1, false});
}

QUrl HttpResponder::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://%1:%2%3")
                    .arg(m_server.serverAddress().toString())
                    .arg(m_server.serverPort())
                    .arg(path));
}

QStringList HttpResponder::paths() const
{
    QStringList out;
    for (const Request& r : m_requests)
        if (r.path != u"/favicon.ico")
            out.append(r.path);
    return out;
}

void HttpResponder::onConnection()
{
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto seen = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, seen] {
            // Answers only on the read that completes the headers, so later bytes cause no second
            // reply. The whole buffer is searched, which finds an end mark split between two
            // reads.
            const bool complete = seen->contains("\r\n\r\n");
            *seen += socket->readAll();
            if (!complete && seen->contains("\r\n\r\n"))
                answer(socket, *seen);
        });
    }
}

void HttpResponder::answer(QTcpSocket* socket, const QByteArray& request)
{
    const QList<QByteArray> lines = request.left(request.indexOf("\r\n\r\n")).split('\n');
    // "GET /a?x=1 HTTP/1.1" gives the path "/a?x=1": the query stays in it and must be part of the
    // route.
    const QList<QByteArray> words = lines.value(0).split(' ');
    Request seen{words.size() >= 2 ? QString::fromLatin1(words[1]) : QString(), {}};
    // Header names match in any letter case. Trimming also drops the "\r" that splitting at "\n"
    // leaves behind.
    for (const QByteArray& line : lines)
        if (line.toLower().startsWith("cookie:"))
            seen.cookie = line.mid(7).trimmed();
    // Recorded before the reply is chosen, so unknown paths and held requests are counted too.
    m_requests.append(seen);

    const auto it = m_routes.constFind(seen.path);
    const Reply reply = it != m_routes.cend() ? *it : Reply{404, "not here", {}, -1, false};
    if (reply.hold)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status)
                      + (reply.status < 300 ? " OK" : reply.status == 404 ? " Not Found" : " Other") + "\r\n";
    // A declared length of -2 passes both branches and leaves the header out.
    if (reply.declaredLength == -1)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    else if (reply.declaredLength >= 0)
        head += "Content-Length: " + QByteArray::number(reply.declaredLength) + "\r\n";
    for (const QByteArray& header : reply.headers)
        head += header + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + reply.body);
    // Closes only after the pending bytes are written, so the reply is not cut short here.
    socket->disconnectFromHost();
}

} // namespace testsupport
