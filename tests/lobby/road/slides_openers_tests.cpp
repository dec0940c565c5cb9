/*
 * Checks what the lobby's openers do to the slide layers, the shell's nodes and the login form. A
 * table of openers is first run logged out, one fresh world for each, to see which stop at the
 * login form. The other tests set the login state themselves, call an opener, step the clock past
 * the slide and compare layer positions with fixed places. The last group stores a fan page
 * address in the preferences and reads from a recording opener whether it was opened.
 */
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "platform/doubles/recording_address_opener.h"
#include "platform/services.h"
#include "tests/lobby/road/slides_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace lobby::test {
namespace {

// The call takes the world as an argument because the table is built once, while each test makes
// its own world.
struct OpenerCase {
    const char* name;
    std::function<void(SlidesWorld&)> call;
    bool checksLogin;
};

// GoogleTest prints a parameter through this operator, so a failing case shows the opener's name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const OpenerCase& c)
{
    return out << c.name;
}

// Every opener the lobby's buttons reach, and whether it opens the login form first.
const OpenerCase kOpeners[] = {
    {"OpenFreeChip", [](SlidesWorld& w) { w.openers().OpenFreeChip(true); }, true},
    {"OpenChart", [](SlidesWorld& w) { w.openers().OpenChart(true); }, false},
    {"OpenMoneyTransfer", [](SlidesWorld& w) { w.openers().OpenMoneyTransfer(true); }, true},
    {"OpenRecharge", [](SlidesWorld& w) { w.openers().OpenRecharge(true); }, true},
    {"OpenExchange", [](SlidesWorld& w) { w.openers().OpenExchange(true); }, true},
    {"OpenGiftCode", [](SlidesWorld& w) { w.openers().OpenGiftCode(); }, true},
    {"OpenChat", [](SlidesWorld& w) { w.openers().OpenChat(); }, true},
    {"OpenReply", [](SlidesWorld& w) { w.openers().OpenReply(); }, true},
    {"OpenNoti", [](SlidesWorld& w) { w.openers().OpenNoti(); }, true},
    {"OpenInbox", [](SlidesWorld& w) { w.openers().OpenInbox(); }, true},
    {"ShowSettingPanel", [](SlidesWorld& w) { w.openers().ShowSettingPanel(true); }, true},
    {"OpenFanPage", [](SlidesWorld& w) { w.openers().OpenFanPage(); }, true},
    {"OpenTaiXiu", [](SlidesWorld& w) { w.openers().OpenTaiXiu(); }, true},
    {"OpenBauCua", [](SlidesWorld& w) { w.openers().OpenBauCua(); }, true},
    {"OpenMiniPoker", [](SlidesWorld& w) { w.openers().OpenMiniPoker(); }, true},
    {"OpenLuckyWheel", [](SlidesWorld& w) { w.openers().OpenLuckyWheel(); }, true},
    {"OpenSlotZombie", [](SlidesWorld& w) { w.openers().OpenSlotZombie(); }, true},
    {"OpenSlot3x3", [](SlidesWorld& w) { w.openers().OpenSlot3x3(); }, true},
    {"OpenSlotOneLine", [](SlidesWorld& w) { w.openers().OpenSlotOneLine(); }, true},
    {"OpenPlayerInfo", [](SlidesWorld& w) { w.openers().OpenPlayerInfo(true); }, false},
    {"OpenTopSlide", [](SlidesWorld& w) { w.slide().OpenTopSlide(); }, true},
    {"OpenEventSlide", [](SlidesWorld& w) { w.slide().OpenEventSlide(); }, true},
    {"OpenSlideControl", [](SlidesWorld& w) { w.slide().OpenSlideControl(QStringLiteral("fanpage")); }, true},
};

class LoggedOutOpener : public ::testing::TestWithParam<OpenerCase> {};

// Logged out, an opener that checks the login may do nothing but show the form. For the others
// only the form's absence is checked, since they are free to move the lobby.
TEST_P(LoggedOutOpener, OpensTheLoginFormInsteadOrGoesOn)
{
    SlidesWorld world;
    // The services own the recorder from the next line on; the raw pointer is kept only to read
    // what was opened, and must not be deleted here.
    auto* opener = new platform::RecordingAddressOpener;
    platform::services().setAddressOpener(std::unique_ptr<platform::AddressOpener>(opener));
    services::AppState::instance().isLoggedIn = false;
    ASSERT_FALSE(world.loginFormShown());
    // The starting state is recorded instead of written as constants, so this test does not depend
    // on where SlidesWorld places its layers.
    const QPointF lastLayer = world.layer(3)->position();
    const bool eventsPageShown = world.parts().eventsPage->activeSelf();

    GetParam().call(world);
    // 0.7 s is enough for a full slide, as the position checks in the tests below rely on too.
    // Checked sooner, a layer that wrongly began to move could still be near its start.
    world.road().step(0.7);

    EXPECT_EQ(world.loginFormShown(), GetParam().checksLogin);
    if (GetParam().checksLogin) {
        // Nothing else happens: the lobby stays, no page changes, no address opens.
        EXPECT_EQ(world.layer(3)->position(), lastLayer);
        EXPECT_TRUE(world.shortcut()->activeSelf());
        EXPECT_EQ(world.parts().eventsPage->activeSelf(), eventsPageShown);
        EXPECT_TRUE(opener->opened().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(EachOpener, LoggedOutOpener, ::testing::ValuesIn(kOpeners));

// The charts are open to a player who is not logged in. The shortcut goes at once, before any
// step, while the layers need time to reach their places. Sliding back sends layer 3 to (0, 0),
// not to the (0, 60) it was built at, so closing goes to a set place instead of undoing the move.
TEST(LobbySlidesOpeners, ChartsSlideTheLobbyAwayWithoutLogin)
{
    SlidesWorld world;
    services::AppState::instance().isLoggedIn = false;
    world.openers().OpenChart(true);
    EXPECT_FALSE(world.shortcut()->activeSelf());
    world.road().step(0.7);
    EXPECT_EQ(world.layer(0)->position(), QPointF(0, 160));
    EXPECT_EQ(world.layer(1)->position(), QPointF(0, -160));
    EXPECT_EQ(world.layer(2)->position(), QPointF(0, 180));
    EXPECT_EQ(world.layer(3)->position(), QPointF(-2700, 0));

    world.openers().OpenChart(false);
    world.road().step(0.7);
    EXPECT_TRUE(world.shortcut()->activeSelf());
    EXPECT_EQ(world.layer(0)->position(), QPointF(0, -10));
    EXPECT_EQ(world.layer(3)->position(), QPointF(0, 0));
}

TEST(LobbySlidesOpeners, PlaceholderPanelClosesAndSlidesTheLobbyBack)
{
    SlidesWorld world;
    services::AppState::instance().isLoggedIn = true;
    world.openers().OpenFreeChip(true);
    world.road().step(0.7);
    EXPECT_EQ(world.layer(3)->position(), QPointF(-2700, 0));
    // The placeholder panel is found by name under the shell's areas: the prefix "Placeholder:"
    // followed by its title.
    engine::Node* panel =
        entry::LoadingControl::instance()->layout().areas->findChild(u"Placeholder:NHẬN CHIP MIỄN PHÍ");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->findChild(u"Body")->getComponent<engine::Text>()->text(), QStringLiteral("Đang phát triển"));

    // Invoking the button runs what a press would, so this covers the wiring from the panel's
    // close button back to the lobby's slide as well as the slide itself.
    panel->findChild(u"Close")->getComponent<engine::Button>()->invoke();
    world.road().step(0.7);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(world.shortcut()->activeSelf());
    EXPECT_EQ(world.layer(3)->position(), QPointF(0, 0));
}

// The exchange leaves layer 3 at height 60, where the free chip panel leaves it at 0. Closing
// through OpenRecharge(false) keeps that height, so the lobby ends at (0, 60) and not at (0, 0).
TEST(LobbySlidesOpeners, ClosingTheExchangeReturnsToTheRechargePlaces)
{
    SlidesWorld world;
    services::AppState::instance().isLoggedIn = true;
    world.openers().OpenExchange(true);
    world.road().step(0.7);
    EXPECT_EQ(world.layer(3)->position(), QPointF(-2700, 60));
    world.openers().OpenRecharge(false);
    world.road().step(0.7);
    EXPECT_EQ(world.layer(3)->position(), QPointF(0, 60));
}

TEST(LobbySlidesOpeners, InboxKeepsTheEventsButtonNotificationsHideIt)
{
    SlidesWorld world;
    services::AppState::instance().isLoggedIn = true;
    services::AppState::instance().eventOpen = true;
    // Notifications are opened straight after the inbox without closing it, so the events button
    // has to be hidden by OpenNoti itself.
    world.openers().OpenInbox();
    EXPECT_FALSE(world.shortcut()->activeSelf());
    EXPECT_TRUE(world.eventsButton()->activeSelf());

    world.openers().OpenNoti();
    EXPECT_FALSE(world.eventsButton()->activeSelf());
}

// Both login states are tried: logged out, the call must not bring up the login form, and logged
// in it must not hide the shortcut as opening a page does.
TEST(LobbySlidesOpeners, SettingsWithFalseChangesNothing)
{
    SlidesWorld world;
    services::AppState::instance().isLoggedIn = false;
    world.openers().ShowSettingPanel(false);
    services::AppState::instance().isLoggedIn = true;
    world.openers().ShowSettingPanel(false);
    world.road().step(0.2);
    EXPECT_FALSE(world.loginFormShown());
    EXPECT_TRUE(world.shortcut()->activeSelf());
}

struct LinkCase {
    const char* address;
    bool opens;
};

class FanPageLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(FanPageLink, OnlyWebPagesOpen)
{
    SlidesWorld world;
    auto* opener = new platform::RecordingAddressOpener;
    platform::services().setAddressOpener(std::unique_ptr<platform::AddressOpener>(opener));
    services::AppState::instance().isLoggedIn = true;
    // The address is stored after the world is built, since the world brings its own temporary
    // preference file, and before the slide is opened.
    engine::Preferences::setString(QStringLiteral("lobby.fanPageAddress"), QString::fromUtf8(GetParam().address));
    world.slide().OpenSlideControl(QStringLiteral("fanpage"));
    // An assertion and not an expectation, because front() below needs the list to hold an entry.
    ASSERT_EQ(opener->opened().size(), GetParam().opens ? 1 : 0);
    if (GetParam().opens) {
        EXPECT_EQ(opener->opened().front().toString(), QString::fromUtf8(GetParam().address));
    }
}

// Both web schemes open with the address unchanged; a message, script or file address opens
// nothing.
INSTANTIATE_TEST_SUITE_P(Addresses, FanPageLink,
                         ::testing::Values(LinkCase{"https://fan.example/page", true},
                                           LinkCase{"http://fan.example/", true}, LinkCase{"sms:+84123", false},
                                           LinkCase{"javascript:alert(1)", false},
                                           LinkCase{"file:///etc/passwd", false}, LinkCase{"", false}));

} // namespace
} // namespace lobby::test
