#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

namespace testsupport {

// A tiny HTTP/1.1 server on a loopback address (127.0.0.1 unless told) for downloads and web
// pages in tests. It answers each request by its path from a table of canned replies (404
// for any other path), records what it was asked, and closes the connection after each
// reply. Lives on the thread that creates it, so the test must process events while a
// client waits.
class HttpResponder {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        // Extra header lines, each "Name: value".
        QList<QByteArray> headers;
        // Content-Length to declare: -1 declares the body's size, -2 declares none; a larger
        // one than the body makes a cut transfer.
        qint64 declaredLength = -1;
        // Answers nothing and keeps the connection open.
        bool hold = false;
    };
    struct Request {
        QString path;
        QByteArray cookie;
    };

    explicit HttpResponder(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));
    ~HttpResponder();
    HttpResponder(const HttpResponder&) = delete;
    HttpResponder& operator=(const HttpResponder&) = delete;

    void route(const QString& path, Reply reply);
    // An HTML page; "PORT" in it is replaced by the server's port.
    void page(const QString& path, const QByteArray& html);
    // "http://<address>:<port>" + path.
    QUrl url(const QString& path) const;

    const QList<Request>& requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }
    // The paths asked for, without the browser's own icon requests.
    QStringList paths() const;

private:
    void onConnection();
    void answer(class QTcpSocket* socket, const QByteArray& request);

    QTcpServer m_server;
    QHash<QString, Reply> m_routes;
    QList<Request> m_requests;
};

} // namespace testsupport
