/*
 * Simulates a store whose purchases stay open until they are confirmed. A purchase is added to
 * m_pending and, unless held, goes through deliver to the listener; the answer Complete confirms
 * it at once, while another answer leaves it open. Both initialize and restoreTransactions offer
 * open purchases again. Products are known only once initialize has supplied their ids. Listener
 * calls run inside the calling method, so a listener may call back into the store.
 */
#include "platform/doubles/test_store.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <utility>

namespace platform {

namespace {
QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
} // namespace

TestStore::TestStore(QString packageName) : m_packageName(std::move(packageName)) {}

QString TestStore::receiptText(const QString& transactionId, const QString& packageName, const QString& productId,
                               const QString& purchaseToken)
{
    // Each inner object becomes text before it is nested, so a reader parses three times: the
    // receipt, its Payload, then json.
    const QJsonObject purchaseData{{QStringLiteral("packageName"), packageName},
                                   {QStringLiteral("productId"), productId},
                                   {QStringLiteral("purchaseToken"), purchaseToken}};
    const QJsonObject payload{{QStringLiteral("json"), compact(purchaseData)},
                              {QStringLiteral("signature"), QStringLiteral("test-signature")}};
    return compact(QJsonObject{{QStringLiteral("Store"), QStringLiteral("GooglePlay")},
                               {QStringLiteral("TransactionID"), transactionId},
                               {QStringLiteral("Payload"), compact(payload)}});
}

void TestStore::setSellable(const QString& id, bool sellable)
{
    if (sellable)
        m_unsellable.remove(id);
    else
        m_unsellable.insert(id);
}

void TestStore::initialize(const QStringList& consumableIds, StoreListener* listener)
{
    ++m_starts;
    m_listener = listener;
    m_configured = consumableIds;
    if (!m_listener)
        return;
    // A start without a listener has returned above, so a planned failure waits for the next start
    // that has one.
    if (m_failNext) {
        const StoreSetupFailure failure = *m_failNext;
        m_failNext.reset();
        m_listener->onStoreSetupFailed(failure);
        return;
    }
    m_listener->onStoreReady();
    // A store offers every purchase it still holds open each time it starts.
    const QList<StorePurchase> open = m_pending;
    // Loops over a copy because deliver can confirm a purchase and so remove it from m_pending.
    for (const StorePurchase& p : open)
        deliver(p);
}

void TestStore::detach(StoreListener* listener)
{
    // A listener that has been replaced cannot detach its successor.
    if (m_listener == listener)
        m_listener = nullptr;
}

std::optional<StoreProduct> TestStore::product(const QString& id) const
{
    if (!m_configured.contains(id))
        return std::nullopt;
    return StoreProduct{id, !m_unsellable.contains(id), QStringLiteral("%1 (test)").arg(id)};
}

bool TestStore::purchase(const QString& id)
{
    const std::optional<StoreProduct> listed = product(id);
    if (!listed || !listed->availableToPurchase)
        return false;
    m_started.append(id);
    ++m_serial;
    StorePurchase paid;
    paid.productId = id;
    // The serial is padded to four digits: a first purchase of "gold" gets the handle GPA.0001 and
    // the token token-gold-1.
    paid.storeHandle = QStringLiteral("GPA.%1").arg(m_serial, 4, 10, QLatin1Char('0'));
    paid.receipt = m_nextReceipt ? *m_nextReceipt
                                 : receiptText(paid.storeHandle, m_packageName, id,
                                               QStringLiteral("token-%1-%2").arg(id).arg(m_serial));
    m_nextReceipt.reset();
    // Added before delivery, since confirmation looks the handle up in m_pending.
    m_pending.append(paid);
    if (m_hold)
        m_held.append(paid);
    else
        deliver(paid);
    return true;
}

void TestStore::deliverHeld()
{
    // Emptied before the loop, so purchases held while the listener runs wait for the next call.
    const QList<StorePurchase> held = std::exchange(m_held, {});
    for (const StorePurchase& p : held)
        deliver(p);
}

void TestStore::deliver(const StorePurchase& purchase)
{
    // Without a listener the purchase stays open for a later start or restore.
    if (!m_listener)
        return;
    if (m_listener->onPurchaseCompleted(purchase) == PurchaseProcessing::Complete)
        confirmPendingPurchase(purchase.storeHandle);
}

void TestStore::confirmPendingPurchase(const QString& storeHandle)
{
    // An unknown or already confirmed handle changes nothing.
    for (qsizetype i = 0; i < m_pending.size(); ++i)
        if (m_pending[i].storeHandle == storeHandle) {
            m_pending.removeAt(i);
            m_confirmed.append(storeHandle);
            return;
        }
}

QStringList TestStore::pendingHandles() const
{
    QStringList out;
    for (const StorePurchase& p : m_pending)
        out.append(p.storeHandle);
    return out;
}

void TestStore::restoreTransactions(std::function<void(bool)> done)
{
    ++m_restores;
    // The callback hears true before any purchase is delivered.
    if (done)
        done(true);
    const QList<StorePurchase> open = m_pending;
    for (const StorePurchase& p : open)
        deliver(p);
}

} // namespace platform
