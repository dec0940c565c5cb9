#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QUrl>

namespace entry::test {

// A tiny HTTP server on a loopback address (127.0.0.1 unless told) that serves the web view's
// test pages by path and records every request it gets with its Cookie header. Lives on the
// test's thread: the test must process events while a page loads.
class PageServer {
public:
    struct Request {
        QString path;
        QByteArray cookie;
    };

    explicit PageServer(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));

    // An HTML page; "PORT" in it is replaced by the server's port.
    void page(const QString& path, const QByteArray& html);
    QUrl url(const QString& path) const;
    const QList<Request>& requests() const { return m_requests; }
    // The paths asked for, without the browser's own icon requests.
    QStringList paths() const;

private:
    void onConnection();
    void answer(class QTcpSocket* socket, const QByteArray& request);

    QTcpServer m_server;
    QHash<QString, QByteArray> m_pages;
    QList<Request> m_requests;
};

} // namespace entry::test
