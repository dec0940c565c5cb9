#pragma once

#include "platform/store_service.h"

namespace platform {

// The desktop has no in-app store: starting reports it unavailable, nothing is listed and
// nothing can be bought.
class DesktopStore : public StoreService {
public:
    void initialize(const QStringList& consumableIds, StoreListener* listener) override;
    void detach(StoreListener*) override {}
    std::optional<StoreProduct> product(const QString&) const override { return std::nullopt; }
    bool purchase(const QString& id) override;
    void confirmPendingPurchase(const QString&) override {}
    void restoreTransactions(std::function<void(bool)> done) override;
};

} // namespace platform
