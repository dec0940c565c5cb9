// Chip purchases through the store, end to end over the real socket to the scripted server.
#include "core/net/server_connection.h"
#include "entry/store/iap_purchases.h"
#include "platform/doubles/fixed_device_info.h"
#include "platform/services.h"
#include "tests/entry/extras/extras_world.h"
#include "tests/qt_print.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace entry::test {
namespace {

const QString kProcessing = QStringLiteral("Hệ thống đang xử lý giao dịch của bạn...");
const QString kUnverified =
    QStringLiteral("Hệ thống không xác minh được giao dịch này từ Google. Vui lòng liên hệ NPH để được hỗ trợ");
const QString kNotReady = QStringLiteral("Thiết lập IAP đang được khởi tạo. Vui lòng thử lại sau một vài giây");
const QString kNoStore = QStringLiteral("Phiên bản máy tính không có cửa hàng ứng dụng nên không mua Gold qua IAP "
                                        "được. Vui lòng chọn hình thức nạp Gold khác.");
const QString kPackage = QStringLiteral("com.gameportal.client");

// A text field as the wire carries it: 16-bit count of UTF-16 units, then each unit high byte first.
QByteArray utf16Field(const QString& text)
{
    QByteArray out;
    const auto units = quint16(text.size());
    out.append(char(units >> 8)).append(char(units & 0xFF));
    for (QChar c : text)
        out.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return out;
}

QByteArray creditFields(qint64 amount)
{
    QByteArray out(8, '\0');
    qToBigEndian(amount, out.data());
    return out;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect()) << world.server().errorString().toStdString();
        purchases = IapPurchases::instance();
        ASSERT_NE(purchases, nullptr);
        purchases->productIdBundle = {QStringLiteral("gold_50k"), QStringLiteral("gold_200k")};
    }

    void startStore()
    {
        purchases->InitializePurchasing();
        ASSERT_TRUE(purchases->storeReady());
    }

    // Frames of the purchase command the server got so far, after letting traffic settle.
    QList<testsupport::ReceivedFrame> rechargeFrames(int settleMs = 150)
    {
        world.waitUntil([] { return false; }, settleMs); // the clock stays: no silence runs out
        QList<testsupport::ReceivedFrame> out;
        for (const auto& f : world.server().receivedFrames())
            if (f.code == kRecharge)
                out.append(f);
        return out;
    }

    // Steps the client until the server has `count` purchase frames.
    bool untilRechargeFrames(int count)
    {
        return world.stepUntil([&] {
            int n = 0;
            for (const auto& f : world.server().receivedFrames())
                n += f.code == kRecharge ? 1 : 0;
            return n >= count;
        });
    }

    const quint16 kRecharge = codeOf("RECHARGE_BY_IAP_ANDROID");
    ExtrasWorld world;
    IapPurchases* purchases = nullptr;
};

TEST_F(StoreTest, PurchaseSendsTheReceiptFieldsAndTheCreditConfirmsIt)
{
    startStore();
    world.server().expect(kRecharge, testsupport::replySuccess(creditFields(50000)));
    purchases->BuyChipIAP(QStringLiteral("gold_50k"));
    EXPECT_EQ(world.shownError(), kProcessing);

    ASSERT_TRUE(world.stepUntil([&] { return world.store()->confirmed().size() == 1; }));
    const QList<testsupport::ReceivedFrame> frames = rechargeFrames();
    ASSERT_EQ(frames.size(), 1);
    const QByteArray expected = utf16Field(kPackage) + utf16Field(QStringLiteral("gold_50k")) +
                                utf16Field(QStringLiteral("token-gold_50k-1")) + utf16Field(QStringLiteral("GPA.0001"));
    EXPECT_EQ(frames[0].body(), expected);
    EXPECT_EQ(world.store()->confirmed(), QStringList{QStringLiteral("GPA.0001")});
    EXPECT_TRUE(world.store()->pendingHandles().isEmpty());
    EXPECT_EQ(world.shownError(),
              QStringLiteral("Giao dịch thành công. Tài khoản của bạn được cộng 50,000 Gold. Mã giao dịch GPA.0001"));
    EXPECT_FALSE(purchases->receiptInFlight());
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

TEST_F(StoreTest, MalformedReceiptsSendNothingAndStayOpen)
{
    struct Case {
        const char* what;
        QString receipt;
        QString shown; // the dialog left open afterwards
    };
    const QString okPayload = QStringLiteral(R"({"json":"{\"packageName\":\"p\",\"productId\":\"gold_50k\",\"purchaseToken\":\"t\"}"})");
    auto receipt = [](const QString& transaction, const QString& payloadJson) {
        return QStringLiteral(R"({"Store":"GooglePlay","TransactionID":%1,"Payload":%2})").arg(transaction, payloadJson);
    };
    auto quoted = [](QString text) {
        text.replace('\\', QStringLiteral("\\\\")).replace('"', QStringLiteral("\\\""));
        return QStringLiteral("\"") + text + '"';
    };
    const Case cases[] = {
        {"empty", QString(), kUnverified},
        {"not json", QStringLiteral("receipt?"), kUnverified},
        {"json array", QStringLiteral("[1,2,3]"), kUnverified},
        {"no payload", QStringLiteral(R"({"Store":"GooglePlay","TransactionID":"T1"})"), kProcessing},
        {"payload not json", receipt("\"T1\"", quoted("apple-receipt-bytes")), kProcessing},
        {"payload an object, not a text", receipt("\"T1\"", okPayload), kProcessing},
        {"payload without json", receipt("\"T1\"", quoted(R"({"signature":"s"})")), kProcessing},
        {"json without productId",
         receipt("\"T1\"", quoted(R"({"json":"{\"packageName\":\"p\",\"purchaseToken\":\"t\"}"})")), kProcessing},
        {"no transaction", receipt("null", quoted(okPayload)), kProcessing},
        {"number transaction", receipt("42", quoted(okPayload)), kProcessing},
    };
    startStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.store()->setNextReceipt(c.receipt);
        const QStringList before = world.store()->pendingHandles();
        purchases->BuyChipIAP(QStringLiteral("gold_50k"));
        EXPECT_EQ(world.store()->pendingHandles().size(), before.size() + 1) << "the purchase stays open";
        EXPECT_EQ(world.shownError(), c.shown);
        EXPECT_FALSE(purchases->receiptInFlight());
    }
    EXPECT_TRUE(rechargeFrames(300).isEmpty());
    EXPECT_TRUE(world.store()->confirmed().isEmpty()) << "nothing is closed without credit";
}

TEST_F(StoreTest, OneReceiptInFlightEachReplyConfirmsItsOwn)
{
    startStore();
    world.store()->setHoldPurchases(true);
    purchases->BuyChipIAP(QStringLiteral("gold_50k"));
    purchases->BuyChipIAP(QStringLiteral("gold_200k"));
    world.store()->deliverHeld();
    EXPECT_TRUE(purchases->receiptInFlight());
    EXPECT_EQ(purchases->waitingReceipts(), 1);

    std::optional<testsupport::ReceivedFrame> first = world.server().pumpForFrame(kRecharge, 5000);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->body().endsWith(utf16Field(QStringLiteral("GPA.0001"))));
    EXPECT_EQ(rechargeFrames().size(), 1) << "the second waits for the first reply";

    world.server().push(testsupport::successReply(kRecharge, creditFields(1234567)));
    ASSERT_TRUE(world.stepUntil([&] { return world.store()->confirmed().size() == 1; }));
    EXPECT_EQ(world.store()->confirmed(), QStringList{QStringLiteral("GPA.0001")});
    EXPECT_EQ(world.shownError(),
              QStringLiteral("Giao dịch thành công. Tài khoản của bạn được cộng 1,234,567 Gold. Mã giao dịch GPA.0001"));

    std::optional<testsupport::ReceivedFrame> second = world.server().pumpForFrame(kRecharge, 5000);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->body().endsWith(utf16Field(QStringLiteral("GPA.0002"))));
    world.server().push(testsupport::successReply(kRecharge, creditFields(200000)));
    ASSERT_TRUE(world.stepUntil([&] { return world.store()->confirmed().size() == 2; }));
    EXPECT_EQ(world.store()->confirmed(), (QStringList{QStringLiteral("GPA.0001"), QStringLiteral("GPA.0002")}));
    EXPECT_FALSE(purchases->receiptInFlight());
}

TEST_F(StoreTest, RefusedOrUnreadableRepliesKeepThePurchaseOpenAndLetTheNextGo)
{
    startStore();
    world.store()->setHoldPurchases(true);
    purchases->BuyChipIAP(QStringLiteral("gold_50k"));
    purchases->BuyChipIAP(QStringLiteral("gold_200k"));
    purchases->BuyChipIAP(QStringLiteral("gold_50k"));
    world.store()->deliverHeld();

    ASSERT_TRUE(untilRechargeFrames(1));
    world.server().push(testsupport::replyWithStatus(kRecharge, 1, utf16Field(QStringLiteral("Giao dịch không hợp lệ"))));
    ASSERT_TRUE(untilRechargeFrames(2)) << "an error reply lets the next receipt go";
    EXPECT_EQ(world.shownError(), QStringLiteral("Giao dịch không hợp lệ"));
    // A success reply without the credited amount.
    world.server().push(testsupport::successReply(kRecharge, QByteArray("\x01\x02", 2)));
    ASSERT_TRUE(untilRechargeFrames(3));
    world.server().push(testsupport::successReply(kRecharge, creditFields(7)));
    ASSERT_TRUE(world.stepUntil([&] { return world.store()->confirmed().size() == 1; }));
    EXPECT_EQ(world.store()->confirmed(), QStringList{QStringLiteral("GPA.0003")});
    EXPECT_EQ(world.store()->pendingHandles(), (QStringList{QStringLiteral("GPA.0001"), QStringLiteral("GPA.0002")}));
}

TEST_F(StoreTest, StoreStartingAgainOffersOpenPurchasesOnceEach)
{
    startStore();
    world.store()->setNextReceipt(QStringLiteral("broken"));
    purchases->BuyChipIAP(QStringLiteral("gold_50k"));
    world.store()->setHoldPurchases(true);
    purchases->BuyChipIAP(QStringLiteral("gold_200k")); // paid, not yet reported
    ASSERT_EQ(world.store()->pendingHandles().size(), 2);

    // The next run: a new listener starts the store, which offers both open purchases.
    world.store()->setHoldPurchases(false);
    world.store()->initialize(purchases->productIdBundle, purchases);
    ASSERT_TRUE(untilRechargeFrames(1));
    // Offered yet again while its receipt is with the server: not sent twice.
    world.store()->initialize(purchases->productIdBundle, purchases);
    EXPECT_EQ(rechargeFrames().size(), 1);
    world.server().push(testsupport::successReply(kRecharge, creditFields(200000)));
    ASSERT_TRUE(world.stepUntil([&] { return !world.store()->confirmed().isEmpty(); }));
    EXPECT_EQ(world.store()->confirmed(), QStringList{QStringLiteral("GPA.0002")});
    EXPECT_EQ(world.store()->pendingHandles(), QStringList{QStringLiteral("GPA.0001")}) << "the broken one stays open";
}

TEST_F(StoreTest, StartAndProductMessages)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        QString shown;
    };
    const Case cases[] = {
        {"buying before the store started", [&] { purchases->BuyChipIAP(QStringLiteral("gold_50k")); }, kNotReady},
        {"restoring before the store started", [&] { purchases->RestorePurchases(); },
         QStringLiteral("Đã có lỗi xảy ra với thiết lập IAP của bạn!")},
        {"start failing", [&] {
             world.store()->failNextSetup(platform::StoreSetupFailure::NoProductsAvailable);
             purchases->InitializePurchasing();
         },
         QStringLiteral("Thiết lập IAP bị lỗi, vui lòng thử lại. Nguyên nhân: NoProductsAvailable")},
        {"an unknown product", [&] {
             startStore();
             purchases->BuyChipIAP(QStringLiteral("gold_1m"));
         },
         QStringLiteral("Sản phẩm  không khả dụng để mua lúc này. Vui lòng thử một sản phẩm khác")},
        {"a product not for sale now", [&] {
             world.store()->setSellable(QStringLiteral("gold_200k"), false);
             purchases->BuyChipIAP(QStringLiteral("gold_200k"));
         },
         QStringLiteral("Sản phẩm gold_200k (test) không khả dụng để mua lúc này. Vui lòng thử một sản phẩm khác")},
        {"restoring on the desktop", [&] { purchases->RestorePurchases(); },
         QStringLiteral("Không hỗ trợ trên nền tảng này!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(world.shownError(), c.shown);
    }
    EXPECT_TRUE(world.store()->purchasesStarted().isEmpty());
    EXPECT_EQ(world.store()->restoreRequests(), 0);
    EXPECT_TRUE(rechargeFrames().isEmpty());

    // A second start while ready does nothing; on an Apple device restoring reaches the store.
    const int starts = world.store()->starts();
    purchases->InitializePurchasing();
    EXPECT_EQ(world.store()->starts(), starts);
    platform::services().setDeviceInfo(std::make_unique<platform::FixedDeviceInfo>(
        QStringLiteral("00000000-0000-4000-8000-000000000001"), platform::PlatformKind::IPhone));
    purchases->RestorePurchases();
    EXPECT_EQ(world.store()->restoreRequests(), 1);
}

TEST_F(StoreTest, EmptyBundleStillStartsTheStore)
{
    purchases->productIdBundle.clear();
    purchases->InitializePurchasing();
    EXPECT_TRUE(purchases->storeReady());
    EXPECT_TRUE(world.store()->configured().isEmpty());
    EXPECT_EQ(world.store()->starts(), 1);
}

TEST(DesktopStoreTest, TheStoreIsReportedUnavailableToThePlayer)
{
    ExtrasWorld world(ExtrasWorld::Store::Desktop);
    ASSERT_TRUE(world.connect());
    IapPurchases* purchases = IapPurchases::instance();
    ASSERT_NE(purchases, nullptr);
    purchases->productIdBundle = {QStringLiteral("gold_50k")};
    purchases->InitializePurchasing();
    EXPECT_TRUE(purchases->storeUnavailable());
    EXPECT_FALSE(purchases->storeReady());
    EXPECT_EQ(world.shownError(), kNoStore);

    world.shell().showErrorPanel(false);
    world.step(0.3);
    purchases->BuyChipIAP(QStringLiteral("gold_50k"));
    EXPECT_EQ(world.shownError(), kNoStore) << "not the 'being set up, try later' text";
    world.shell().showErrorPanel(false);
    world.step(0.3);
    purchases->RestorePurchases();
    EXPECT_EQ(world.shownError(), kNoStore);
    world.stepUntil([] { return false; }, 150);
    EXPECT_TRUE(world.server().receivedFrames().isEmpty());
}

} // namespace
} // namespace entry::test
