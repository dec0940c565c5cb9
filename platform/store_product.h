#pragma once

#include <QString>

namespace platform {

// One product as the store lists it.
struct StoreProduct {
    QString id;
    // The store can sell it right now.
    bool availableToPurchase = false;
    // How the store names the product in messages (its title and price, say).
    QString description;
};

} // namespace platform
