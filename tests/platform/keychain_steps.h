#pragma once

#include "platform/credential_store.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::test {

// Runs one storage call to its answer (or gives up after a while, failing the test).
bool writeNow(CredentialStore& store, const QString& key, const QString& secret);
std::optional<QString> readNow(CredentialStore& store, const QString& key);
bool removeNow(CredentialStore& store, const QString& key);
bool availableNow(CredentialStore& store);

// Files under root (hidden ones too) that hold the secret in clear, as UTF-8 or UTF-16.
QStringList filesHolding(const QString& root, const QString& secret);

} // namespace platform::test
