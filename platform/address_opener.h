#pragma once

#include <QUrl>

namespace platform {

// Hands an address to whatever the device opens it with (browser, store, text messages).
// Which schemes are allowed is the caller's decision; this layer only refuses
// addresses that cannot be opened at all.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    // True when the address was handed over.
    virtual bool open(const QUrl& address) = 0;

    // False for an empty or malformed address, or one without a scheme.
    static bool isOpenable(const QUrl& address);
};

} // namespace platform
