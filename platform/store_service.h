#pragma once

#include "platform/store_listener.h"
#include "platform/store_product.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

// The device's in-app store: chip packages are consumable products bought through it.
// Main thread only.
class StoreService {
public:
    virtual ~StoreService() = default;

    // Configures these identifiers as consumable products and starts the store; the
    // listener then hears that it is ready or why it is not, and of every paid purchase.
    virtual void initialize(const QStringList& consumableIds, StoreListener* listener) = 0;
    // The listener is going away; nothing is reported to it any more.
    virtual void detach(StoreListener* listener) = 0;
    // The product by identifier, when the store lists it.
    virtual std::optional<StoreProduct> product(const QString& id) const = 0;
    // Starts buying a listed product; false when nothing was started.
    virtual bool purchase(const QString& id) = 0;
    // Closes an open purchase (it is not offered again).
    virtual void confirmPendingPurchase(const QString& storeHandle) = 0;
    // Earlier purchases are offered again through the listener (where the store keeps
    // them); `done` gets whether the store took the request.
    virtual void restoreTransactions(std::function<void(bool)> done) = 0;
};

} // namespace platform
