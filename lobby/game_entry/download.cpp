/*
 * Streams one HTTP body into a QSaveFile and settles the transfer once, as a success or with an
 * error text. The constructor checks its input, opens the file and starts the request; the reply's
 * signals then drive the size check, the chunk writes and the final commit. Once the request runs,
 * errors go through fail(), which discards the temporary file and detaches the reply. A shared map
 * from target path to running download keeps two transfers from writing the same target.
 */
#include "lobby/game_entry/download.h"

#include "core/net/http_fetch.h"
#include "lobby/lobby_log.h"

#include <QDebug>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <algorithm>

namespace lobby {

namespace {
// The running download of each target file.
QHash<QString, BundleDownload*>& running()
{
    static QHash<QString, BundleDownload*> downloads;
    return downloads;
}

bool isWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}
} // namespace

BundleDownload::BundleDownload(const QUrl& address, const QString& targetPath) : m_target(targetPath)
{
    // Runs before the checks below, so even a refused address ends the transfer already writing
    // this target. fail() also takes the earlier one out of the map, which frees the key for the
    // insert.
    if (BundleDownload* earlier = running().value(m_target))
        earlier->fail(QStringLiteral("replaced by a newer transfer"));
    if (!isWebAddress(address)) {
        m_error = QStringLiteral("not a web address");
        m_finished = true;
        return;
    }
    if (m_target.isEmpty()) {
        m_error = QStringLiteral("no target file");
        m_finished = true;
        return;
    }
    m_file = std::make_unique<QSaveFile>(m_target);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = m_file->errorString();
        m_finished = true;
        return;
    }
    running().insert(m_target, this);
    QNetworkRequest request(address);
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = net::networkAccess()->get(request);
    m_meta = QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_reply, [this] { onMetaData(); });
    m_read = QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] { onReadyRead(); });
    m_finish = QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] { onFinished(); });
}

BundleDownload::~BundleDownload()
{
    if (!m_finished)
        fail(QStringLiteral("abandoned"));
    disconnectReply();
    if (running().value(m_target) == this)
        running().remove(m_target);
}

double BundleDownload::progress(qint64 fallbackSize) const
{
    // A declared length of 0 counts as unknown here. With 300 bytes received, a fallback of 1200
    // gives 0.25; a fallback of 200 would give 1.5 and is clamped to 1.
    const qint64 size = m_total > 0 ? m_total : fallbackSize;
    if (size <= 0)
        return 0;
    return std::clamp(double(m_received) / double(size), 0.0, 1.0);
}

void BundleDownload::onMetaData()
{
    bool known = false;
    const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (!known || declared < 0)
        return;
    if (declared > kMaxBytes)
        fail(QStringLiteral("declared size %1 is over the limit").arg(declared));
    else
        m_total = declared;
}

void BundleDownload::onReadyRead()
{
    if (m_finished || !m_reply)
        return;
    const QByteArray chunk = m_reply->readAll();
    m_received += chunk.size();
    // Without a declared length m_total is -1 and only the 1 GiB cap applies. The check precedes
    // the write, so a surplus chunk never reaches the file.
    if (m_received > kMaxBytes || (m_total >= 0 && m_received > m_total)) {
        fail(QStringLiteral("more bytes than announced"));
        return;
    }
    if (m_file->write(chunk) != chunk.size())
        fail(m_file->errorString());
}

void BundleDownload::onFinished()
{
    if (m_finished)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(m_reply->errorString());
        return;
    }
    // Takes in bytes still buffered in the reply; this can itself fail the download, hence the
    // second look at m_finished.
    onReadyRead();
    if (m_finished)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means the reply carried no HTTP status and is let through; 204 passes, 304 fails.
    if (status != 0 && (status < 200 || status >= 300)) {
        fail(QStringLiteral("HTTP status %1").arg(status));
        return;
    }
    if (m_total >= 0 && m_received != m_total) {
        fail(QStringLiteral("%1 of %2 bytes").arg(m_received).arg(m_total));
        return;
    }
    // Replaces the target in one step.
    if (!m_file->commit()) {
        fail(m_file->errorString());
        return;
    }
    m_finished = true;
    disconnectReply();
    running().remove(m_target);
}

void BundleDownload::fail(const QString& why)
{
    if (m_finished)
        return;
    m_finished = true;
    m_error = why;
    qCWarning(lcLobby).noquote() << "lobby: bundle download failed:" << why;
    if (m_file)
        m_file->cancelWriting();
    if (m_file && m_file->isOpen())
        m_file->commit(); // after cancelWriting this only drops the temporary file
    disconnectReply();
    if (running().value(m_target) == this)
        running().remove(m_target);
}

// The signals are cut and m_reply is cleared before abort(), because abort() emits finished() at
// once and would otherwise re-enter onFinished(). Deletion is deferred, since this may run inside
// one of the reply's own signals.
void BundleDownload::disconnectReply()
{
    QObject::disconnect(m_meta);
    QObject::disconnect(m_read);
    QObject::disconnect(m_finish);
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply.clear();
        reply->abort();
        reply->deleteLater();
    }
}

} // namespace lobby
