/*
 * Takes a store purchase from the request to the credited chips. InitializePurchasing passes this
 * object to the store as its listener, and a completed purchase comes back through
 * onPurchaseCompleted, which queues its receipt in m_waiting. sendNext moves one receipt at a time
 * into m_inFlight and sends it, and onReply confirms it with the store and lets the next one go.
 * Both holders live in memory only, so a receipt lost from them depends on the store offering the
 * purchase again.
 */
#include "entry/store/iap_purchases.h"

#include "core/protocol/in_packet.h"
#include "core/net/log_hook.h"
#include "core/services/money_format.h"
#include "core/protocol/out_packet.h"
#include "core/protocol/protocol_error.h"
#include "core/net/server_connection.h"
#include "core/services/shell_dialogs.h"
#include "engine/single_live.h"
#include "entry/shell_log.h"
#include "platform/services.h"

#include <QDebug>

namespace entry {

namespace {

engine::SingleLive<IapPurchases, engine::Newcomer::LivesUnregistered> s_live;

const QString kNotReady = QStringLiteral("Thiết lập IAP đang được khởi tạo. Vui lòng thử lại sau một vài giây");
const QString kSetupFailed = QStringLiteral("Thiết lập IAP bị lỗi, vui lòng thử lại. Nguyên nhân: ");
// Said instead of "being set up, try again" where the device has no store to wait for.
const QString kNoStore = QStringLiteral("Phiên bản máy tính không có cửa hàng ứng dụng nên không mua Gold qua IAP "
                                        "được. Vui lòng chọn hình thức nạp Gold khác.");
const QString kProcessing = QStringLiteral("Hệ thống đang xử lý giao dịch của bạn...");
const QString kUnverified = QStringLiteral("Hệ thống không xác minh được giao dịch này từ Google. Vui lòng liên hệ NPH "
                                           "để được hỗ trợ");
const QString kRestoreNotReady = QStringLiteral("Đã có lỗi xảy ra với thiết lập IAP của bạn!");
const QString kRestoreUnsupported = QStringLiteral("Không hỗ trợ trên nền tảng này!");

const QString kRed = QStringLiteral("red");

} // namespace

IapPurchases* IapPurchases::instance()
{
    return s_live.get();
}

void IapPurchases::awake()
{
    s_live.claim(this);
}

void IapPurchases::onDestroy()
{
    platform::services().store().detach(this);
    s_live.release(this);
}

void IapPurchases::InitializePurchasing()
{
    // Only a successful setup blocks another start, so calling this again after a failure retries.
    // productIdBundle must be filled by now, as it is passed along here.
    if (m_ready)
        return;
    platform::services().store().initialize(productIdBundle, this);
}

void IapPurchases::BuyChipIAP(const QString& productId)
{
    if (Utils::LogOn())
        Utils::Log(QStringLiteral("Product ") + productId + QStringLiteral(" Lenght ") + QString::number(productIdBundle.size()),
                   kRed);
    // Checked before m_ready, which is also false on a device without a store; the other order
    // would tell the player to keep trying.
    if (m_unavailable) {
        Utils::ShowError(kNoStore);
        return;
    }
    if (!m_ready) {
        Utils::ShowError(kNotReady);
        return;
    }
    platform::StoreService& store = platform::services().store();
    const std::optional<platform::StoreProduct> product = store.product(productId);
    // A purchase that starts ends the method silently, and its outcome arrives through the
    // listener methods. An unknown product, an unavailable one and a refused start all fall
    // through to the message, which has no description if the product is unknown.
    if (product && product->availableToPurchase && store.purchase(productId))
        return;
    Utils::ShowError(QStringLiteral("Sản phẩm ") + (product ? product->description : QString()) +
                          QStringLiteral(" không khả dụng để mua lúc này. Vui lòng thử một sản phẩm khác"));
}

void IapPurchases::RestorePurchases()
{
    if (m_unavailable) {
        Utils::ShowError(kNoStore);
        return;
    }
    if (!m_ready) {
        Utils::ShowError(kRestoreNotReady);
        return;
    }
    const platform::PlatformKind kind = platform::services().deviceInfo().platformKind();
    if (kind != platform::PlatformKind::IPhone && kind != platform::PlatformKind::MacOS) {
        Utils::ShowError(kRestoreUnsupported);
        return;
    }
    // The callback only logs and captures nothing, so it does not depend on this object still
    // existing when it runs.
    platform::services().store().restoreTransactions([](bool result) {
        qCInfo(lcShell).noquote() << QStringLiteral("RestorePurchases continuing: ") + (result ? "True" : "False") +
                                 QStringLiteral(". If no further messages, no purchases available to restore.");
    });
}

void IapPurchases::onStoreReady()
{
    m_ready = true;
    m_unavailable = false;
}

void IapPurchases::onStoreSetupFailed(platform::StoreSetupFailure failure)
{
    // Only this failure sets m_unavailable. After any other one, buying still answers that the
    // store is being set up.
    if (failure == platform::StoreSetupFailure::Unavailable) {
        m_unavailable = true;
        Utils::ShowError(kNoStore);
        return;
    }
    Utils::ShowError(kSetupFailed + platform::storeSetupFailureName(failure));
}

void IapPurchases::onPurchaseFailed(const QString& productId, const QString& reason)
{
    // Nothing needs undoing here, since a receipt is queued only once a purchase has completed.
    qCInfo(lcShell).noquote() << QStringLiteral("Giao dịch IAP thất bại. Nguyên nhân: ") + reason << productId;
}

bool IapPurchases::isKnown(const QString& storeHandle) const
{
    // Compares the handle of the single purchase, not the product id, so buying the same package
    // twice still counts as two purchases.
    if (m_inFlight && m_inFlight->storeHandle == storeHandle)
        return true;
    for (const Receipt& r : m_waiting)
        if (r.storeHandle == storeHandle)
            return true;
    return false;
}

// Every path returns Pending, even the successful one, because the server has not credited
// anything yet. The purchase is closed only by confirmPendingPurchase in onReply.
platform::PurchaseProcessing IapPurchases::onPurchaseCompleted(const platform::StorePurchase& purchase)
{
    Utils::ShowError(kProcessing);
    qCInfo(lcShell).noquote() << "store: purchase passed:" << purchase.productId;
    if (isKnown(purchase.storeHandle)) {
        // Offered again while its receipt is already on the way: one credit per purchase.
        qCInfo(lcShell).noquote() << "store: purchase already being credited:" << purchase.storeHandle;
        return platform::PurchaseProcessing::Pending;
    }
    IapReceipt fields = IapReceipt::parse(purchase.receipt);
    switch (fields.status()) {
    case IapReceipt::Status::Undecodable:
        // Kept open: closing it here would take the player's money without the chips.
        qCWarning(lcShell).noquote() << "store: receipt not decodable, purchase kept open:" << fields.problem();
        Utils::ShowError(kUnverified);
        return platform::PurchaseProcessing::Pending;
    case IapReceipt::Status::Incomplete:
        qCWarning(lcShell).noquote() << "store: receipt not sendable, purchase kept open:" << fields.problem();
        return platform::PurchaseProcessing::Pending;
    case IapReceipt::Status::Ok:
        break;
    }
    m_waiting.push_back(Receipt{purchase.storeHandle, std::move(fields)});
    sendNext();
    return platform::PurchaseProcessing::Pending;
}

void IapPurchases::sendNext()
{
    // Stops as soon as one receipt is in flight. A receipt that cannot be sent leaves the queue
    // and the loop tries the next: with three waiting and no connection, all three are dropped
    // from memory, and isKnown no longer holds back a repeated offer of them.
    while (!m_inFlight && !m_waiting.empty()) {
        Receipt next = std::move(m_waiting.front());
        m_waiting.pop_front();
        net::ServerConnection* connection = net::ServerConnection::Current();
        if (!connection || !net::ServerConnection::connected()) {
            // Still open in the store, which offers it again when it next starts.
            qCWarning(lcShell).noquote() << "store: no connection, receipt kept for later:" << next.storeHandle;
            continue;
        }
        QByteArray frame;
        try {
            protocol::OutPacket request(QStringLiteral("RECHARGE_BY_IAP_ANDROID"));
            request.WriteHeader();
            // The server reads these strings by position, so their order is part of the protocol:
            // package, product, token, transaction.
            request.WriteString(next.fields.packageName());
            request.WriteString(next.fields.productId());
            request.WriteString(next.fields.purchaseToken());
            request.WriteString(next.fields.transactionId());
            frame = request.ToBytes();
        } catch (const protocol::ProtocolError& e) {
            qCWarning(lcShell).noquote() << "store: receipt not sendable:" << e.what();
            continue;
        }
        // Set before the request goes out, because onReply ignores a reply when nothing is in
        // flight.
        m_inFlight = std::move(next);
        connection->request(frame, [this](protocol::InPacket& reply) { onReply(reply); },
                            {.owner = this, .onError = [this](const QString&) {
                                 // The error reply has been shown; the purchase stays open.
                                 finishInFlight();
                             }});
    }
}

void IapPurchases::onReply(protocol::InPacket& reply)
{
    if (!m_inFlight)
        return;
    qint64 amount = 0;
    try {
        amount = reply.ReadLong();
    } catch (const protocol::ProtocolError& e) {
        qCWarning(lcShell).noquote() << "store: unreadable credit reply, purchase kept open:" << e.what();
        // Without a readable amount the purchase is not confirmed, but the queue still moves on.
        finishInFlight();
        return;
    }
    // A copy, so the handle and transaction id stay valid whatever happens to m_inFlight during
    // the calls below.
    const Receipt credited = *m_inFlight;
    Utils::ShowError(QStringLiteral("Giao dịch thành công. Tài khoản của bạn được cộng ") +
                          Utils::FormatThousands(amount) + QStringLiteral(" Gold. Mã giao dịch ") +
                          credited.fields.transactionId());
    // Confirmed while m_inFlight still holds the handle, so a repeated offer arriving during this
    // call is recognised and not queued again.
    platform::services().store().confirmPendingPurchase(credited.storeHandle);
    finishInFlight();
}

void IapPurchases::finishInFlight()
{
    // Has to be cleared first, since sendNext does nothing while a receipt is in flight.
    m_inFlight.reset();
    sendNext();
}

} // namespace entry
