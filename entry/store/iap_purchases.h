#pragma once

#include "engine/component.h"
#include "entry/store/iap_receipt.h"
#include "platform/store_listener.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

namespace protocol {
class InPacket;
}

namespace entry {

// Chip purchases through the device's store. The shell is the store's listener: it starts
// the store with the packages the recharge panel offers, starts purchases, and sends each
// paid receipt to the game server ("RECHARGE_BY_IAP_ANDROID"), which credits the chips. A
// purchase stays open in the store until the server has credited it, so one the server
// never saw is offered again. One receipt is with the server at a time: each reply
// confirms exactly the purchase it answers.
class IapPurchases : public engine::Component, public platform::StoreListener {
public:
    static IapPurchases* instance();

    // The store's product identifiers; the recharge panel fills it before starting the store.
    QStringList productIdBundle;

    void InitializePurchasing();
    void BuyChipIAP(const QString& productId);
    // Offers earlier purchases again, on the Apple platforms only.
    void RestorePurchases();

    bool storeReady() const { return m_ready; }
    // The device has no store at all (the desktop build).
    bool storeUnavailable() const { return m_unavailable; }
    int waitingReceipts() const { return int(m_waiting.size()); }
    bool receiptInFlight() const { return m_inFlight.has_value(); }

    // --- platform::StoreListener ---
    void onStoreReady() override;
    void onStoreSetupFailed(platform::StoreSetupFailure failure) override;
    platform::PurchaseProcessing onPurchaseCompleted(const platform::StorePurchase& purchase) override;
    void onPurchaseFailed(const QString& productId, const QString& reason) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    struct Receipt {
        QString storeHandle;
        IapReceipt fields;
    };

    bool isKnown(const QString& storeHandle) const;
    // Sends the oldest waiting receipt when none is with the server.
    void sendNext();
    void onReply(protocol::InPacket& reply);
    // The server has answered (or cannot); the purchase stays open unless it was credited.
    void finishInFlight();

    bool m_ready = false;
    bool m_unavailable = false;
    std::deque<Receipt> m_waiting;
    std::optional<Receipt> m_inFlight;
};

} // namespace entry
