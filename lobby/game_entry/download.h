#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkReply;
class QSaveFile;

namespace lobby {

// One content-bundle download straight into its target file. The bytes go to a temporary file
// next to the target, which replaces the target only once the whole body arrived: a partial or
// failed download never touches a good file. A second download of the same target aborts the
// first. Only http and https addresses are fetched; redirects never go to a less safe scheme.
// Destroying it aborts the transfer. Main thread only; poll it from a timed routine.
class BundleDownload {
public:
    static constexpr qint64 kMaxBytes = qint64(1) << 30;
    static constexpr int kTransferTimeoutMs = 30000;

    BundleDownload(const QUrl& address, const QString& targetPath);
    ~BundleDownload();
    BundleDownload(const BundleDownload&) = delete;
    BundleDownload& operator=(const BundleDownload&) = delete;

    bool finished() const { return m_finished; }
    bool succeeded() const { return m_finished && m_error.isEmpty(); }
    const QString& errorText() const { return m_error; }
    qint64 received() const { return m_received; }
    // The reply's declared length; -1 until known or when the server sends none.
    qint64 total() const { return m_total; }
    // received / the reply's length, or / `fallbackSize` while the length is unknown; 0 to 1.
    double progress(qint64 fallbackSize) const;

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void fail(const QString& why);
    void disconnectReply();

    QString m_target;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    QMetaObject::Connection m_meta, m_read, m_finish;
    qint64 m_received = 0;
    qint64 m_total = -1;
    QString m_error;
    bool m_finished = false;
};

} // namespace lobby
