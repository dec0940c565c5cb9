#pragma once

#include "platform/store_service.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <optional>

namespace platform {

// A store for tests and the demo: every configured product can be bought, and a purchase
// completes at once with a receipt laid out as a phone store writes it (a JSON text whose
// "Payload" is a JSON text whose "json" is a JSON text with the package name, product and
// purchase token). Open purchases are offered again each time the store starts.
class TestStore : public StoreService {
public:
    explicit TestStore(QString packageName = QStringLiteral("com.gameportal.client"));

    // The receipt text of a purchase, as this store writes it.
    static QString receiptText(const QString& transactionId, const QString& packageName, const QString& productId,
                               const QString& purchaseToken);

    // --- what the test sets up ---
    // The next start fails for this reason.
    void failNextSetup(StoreSetupFailure failure) { m_failNext = failure; }
    // A listed product the store cannot sell now.
    void setSellable(const QString& id, bool sellable);
    // The next purchase completes with this receipt text as it is.
    void setNextReceipt(const QString& receipt) { m_nextReceipt = receipt; }
    // Purchases stay unreported until deliverHeld(), to play two that complete together.
    void setHoldPurchases(bool hold) { m_hold = hold; }
    void deliverHeld();

    // --- what happened ---
    const QStringList& configured() const { return m_configured; }
    int starts() const { return m_starts; }
    QStringList pendingHandles() const;
    const QStringList& confirmed() const { return m_confirmed; }
    const QStringList& purchasesStarted() const { return m_started; }
    int restoreRequests() const { return m_restores; }

    // --- StoreService ---
    void initialize(const QStringList& consumableIds, StoreListener* listener) override;
    void detach(StoreListener* listener) override;
    std::optional<StoreProduct> product(const QString& id) const override;
    bool purchase(const QString& id) override;
    void confirmPendingPurchase(const QString& storeHandle) override;
    void restoreTransactions(std::function<void(bool)> done) override;

private:
    void deliver(const StorePurchase& purchase);

    QString m_packageName;
    StoreListener* m_listener = nullptr;
    QStringList m_configured;
    QSet<QString> m_unsellable;
    std::optional<StoreSetupFailure> m_failNext;
    std::optional<QString> m_nextReceipt;
    bool m_hold = false;
    QList<StorePurchase> m_held;
    // Open purchases by handle, in the order they were paid.
    QList<StorePurchase> m_pending;
    QStringList m_confirmed;
    QStringList m_started;
    int m_starts = 0;
    int m_restores = 0;
    int m_serial = 0;
};

} // namespace platform
