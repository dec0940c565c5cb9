#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>

namespace net::uitest {

// A tiny HTTP/1.1 server on 127.0.0.1 for downloads in tests. It answers each GET by its
// path from a table of canned replies and closes the connection after each reply. Lives on
// the thread that creates it, so the test must process events while a client waits.
class HttpResponder {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        // Extra header lines, each "Name: value".
        QList<QByteArray> headers;
        // Content-Length to declare: -1 declares the body's size, -2 declares none.
        qint64 declaredLength = -1;
    };

    HttpResponder();
    ~HttpResponder();

    void route(const QString& path, Reply reply);
    // "http://127.0.0.1:<port>" + path.
    QString url(const QString& path) const;
    int requestCount() const { return m_requests; }

private:
    void onConnection();
    void answer(class QTcpSocket* socket, const QByteArray& request);

    QTcpServer m_server;
    QHash<QString, Reply> m_routes;
    int m_requests = 0;
};

} // namespace net::uitest
