#pragma once

#include <QString>

namespace platform {

// A purchase the store reports as paid. It stays open in the store (and is offered again
// when the store next starts) until it is confirmed by its store handle.
struct StorePurchase {
    QString productId;
    // The store's own handle of the open transaction, for confirming it.
    QString storeHandle;
    // The store's receipt, a JSON text; never trusted as it comes.
    QString receipt;
};

} // namespace platform
