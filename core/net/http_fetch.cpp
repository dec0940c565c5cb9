/*
 * Downloads one body into memory under a size cap. The constructor starts the request, the reply's
 * signals append data and check the cap, and the first failure is recorded and aborts the
 * transfer. A transfer that was started ends in onFinished, which settles the result that the
 * poller then sees. A failed fetch keeps its error text and no partial body.
 */
#include "core/net/http_fetch.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace net {

QNetworkAccessManager* networkAccess()
{
    // The pointer clears itself when the application object deletes the manager, so a later call
    // never returns a dangling one.
    static QPointer<QNetworkAccessManager> shared;
    if (!shared)
        shared = new QNetworkAccessManager(QCoreApplication::instance());
    return shared;
}

bool HttpFetch::isWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

HttpFetch::HttpFetch(const QUrl& address, qint64 maxBytes) : m_maxBytes(maxBytes)
{
    if (!isWebAddress(address)) {
        // A refused address finishes at once with no reply object, so the poller needs no separate
        // case for it.
        m_error = QStringLiteral("not a web address");
        m_finished = true;
        return;
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = networkAccess()->get(request);
    m_metaConnection = QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_reply, [this] { onMetaData(); });
    m_readConnection = QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] { onReadyRead(); });
    m_finishConnection = QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] { onFinished(); });
}

HttpFetch::~HttpFetch()
{
    // Disconnected first, because abort() emits finished synchronously and the slots would run on
    // an object being destroyed.
    QObject::disconnect(m_metaConnection);
    QObject::disconnect(m_readConnection);
    QObject::disconnect(m_finishConnection);
    if (m_reply) {
        // A finished reply is only waiting to be deleted; aborting it again makes Qt complain.
        if (!m_reply->isFinished())
            m_reply->abort();
        m_reply->deleteLater();
    }
}

void HttpFetch::onMetaData()
{
    bool known = false;
    const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && declared > m_maxBytes)
        fail(QStringLiteral("declared size %1 is over the limit").arg(declared));
}

void HttpFetch::onReadyRead()
{
    if (!m_error.isEmpty())
        return;
    const qint64 room = m_maxBytes - m_body.size();
    // One byte beyond the room is enough to detect an overrun without buffering the excess: with a
    // cap of 100 and 90 held, at most 11 are read, and 101 fails.
    m_body += m_reply->read(room + 1);
    if (m_body.size() > m_maxBytes)
        fail(QStringLiteral("more than %1 bytes").arg(m_maxBytes));
}

void HttpFetch::onFinished()
{
    if (m_finished)
        return;
    // An error set by fail() is kept in place of the abort's own text. A clean finish reads once
    // more, so bytes still buffered are included and checked against the cap.
    if (m_error.isEmpty()) {
        if (m_reply->error() != QNetworkReply::NoError)
            m_error = m_reply->errorString();
        else
            onReadyRead();
    }
    if (!m_error.isEmpty())
        m_body.clear();
    m_finished = true;
    m_reply->deleteLater();
}

void HttpFetch::fail(const QString& why)
{
    if (!m_error.isEmpty())
        return;
    m_error = why;
    m_body.clear();
    // abort() finishes the reply at once; onFinished keeps this reason.
    m_reply->abort();
}

} // namespace net
