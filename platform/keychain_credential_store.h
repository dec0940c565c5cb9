#pragma once

#include "platform/credential_store.h"

#include <QObject>

namespace platform {

// Secrets in the desktop's secret service (keyring). There is no plain-text fallback: where no
// secret service answers, the value is not kept, a warning is logged and the callback reports it.
class KeychainCredentialStore : public CredentialStore {
public:
    static constexpr const char* DefaultServiceName = "GamePortal";

    explicit KeychainCredentialStore(QString serviceName = QString::fromLatin1(DefaultServiceName));

    QString serviceName() const { return m_serviceName; }
    void setServiceName(const QString& name) { m_serviceName = name; }

    void read(const QString& key, ReadCallback done) override;
    void write(const QString& key, const QString& secret, DoneCallback done) override;
    void remove(const QString& key, DoneCallback done) override;
    // Asks the secret service for a key that is never written: an answer, found or not, means
    // the service is there.
    void checkAvailable(DoneCallback done) override;

private:
    QString m_serviceName;
    QObject m_context; // answers of jobs still running are dropped with the store
};

} // namespace platform
