// The account requests over the real socket: the activation page asked for and opened, and
// the profile reloaded when its web view closes.
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/money_manager.h"
#include "engine/node.h"
#include "engine/web/web_view.h"
#include "engine/widgets/button.h"
#include "tests/entry/forms/forms_world.h"
#include "tests/support/test_data.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace entry::test {
namespace {

using services::AppState;

// Fields after the code, as the server writes them.
template <class Write>
QByteArray fields(Write write)
{
    // The name is the same whichever reply the bytes go into, the PHONE.ACTIVE one and the error
    // text included. The code a reply answers is given separately, to expect() or to the reply
    // builders, so the callback decides only the fields.
    protocol::OutPacket packet(QStringLiteral("PLAYER_PROFILE"));
    write(packet);
    return packet.ToBytes();
}

// The write order is the wire layout, and a reader tells the fields apart by position alone. Chips
// come before man, and the phone comes last, so a reply cut anywhere has lost at least the phone.
QByteArray profileReply(qint64 chips, qint64 man)
{
    return fields([&](protocol::OutPacket& p) {
        p.WriteAsciiString(QStringLiteral("player7"));
        p.WriteString(QStringLiteral("Người Chơi 7"));
        p.WriteAsciiString(QStringLiteral("fake3"));
        p.WriteByte(1);
        p.WriteAsciiString(QStringLiteral("dropped"));
        p.WriteString(QStringLiteral("dropped too"));
        p.WriteLong(chips);
        p.WriteLong(man);
        p.WriteAsciiString(QStringLiteral("0912345678"));
    });
}

// Counts how often its node is shown, as a panel that rebuilds its content when shown would.
class ShowCounter : public engine::Component {
public:
    // Attaching the component to an active node already counts one, so a panel hidden and shown
    // again once ends at 2.
    int shown = 0;

protected:
    void onEnable() override { ++shown; }
};

TEST(FormsServerTest, ActivationPageOpensAndItsCloseReloadsTheProfile)
{
    FormsWorld world(testsupport::testServerOptions(true));
    ASSERT_TRUE(world.connect());
    testsupport::ScriptedServer& server = world.server();
    AppState& state = AppState::instance();
    // Eight different bytes, so the request body checked below also proves the byte order of the
    // id.
    state.myUserId = 0x0102030405060708;
    // Raised before the listener subscribes, so it is not in the heard list. The 1000 is what the
    // reload must later move into previousChipBalance.
    state.raiseBalanceChanged(QStringLiteral("chip"), 1000);

    engine::Node* money = world.engine().root().createChild(QStringLiteral("Money"));
    auto* moneyManager = money->addComponent<services::MoneyManager>();
    QStringList heard;
    engine::Node* listener = world.engine().root().createChild(QStringLiteral("Listener"));
    state.balanceChanged.subscribe(listener, [&heard](const QString& name) { heard.append(name); });
    engine::Node* profilePanel = world.engine().root().createChild(QStringLiteral("ProfilePanel"));
    auto* counter = profilePanel->addComponent<ShowCounter>();
    world.shell().loadingGojList.set(13, profilePanel);

    const QString address = deadOperatorPage(QStringLiteral("/activate"));
    const QByteArray addressField = fields([&](protocol::OutPacket& p) { p.WriteString(address); });
    // The reply is scripted before the click that causes the request, and its only field is the
    // address to open.
    server.expect(FormsWorld::codeOf("PHONE.ACTIVE"), testsupport::replySuccess(addressField));
    world.forms().showAuthen(true);
    world.layout().authenButton->invoke();
    // The view appears only after the request has gone out and the reply has come back, so the
    // world is stepped until it exists.
    ASSERT_TRUE(world.stepUntil([&] { return world.views().webView() != nullptr; }));

    const auto asked = server.waitForFrame(FormsWorld::codeOf("PHONE.ACTIVE"), 1000);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->body().isEmpty());
    EXPECT_TRUE(world.layout().webFrame->activeSelf());
    EXPECT_EQ(world.views().webView()->requestedAddress(), QUrl(address));

    // Closing the frame sends the profile request, so its reply has to be in place first.
    server.expect(FormsWorld::codeOf("PLAYER_PROFILE"), testsupport::replySuccess(profileReply(25000, 77)));
    world.layout().webFrameClose->invoke();
    // The phone is the last field of the reply; once it is set, the other values are checked
    // without more waiting.
    ASSERT_TRUE(world.stepUntil([&] { return state.myPhone == u"0912345678"; }));

    const auto reload = server.waitForFrame(FormsWorld::codeOf("PLAYER_PROFILE"), 1000);
    ASSERT_TRUE(reload);
    // The user id as eight bytes, most significant first, then two more bytes.
    EXPECT_EQ(reload->body(), QByteArray::fromHex("0102030405060708" "0f" "00"));
    EXPECT_EQ(state.myName, QStringLiteral("player7"));
    EXPECT_EQ(state.myDisplayName, QStringLiteral("Người Chơi 7"));
    EXPECT_EQ(state.myAvatarId, QStringLiteral("fake3"));
    EXPECT_EQ(state.chipBalance, 25000);
    EXPECT_EQ(state.previousChipBalance, 1000);
    EXPECT_EQ(state.manBalance, 77);
    // Through the balance change: the listeners hear it and the shown balance counts there.
    EXPECT_EQ(heard, (QStringList{QStringLiteral("chip"), QStringLiteral("man")}));
    EXPECT_EQ(moneyManager->targetCoin(), 25000);
    // Checked without another step after the wait, while the shown balance is still on its way
    // from 1000 to 25000.
    EXPECT_TRUE(moneyManager->isCounting());

    EXPECT_EQ(world.views().webView(), nullptr);
    EXPECT_FALSE(world.layout().webFrame->activeSelf());
    EXPECT_EQ(world.lobby().calls, QStringList{QStringLiteral("checkShowButton")});
    EXPECT_EQ(counter->shown, 2); // shown again once so that it rebuilds
    EXPECT_TRUE(profilePanel->activeSelf());

    // The lobby's next balance push is heard as a change from the reloaded balance.
    state.raiseBalanceChanged(QStringLiteral("chip"), 26000);
    EXPECT_EQ(state.previousChipBalance, 25000);
    EXPECT_EQ(moneyManager->targetCoin(), 26000);
    EXPECT_TRUE(server.failures().isEmpty()) << server.failures().join(u'\n').toStdString();
}

// A reader that stored fields as it went would already have replaced the name when it reached the
// cut, so the name and the balance are both checked for their old values.
TEST(FormsServerTest, AProfileReplyThatIsShortOrRefusedChangesNothing)
{
    struct Case {
        const char* name;
        QByteArray reply;
    };
    const quint16 code = FormsWorld::codeOf("PLAYER_PROFILE");
    const QList<Case> cases = {
        {"cut after the balance", testsupport::successReply(code, profileReply(5000, 6).left(40))},
        {"error status", testsupport::replyWithStatus(code, 1, fields([](protocol::OutPacket& p) {
                                                             p.WriteString(QStringLiteral("Lỗi hồ sơ"));
                                                         }))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormsWorld world(testsupport::testServerOptions(true));
        ASSERT_TRUE(world.connect());
        AppState& state = AppState::instance();
        state.myName = QStringLiteral("before");
        state.raiseBalanceChanged(QStringLiteral("chip"), 1000);
        world.server().expect(code, testsupport::replyWith(c.reply));
        world.views().ReloadInfoPlayerAfterCloseWebView();
        ASSERT_TRUE(world.server().pumpForExpectations(3000));
        // The expectation being met says the server has answered, not that the client has handled
        // it. Without these steps the unchanged values could be seen too early and prove nothing.
        world.step(0.3);
        EXPECT_EQ(state.myName, QStringLiteral("before"));
        EXPECT_EQ(state.chipBalance, 1000);
        EXPECT_TRUE(state.myPhone.isEmpty());
    }
}

TEST(FormsServerTest, WithoutAConnectionNothingIsAsked)
{
    // connect() is left out on purpose: the same button as in the first test is pressed, but there
    // is no server to ask, so neither view nor frame may appear.
    FormsWorld world;
    world.forms().showAuthen(true);
    world.layout().authenButton->invoke();
    world.step(0.1);
    EXPECT_EQ(world.views().webView(), nullptr);
    EXPECT_FALSE(world.layout().webFrame->activeSelf());
}

} // namespace
} // namespace entry::test
