// The lobby's states through the layout check: a guest's lobby at each tab of the top pots and
// with the login form over it, and a logged-in player's with the server's pots, the jackpot
// marks, the badges and the headlines. Nothing a player reads covers another part, nothing
// runs off the screen.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_box.h"
#include "entry/chat/event_panel.h"
#include "entry/chat/notice_banner.h"
#include "entry/forms/account_forms.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "lobby/after_login/requests.h"
#include "lobby/slides/top_slide.h"
#include "tests/lobby/login/login_world.h"
#include "tests/support/layout_check.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <string>

namespace lobby::test {
namespace {

using testsupport::replySuccess;

testsupport::LayoutRules lobbyRules()
{
    testsupport::LayoutRules rules = testsupport::screenRules();
    // A tile's face is the fill inside its edge, and a tab's highlight the ground of its
    // caption: no parts of their own.
    rules.backdrops << QStringLiteral("*/Game_*/Face") << QStringLiteral("*/Content_*/Face")
                    << QStringLiteral("*/Tabs/Tab*/Highlight");
    // The jackpot-event mark sits on its turning light.
    rules.intended.push_back({QStringLiteral("*/Pot_*/EventLight"), QStringLiteral("*/Pot_*/Event"), true});
    rules.intended.push_back({QStringLiteral("*/Pot_*/EventLight"), QStringLiteral("*/Pot_*/Event/Mark")});
    return rules;
}

const char* const kPotGames[] = {"sieuanhhung", "mask", "season", "3consau", "antman", "heovang", "minipoker"};

// Every game's pot at every level it offers, each a ten-digit number.
QByteArray allPots()
{
    QByteArray out = byte(int(std::size(kPotGames)));
    std::int32_t value = 1999999999;
    for (const char* game : kPotGames) {
        out += str(QString::fromLatin1(game)) + byte(4);
        for (std::int32_t level : {100, 500, 1000, 10000})
            out += int32(level) + int32(value--);
    }
    return out;
}

QByteArray everyXpotGame()
{
    QByteArray out = int32(0) + int32(int(std::size(kPotGames)));
    for (const char* game : kPotGames)
        out += str(QString::fromLatin1(game));
    return out;
}

std::string named(const char* stem, int tab)
{
    return std::string(stem) + std::to_string(tab);
}

TEST(LobbyLayoutCheck, AGuestsLobbyAtEachTabAndWithTheLoginFormOverIt)
{
    LoginWorld world;
    ASSERT_TRUE(world.startLobby());
    ASSERT_TRUE(world.settleStartup());
    world.step(0.8);
    EXPECT_LAYOUT_CLEAN(world.engine(), lobbyRules(), "lobby_guest");
    TopSlide* slide = TopSlide::instance();
    ASSERT_NE(slide, nullptr);
    for (int tab : {0, 1, 2}) {
        slide->ChangeTopSlide(tab);
        // Past the first growth of the placeholders: their count-up has ended.
        world.step(2.2);
        EXPECT_LAYOUT_CLEAN(world.engine(), lobbyRules(), named("lobby_guest_tab", tab).c_str());
    }

    // A guest's events button opens the login form over the lobby.
    slide->OpenEventSlide();
    world.step(0.5);
    ASSERT_NE(entry::AccountForms::instance(), nullptr);
    ASSERT_TRUE(entry::AccountForms::instance()->layout().loginForm->activeInHierarchy());
    testsupport::LayoutRules rules = lobbyRules();
    rules.overlays << entry::AccountForms::instance()->layout().loginForm->path();
    EXPECT_LAYOUT_CLEAN(world.engine(), rules, "lobby_guest_login_form");
}

// A logged-in player's lobby as the server fills it, with the badges, the exchange buttons and
// the shell's floating buttons up. False when a step fails.
bool openLoggedInLobby(LoginWorld& world)
{
    testsupport::ScriptedServer& s = world.server();
    s.on(code("LOGIN_EX"), replySuccess(int64(7) + ascii("minhnguyenvan") + str("") + str("") + byte(0) + byte(0)
                                        + byte(0) + int32(0)));
    s.on(code("PLAYER_PROFILE"), replySuccess(ascii("minhnguyenvan") + str(QStringLiteral("Minh")) + ascii("1") + byte(0)
                                              + ascii("") + str("") + int64(2000000000) + int64(1999999999) + ascii("")));
    s.on(code("MINIGAME.GET_POT_ALL"), replySuccess(allPots()));
    s.on(code("XPOT.INFO"), replySuccess(everyXpotGame()));
    s.on(code("UTIL.GET_HEADLINES"),
         replySuccess(byte(1) + str(QStringLiteral("Chúc mừng người chơi vua_bai_2024 vừa nổ hũ Siêu Anh Hùng "
                                                   "1,999,999,999 Gold, chúc mừng người chơi may_man vừa thắng lớn"))));
    s.on(code("EVENT.LIST"), replySuccess(byte(99)));
    if (!world.startLobby() || !world.settleStartup())
        return false;
    world.lobby().DoLogin("minhnguyenvan", "pw1", false);
    // The event count is the end of the profile reply's chain.
    engine::Text* events = world.lobby().layout().lobbyTxtList[LobbyLayout::kEventCountTxt];
    if (!world.stepUntil([events] { return events->text() == u"99"; }))
        return false;
    AfterLoginRequests::showUnreadBadge(12);
    world.lobby().showExchangeButtons(true);
    world.shell().loadingGojList[entry::SettingsEntry::VipButton]->setActive(true);
    world.shell().loadingGojList[entry::ChatBox::kShortcutSlot]->setActive(true);
    return true;
}

TEST(LobbyLayoutCheck, ALoggedInLobbyWithTheServersPotsBadgesAndHeadlines)
{
    LoginWorld world;
    ASSERT_TRUE(openLoggedInLobby(world));
    TopSlide* slide = TopSlide::instance();
    ASSERT_NE(slide, nullptr);
    for (int tab : {3, 0, 1, 2}) {
        slide->ChangeTopSlide(tab);
        ASSERT_TRUE(world.roundTrip());
        world.step(0.6);
        EXPECT_LAYOUT_CLEAN(world.engine(), lobbyRules(), named("lobby_logged_in_tab", tab).c_str());
    }
    slide->OpenEventSlide();
    world.step(0.3);
    EXPECT_LAYOUT_CLEAN(world.engine(), lobbyRules(), "lobby_logged_in_events");
}

// A jackpot notice in the logged-in lobby rests under the top bar: the player's name and balance
// stay in sight the whole time it shows. A dimming panel takes it away at once.
TEST(LobbyLayoutCheck, TheJackpotBannerLeavesTheTopBarInSight)
{
    LoginWorld world;
    ASSERT_TRUE(openLoggedInLobby(world));
    entry::NoticeBanner* banner = entry::NoticeBanner::instance();
    ASSERT_NE(banner, nullptr);
    banner->showNotifyAll(QStringLiteral("vua_bai_2024"), QStringLiteral("Siêu anh hùng"), QStringLiteral("10000"),
                          QStringLiteral("1999999999"));
    world.step(0.6);
    engine::Node* shown = banner->layout().banner;
    ASSERT_TRUE(shown->activeInHierarchy());
    testsupport::LayoutRules rules = lobbyRules();
    // The banner may lie over the lobby's body while it shows, never over its top bar.
    rules.overlays << shown->path();
    EXPECT_LAYOUT_CLEAN(world.engine(), rules, "lobby_jackpot_banner");
    const QStringList covered = testsupport::partsCovered(world.engine(), rules, shown->path(), QStringLiteral("*/TopBar/*"));
    EXPECT_TRUE(covered.isEmpty()) << covered.join(u'\n').toStdString();
    // The name and the balance are among the parts kept in sight.
    QStringList bar;
    for (const testsupport::LayoutPart& part : testsupport::layoutParts(world.engine(), rules))
        if (part.path.contains(u"/TopBar/"))
            bar << part.path;
    EXPECT_FALSE(bar.filter(QStringLiteral("/Header/Name")).isEmpty()) << bar.join(u' ').toStdString();
    EXPECT_FALSE(bar.filter(QStringLiteral("/Balance/Chips")).isEmpty()) << bar.join(u' ').toStdString();

    ASSERT_NE(entry::EventPanel::instance(), nullptr);
    entry::EventPanel::instance()->OpenNoti(true);
    world.step(0.1);
    EXPECT_FALSE(shown->activeInHierarchy()) << "the banner over the dimmed event panel";
}

} // namespace
} // namespace lobby::test
