#pragma once

#include "platform/store_purchase.h"

#include <QString>

namespace platform {

// Why the store could not start.
enum class StoreSetupFailure {
    // This device has no store to buy from (the desktop build).
    Unavailable,
    NoProductsAvailable,
    AppNotKnown,
};

inline QString storeSetupFailureName(StoreSetupFailure failure)
{
    switch (failure) {
    case StoreSetupFailure::Unavailable:
        return QStringLiteral("Unavailable");
    case StoreSetupFailure::NoProductsAvailable:
        return QStringLiteral("NoProductsAvailable");
    case StoreSetupFailure::AppNotKnown:
        return QStringLiteral("AppNotKnown");
    }
    return QStringLiteral("Unknown");
}

// What a paid purchase becomes once the listener has seen it.
enum class PurchaseProcessing {
    // Kept open until the listener confirms it (after the game server has credited it).
    Pending,
    Complete,
};

// Who hears from the store. Calls come on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void onStoreReady() = 0;
    virtual void onStoreSetupFailed(StoreSetupFailure failure) = 0;
    virtual PurchaseProcessing onPurchaseCompleted(const StorePurchase& purchase) = 0;
    // `reason` is the store's own name for the failure.
    virtual void onPurchaseFailed(const QString& productId, const QString& reason) = 0;
};

} // namespace platform
