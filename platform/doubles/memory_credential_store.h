#pragma once

#include "platform/credential_store.h"

#include <QHash>
#include <QObject>

namespace platform {

// For tests: keeps secrets in memory and answers through the event loop like the real storage.
class MemoryCredentialStore : public CredentialStore {
public:
    void read(const QString& key, ReadCallback done) override;
    void write(const QString& key, const QString& secret, DoneCallback done) override;
    void remove(const QString& key, DoneCallback done) override;
    void checkAvailable(DoneCallback done) override;

    // False plays a device without a reachable storage: nothing is kept, reads give nothing.
    void setAvailable(bool available) { m_available = available; }

    // Direct look at the contents, answered at once.
    bool contains(const QString& key) const { return m_secrets.contains(key); }
    std::optional<QString> peek(const QString& key) const;
    qsizetype size() const { return m_secrets.size(); }

private:
    void later(std::function<void()> step);

    QHash<QString, QString> m_secrets;
    bool m_available = true;
    QObject m_context; // pending answers die with the store
};

} // namespace platform
