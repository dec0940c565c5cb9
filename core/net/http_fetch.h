#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace net {

// The process's one network access manager, owned by the application object so it goes
// before Qt does. Main thread only.
QNetworkAccessManager* networkAccess();

// One HTTP GET of a small file, polled from a timed routine on the main thread. Only http and
// https addresses are fetched; redirects never go to a less safe scheme; the transfer gives up
// after 30 s without progress; a body larger than the cap (declared or received) is refused.
// Destroying the fetch aborts the transfer.
class HttpFetch {
public:
    static constexpr int kTransferTimeoutMs = 30000;

    HttpFetch(const QUrl& address, qint64 maxBytes);
    ~HttpFetch();
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    static bool isWebAddress(const QUrl& address);

    bool finished() const { return m_finished; }
    // True once finished with a complete body and no error.
    bool succeeded() const { return m_finished && m_error.isEmpty(); }
    const QByteArray& body() const { return m_body; }
    const QString& errorText() const { return m_error; }

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void fail(const QString& why);

    QPointer<QNetworkReply> m_reply;
    QMetaObject::Connection m_metaConnection;
    QMetaObject::Connection m_readConnection;
    QMetaObject::Connection m_finishConnection;
    qint64 m_maxBytes;
    QByteArray m_body;
    QString m_error;
    bool m_finished = false;
};

} // namespace net
