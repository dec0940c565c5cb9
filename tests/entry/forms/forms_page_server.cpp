#include "tests/entry/forms/forms_page_server.h"

#include <QHostAddress>
#include <QStringList>
#include <QTcpSocket>
#include <memory>

namespace entry::test {

PageServer::PageServer(const QHostAddress& address)
{
    m_server.listen(address);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { onConnection(); });
}

void PageServer::page(const QString& path, const QByteArray& html)
{
    QByteArray body = html;
    m_pages.insert(path, body.replace("PORT", QByteArray::number(m_server.serverPort())));
}

QUrl PageServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://%1:%2%3").arg(m_server.serverAddress().toString()).arg(m_server.serverPort()).arg(path));
}

QStringList PageServer::paths() const
{
    QStringList out;
    for (const Request& r : m_requests)
        if (r.path != u"/favicon.ico")
            out.append(r.path);
    return out;
}

void PageServer::onConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto seen = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, seen] {
            const bool complete = seen->contains("\r\n\r\n");
            *seen += socket->readAll();
            if (!complete && seen->contains("\r\n\r\n"))
                answer(socket, *seen);
        });
    }
}

void PageServer::answer(QTcpSocket* socket, const QByteArray& request)
{
    const QList<QByteArray> lines = request.left(request.indexOf("\r\n\r\n")).split('\n');
    const QList<QByteArray> words = lines.value(0).split(' ');
    Request seen{words.size() >= 2 ? QString::fromLatin1(words[1]) : QString(), {}};
    for (const QByteArray& line : lines)
        if (line.toLower().startsWith("cookie:"))
            seen.cookie = line.mid(7).trimmed();
    m_requests.append(seen);

    const auto it = m_pages.constFind(seen.path);
    const bool found = it != m_pages.cend();
    const QByteArray body = found ? *it : QByteArray("not here");
    QByteArray head = found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
    head += "Content-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\nConnection: close\r\n\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();
}

} // namespace entry::test
