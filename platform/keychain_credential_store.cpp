/*
 * Runs each credential request as one asynchronous QtKeychain job. A method creates the job,
 * connects a handler to its finished signal and only then starts it, so the handler is in place
 * before an answer can come. The handler turns the job's error into the callback's value. Callers
 * get a yes or no, or an optional secret; the storage's error text goes only to the log.
 */
#include "platform/keychain_credential_store.h"

#include "platform/platform_log.h"

#include <QDebug>
#include <qt6keychain/keychain.h>

namespace platform {

namespace {

// Never logs the secret: only the key, the operation and the storage's own error text.
void warnFailure(const char* operation, const QKeychain::Job& job)
{
    qCWarning(lcPlatform).nospace().noquote() << "Credential storage: could not " << operation << " \"" << job.key()
                         << "\" (" << job.errorString() << "); the protected storage is unavailable";
}

template <typename JobType>
JobType* makeJob(const QString& service, const QString& key)
{
    // Parentless and self-deleting: a job must outlive the asynchronous call it waits on.
    auto* job = new JobType(service);
    // The job is deleted after it has reported finished, so a handler may use its pointer but must
    // not keep it.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString serviceName)
    : m_serviceName(std::move(serviceName))
{
}

void KeychainCredentialStore::read(const QString& key, ReadCallback done)
{
    // The service name is read at each call, so setServiceName affects later jobs only.
    auto* job = makeJob<QKeychain::ReadPasswordJob>(m_serviceName, key);
    QObject::connect(job, &QKeychain::Job::finished, &m_context, [job, done = std::move(done)] {
        std::optional<QString> secret;
        // A missing entry and a failure both give an empty optional; only the failure is logged.
        if (job->error() == QKeychain::NoError)
            secret = job->textData();
        else if (job->error() != QKeychain::EntryNotFound)
            warnFailure("read", *job);
        if (done)
            done(secret);
    });
    job->start();
}

void KeychainCredentialStore::write(const QString& key, const QString& secret, DoneCallback done)
{
    auto* job = makeJob<QKeychain::WritePasswordJob>(m_serviceName, key);
    job->setTextData(secret);
    // Qt drops this connection when m_context is destroyed, but the job already started is not
    // cancelled here, so the secret may be written without done being called.
    QObject::connect(job, &QKeychain::Job::finished, &m_context, [job, done = std::move(done)] {
        const bool ok = job->error() == QKeychain::NoError;
        if (!ok)
            warnFailure("keep", *job);
        if (done)
            done(ok);
    });
    job->start();
}

void KeychainCredentialStore::remove(const QString& key, DoneCallback done)
{
    auto* job = makeJob<QKeychain::DeletePasswordJob>(m_serviceName, key);
    QObject::connect(job, &QKeychain::Job::finished, &m_context, [job, done = std::move(done)] {
        // An absent entry already meets the aim of a removal, so it counts as success.
        const bool ok = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
        if (!ok)
            warnFailure("remove", *job);
        if (done)
            done(ok);
    });
    job->start();
}

void KeychainCredentialStore::checkAvailable(DoneCallback done)
{
    auto* job = makeJob<QKeychain::ReadPasswordJob>(m_serviceName, QStringLiteral("availability-check"));
    QObject::connect(job, &QKeychain::Job::finished, &m_context, [job, done = std::move(done)] {
        const bool ok = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
        if (!ok)
            qCInfo(lcPlatform).nospace().noquote() << "Credential storage: none available (" << job->errorString() << ")";
        if (done)
            done(ok);
    });
    job->start();
}

} // namespace platform
