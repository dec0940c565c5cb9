#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The device's protected storage for secrets such as the remembered password.
// Used from the thread that made it (the main thread). Every call returns at once; its callback
// runs later from that thread's event loop, never inside the call, in the order of the calls.
// Callbacks may be empty. A callback does not run when the store is destroyed first.
class CredentialStore {
public:
    // The secret, or nothing when none is kept under the key or the storage cannot be reached.
    using ReadCallback = std::function<void(std::optional<QString> secret)>;
    // True when the storage did what was asked (removing an absent key counts as done).
    using DoneCallback = std::function<void(bool ok)>;

    virtual ~CredentialStore() = default;

    virtual void read(const QString& key, ReadCallback done) = 0;
    virtual void write(const QString& key, const QString& secret, DoneCallback done) = 0;
    virtual void remove(const QString& key, DoneCallback done) = 0;
    // True when this device's storage can keep a secret at all; false where none answers,
    // so the player can be told a password will not be remembered.
    virtual void checkAvailable(DoneCallback done) = 0;
};

} // namespace platform
