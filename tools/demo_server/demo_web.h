#pragma once

// The demo's web side: a small HTTP server on 127.0.0.1 that answers GET (and HEAD) requests
// with the pages of web_pages.h, 404 for any other path, and closes each connection after its
// answer. It lives on the thread that makes it, whose event loop must run.

#include <QByteArrayList>
#include <QString>
#include <QTcpServer>
#include <QUrl>

namespace demo {

class DemoWeb
{
public:
    // A request head larger than this is refused.
    static constexpr qsizetype kMaxRequestBytes = 8 * 1024;
    // A connection that sends no whole request by then is closed.
    static constexpr int kRequestTimeoutMs = 10000;

    DemoWeb() = default;
    DemoWeb(const DemoWeb&) = delete;
    DemoWeb& operator=(const DemoWeb&) = delete;

    // Listens on `port` (0: any free one); false with errorString() set when it cannot.
    bool start(quint16 port);
    QString errorString() const { return m_server.errorString(); }
    // "http://127.0.0.1:PORT".
    QUrl root() const;
    // The paths asked for so far, in order.
    const QByteArrayList& requestedPaths() const { return m_paths; }

private:
    void onConnection();
    void answer(class QTcpSocket* socket, const QByteArray& head);

    QTcpServer m_server;
    QByteArrayList m_paths;
};

} // namespace demo
