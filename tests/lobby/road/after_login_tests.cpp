// The real lobby of a logged-in player over the real socket: the profile reply's chain of
// requests byte for byte, and what each reply changes.
#include "core/services/app_state.h"
#include "core/ui/loop_text.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "lobby/after_login/header.h"
#include "lobby/after_login/headlines.h"
#include "lobby/after_login/requests.h"
#include "lobby/lobby_control.h"
#include "lobby/xpot_lights.h"
#include "tests/lobby/road/road_world.h"
#include "tests/support/screen_check.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

namespace lobby::test {
namespace {

using namespace wire;
using services::AppState;
using testsupport::replySuccess;

// The low 32 bits have their high bit set: as a signed number they would be negative.
constexpr qint64 kUserId = 0x180000005LL;
const QString kTabs10(10, u'\t');

struct Answers {
    QByteArray profile = ascii("minhnguyenvan") + str("Minh") + ascii("7") + byte(0) + ascii("") + str("")
                         + int64(1250000) + int64(5000) + ascii("");
    QByteArray bonus = int32(0) + int32(0);
    QByteArray xpot = int32(0) + int32(0);
    QByteArray honour = byte(0) + byte(0); // an empty list
    QByteArray headlines = byte(0);
    QByteArray review = byte(0);
    QByteArray lucky = byte(0) + int32(0) + str("") + str("") + int32(0);
    QByteArray pots = byte(0);
};

entry::LoadingControl& shell()
{
    return *entry::LoadingControl::instance();
}

// The build's own version: nothing in these tests sets one.
const QString kVersion = QStringLiteral(PORTAL_EXPECTED_VERSION);

class AfterLogin : public ::testing::Test {
protected:
    void TearDown() override
    {
        AppState& state = AppState::instance();
        state.isLoggedIn = false;
        state.eventInfoReceived = false;
        state.eventOpen = false;
        state.featureFlag = false;
    }

    // Answers every request of the road, then shows the lobby to a logged-in player and waits
    // for the end of the chain.
    bool start(const Answers& a = {})
    {
        // The answers are in place before the connection opens: the lobby the shell loaded at
        // its start already sends its checks then, and a request left unanswered would take
        // the reply meant for the next one of its command.
        testsupport::ScriptedServer& s = world.server();
        s.on(code("APP.MAINTAIN"), replySuccess(str("0") + str("0") + str(QString())));
        s.on(code("APP.NEW_VERSION"), replySuccess(str("0") + str("0") + str(QString()) + str(QString())));
        s.on(code("PLAYER_PROFILE"), replySuccess(a.profile));
        s.on(code("BONUS_BUTTON.SHOW"), replySuccess(a.bonus));
        s.on(code("ACTIVE_BUTTON.SHOW"), replySuccess(int32(1) + str("VIP")));
        s.on(code("XPOT.INFO"), replySuccess(a.xpot));
        s.on(code("HONOUR"), replySuccess(a.honour));
        s.on(code("UTIL.GET_HEADLINES"), replySuccess(a.headlines));
        s.on(code("UTIL.STORE_REVIEW_BYPASS_EX"), replySuccess(a.review));
        s.on(code("MINIGAME.LUCKY_STATUS"), replySuccess(a.lucky));
        s.on(code("MINIGAME.GET_POT_ALL"), replySuccess(a.pots));
        // One event: the badge text marks the end of the chain (replies come in order).
        s.on(code("EVENT.LIST"), replySuccess(byte(1)));
        if (!world.connect())
            return false;
        AppState& state = AppState::instance();
        state.isLoggedIn = true;
        state.myUserId = kUserId;
        shell().countryCode = QStringLiteral("VN");
        world.loadScene(QStringLiteral("Lobby"));
        return LobbyControl::instance() && chainAnswered();
    }
    // Until the reply to the chain's last request has been handled.
    bool chainAnswered()
    {
        return world.stepUntil([] {
            const LobbyControl* lobby = LobbyControl::instance();
            return lobby && lobby->layout().lobbyTxtList[LobbyLayout::kEventCountTxt]->text() == u"1";
        });
    }
    // A request and its reply: every frame sent before it has reached the server.
    bool roundTrip()
    {
        LobbyControl::instance()->layout().lobbyTxtList[LobbyLayout::kEventCountTxt]->setText(QString());
        AfterLoginRequests::registerUnreadAndEvents();
        return chainAnswered();
    }
    // The profile reply's chain once more, as a returning player's lobby runs it.
    bool runChainAgain()
    {
        LobbyControl::instance()->layout().lobbyTxtList[LobbyLayout::kEventCountTxt]->setText(QString());
        world.server().clearReceivedFrames();
        LobbyControl::instance()->afterLogin();
        return chainAnswered();
    }
    const LobbyLayout& layout() { return LobbyControl::instance()->layout(); }

    RoadWorld world{RoadWorld::Lobby::Real};
};

TEST_F(AfterLogin, TheProfileReplyAsksInOrderByteForByte)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(world.waitFor("MINIGAME.LUCKY_STATUS").has_value());
    // XPOT.INFO is asked for once when the lobby is created, then again by the profile reply.
    const QStringList chain{"PLAYER_PROFILE",
                            "BONUS_BUTTON.SHOW",
                            "ACTIVE_BUTTON.SHOW",
                            "XPOT.INFO",
                            "HONOUR",
                            "UTIL.GET_HEADLINES",
                            "UTIL.STORE_REVIEW_BYPASS_EX",
                            "EVENT.LIST",
                            "MINIGAME.LUCKY_STATUS"};
    QStringList seen = world.received(chain + QStringList{"MINIGAME.GET_POT_ALL"});
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen.takeFirst(), QStringLiteral("XPOT.INFO"));
    while (!seen.isEmpty() && seen.front() == u"XPOT.INFO") // a lobby the shell loaded before
        seen.removeFirst();
    // The top slide asks for the pots right after the profile request; the profile reply's
    // ask shares that request's reply, so the pots are asked for once.
    EXPECT_EQ(seen.count(QStringLiteral("MINIGAME.GET_POT_ALL")), 1);
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen[1], QStringLiteral("MINIGAME.GET_POT_ALL"));
    seen.removeAt(1);
    EXPECT_EQ(seen, chain);

    struct Frame {
        const char* command;
        QByteArray body;
    };
    const Frame frames[] = {
        {"PLAYER_PROFILE", int64(kUserId) + byte(15) + ascii("")},
        {"BONUS_BUTTON.SHOW", str("ZUDUZUD2") + str(kVersion) + str("VN")},
        {"UTIL.STORE_REVIEW_BYPASS_EX", ascii("android") + ascii(kVersion.toLatin1()) + ascii("ZUDUZUD2")},
        {"HONOUR", {}},
        {"UTIL.GET_HEADLINES", {}},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.command);
        std::optional<QByteArray> body;
        for (const testsupport::ReceivedFrame& r : world.server().receivedFrames())
            if (r.code == code(f.command) && !body)
                body = r.body();
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(body->toHex(' ').toStdString(), f.body.toHex(' ').toStdString());
    }
    // The lucky status is asked for once only.
    world.step(1.0);
    ASSERT_TRUE(roundTrip());
    EXPECT_EQ(world.received({"MINIGAME.LUCKY_STATUS"}).size(), 1);
}

// The version check before login and the requests after it name the same, non-empty version.
TEST_F(AfterLogin, EveryRequestNamesTheBuildsVersion)
{
    ASSERT_FALSE(kVersion.isEmpty());
    ASSERT_TRUE(start());
    const std::optional<QByteArray> check = world.waitFor("APP.NEW_VERSION");
    ASSERT_TRUE(check.has_value()) << world.received({}).join(u' ').toStdString();
    EXPECT_TRUE(check->startsWith(str("android") + str("ZUDUZUD2"))) << check->toHex(' ').toStdString();
    EXPECT_TRUE(check->endsWith(str(kVersion))) << check->toHex(' ').toStdString();
}

TEST_F(AfterLogin, TheHeaderShowsTheCutNameAndTheUnsignedAvatar)
{
    EXPECT_EQ(ProfileHeader::avatarReference(kUserId), QStringLiteral("fake2147483653"));
    EXPECT_EQ(ProfileHeader::avatarReference(-1), QStringLiteral("fake4294967295"));
    EXPECT_EQ(ProfileHeader::avatarReference(42), QStringLiteral("fake42"));
    ASSERT_TRUE(start());
    EXPECT_EQ(layout().lobbyTxtList[LobbyLayout::kNameTxt]->text(), QStringLiteral("minhnguye..."));
    EXPECT_TRUE(layout().header->activeSelf());
    // The built-in picture of "fake2147483653" is 2147483653 mod 30 = 13; the signed id's
    // "fake-2147483643" would give picture 27.
    engine::Image* avatar = layout().lobbyImgList[LobbyLayout::kAvatarImg];
    ASSERT_TRUE(world.stepUntil([&] { return avatar->sprite() == shell().builtInAvatarSprite(13); }, 2000))
        << avatar->sprite().toStdString();
    EXPECT_EQ(AppState::instance().myAvatarSprite, shell().builtInAvatarSprite(13));
    EXPECT_EQ(avatar->color().alpha(), 255); // drawn, no longer see-through
}

struct InviteCase {
    const char* name;
    int preference; // -1: not stored
    bool before;
    bool after;
};

class AfterLoginInvite : public AfterLogin, public ::testing::WithParamInterface<InviteCase> {};

TEST_P(AfterLoginInvite, ThePreferenceSetsTheShellsInvitationSwitch)
{
    const InviteCase& c = GetParam();
    if (c.preference >= 0)
        engine::Preferences::setInt(QStringLiteral("invite"), c.preference);
    shell().bandInvitation = c.before;
    ASSERT_TRUE(start());
    EXPECT_EQ(shell().bandInvitation, c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, AfterLoginInvite,
                         ::testing::Values(InviteCase{"one", 1, false, true}, InviteCase{"two", 2, true, false},
                                           InviteCase{"unset", -1, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AfterLogin, HeadlinesAreJoinedReversedAndScrolled)
{
    struct Case {
        const char* name;
        QStringList honour;
        QStringList headlines;
        QStringList lines;
    };
    const Case cases[] = {
        {"none: the welcome line first", {"h1", "h2"}, {}, {Headlines::welcomeLine(), "h2", "h1"}},
        {"one empty string: ten tabs", {}, {""}, {kTabs10}},
        {"two joined", {"h1"}, {"a", "b"}, {"a" + kTabs10 + "b" + kTabs10, "h1"}},
    };
    EXPECT_EQ(Headlines::welcomeLine(), QStringLiteral("Chào mừng bạn đến với Tolmex v2 slot \t\t\t\t\t\t"
                                                       "Chúc bạn chơi game vui vẻ!"));
    ASSERT_TRUE(start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray honour = byte(int(c.honour.size()) >> 8) + byte(int(c.honour.size()));
        for (const QString& h : c.honour)
            honour += str(h);
        QByteArray headlines = byte(int(c.headlines.size()));
        for (const QString& h : c.headlines)
            headlines += str(h);
        world.server().on(code("HONOUR"), replySuccess(honour));
        world.server().on(code("UTIL.GET_HEADLINES"), replySuccess(headlines));
        // A new lobby starts with no lines.
        world.loadScene(QStringLiteral("TLMN"));
        world.loadScene(QStringLiteral("Lobby"));
        ASSERT_TRUE(chainAnswered());
        Headlines* live = Headlines::live();
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(live->headlineLines(), c.lines);
        ASSERT_NE(layout().loopText, nullptr);
        EXPECT_EQ(layout().loopText->tickerLines(), c.lines);
        EXPECT_TRUE(layout().lobbyGojList[LobbyLayout::kHeadlineGoj]->activeSelf());
    }
}

TEST_F(AfterLogin, TheHeadlineStripKeepsShowingALine)
{
    Answers answers;
    answers.honour = byte(0) + byte(1) + str(QStringLiteral("Chúc mừng minh thắng 1,000,000"));
    answers.headlines = byte(1) + str(QStringLiteral("Một dòng tin rất dài ") + QString(60, u'x'));
    ASSERT_TRUE(start(answers));
    const engine::Node* strip = layout().lobbyGojList[LobbyLayout::kHeadlineGoj];
    ASSERT_NE(strip, nullptr);
    const double stripLeft = strip->worldPosition().x() - strip->size().width() / 2;
    const double stripRight = stripLeft + strip->size().width();
    // Some line is inside the window at every moment, long lines included, for a while.
    for (int second = 1; second <= 30; ++second) {
        SCOPED_TRACE(second);
        world.step(1.0);
        bool shown = false;
        for (const engine::Node* item : layout().loopText->tickerItems()) {
            const auto* text = item->getComponent<engine::Text>();
            const double right = item->worldPosition().x() + item->size().width() * (1 - item->pivot().x());
            const double left = right - item->size().width();
            shown = shown || (text && !text->text().isEmpty() && right > stripLeft + 20 && left < stripRight - 20);
        }
        ASSERT_TRUE(shown);
    }
}

TEST_F(AfterLogin, TheStoreReviewFlagHidesTwoEntries)
{
    ASSERT_TRUE(start());
    for (int flag : {1, 0, 1}) {
        SCOPED_TRACE(flag);
        world.server().on(code("UTIL.STORE_REVIEW_BYPASS_EX"), replySuccess(byte(flag)));
        ASSERT_TRUE(runChainAgain());
        EXPECT_EQ(AppState::instance().featureFlag, flag == 1);
        for (int entry : {LobbyLayout::kReviewHiddenGoj1, LobbyLayout::kReviewHiddenGoj2})
            EXPECT_EQ(layout().lobbyGojList[size_t(entry)]->activeSelf(), flag != 1) << entry;
    }
}

struct LuckyCase {
    const char* name;
    int open;
    qint32 spins;
    qint32 button;
    const char* spinText;
};

class AfterLoginLucky : public AfterLogin, public ::testing::WithParamInterface<LuckyCase> {};

TEST_P(AfterLoginLucky, TheStatusSetsTheEventFieldsAndTheSpinCount)
{
    const LuckyCase& c = GetParam();
    Answers a;
    a.lucky = byte(c.open) + int32(c.spins) + str("Vòng quay") + str("Quay miễn phí") + int32(c.button);
    // The spin count of the shell's events button, where the shell's layout does not have one yet.
    if (!shell().ldTextList.has(14))
        shell().ldTextList.set(14, shell().node()->createChild(QStringLiteral("SpinCount"))->addComponent<engine::Text>());
    shell().ldTextList.get(14)->setText(QStringLiteral("before"));
    ASSERT_TRUE(start(a));
    ASSERT_TRUE(world.stepUntil([] { return AppState::instance().eventInfoReceived; }));
    const AppState& state = AppState::instance();
    EXPECT_EQ(state.eventOpen, c.open == 1);
    EXPECT_EQ(state.eventButtonOpen, c.button == 1);
    EXPECT_EQ(state.eventTitle, QStringLiteral("Vòng quay"));
    EXPECT_EQ(state.eventText, QStringLiteral("Quay miễn phí"));
    EXPECT_EQ(shell().ldTextList.get(14)->text(), QString::fromUtf8(c.spinText));
}

INSTANTIATE_TEST_SUITE_P(Cases, AfterLoginLucky,
                         ::testing::Values(LuckyCase{"open", 1, 7, 1, "QUAY : 7"},
                                           LuckyCase{"closed", 0, 7, 0, "before"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AfterLogin, AKnownLuckyStatusIsNotAskedAgain)
{
    AppState::instance().eventInfoReceived = true;
    ASSERT_TRUE(start());
    world.step(1.0);
    ASSERT_TRUE(roundTrip());
    EXPECT_TRUE(world.received({"MINIGAME.LUCKY_STATUS"}).isEmpty());
}

TEST_F(AfterLogin, BonusButtonsAreShownNeverHidden)
{
    struct Case {
        qint32 transfer;
        qint32 exchange;
    };
    ASSERT_TRUE(start());
    const LobbyLayout& l = layout();
    // Hidden for a player who logged in this run; each reply may only add.
    EXPECT_FALSE(l.button_MoneyTransfer->node()->activeSelf());
    EXPECT_FALSE(l.button_DoiThuong->node()->activeSelf());
    const Case cases[] = {{0, 0}, {0, 1}, {1, 0}, {0, 0}};
    const bool after[][2] = {{false, false}, {false, true}, {true, true}, {true, true}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        world.server().on(code("BONUS_BUTTON.SHOW"), replySuccess(int32(cases[i].transfer) + int32(cases[i].exchange)));
        ASSERT_TRUE(runChainAgain());
        EXPECT_EQ(l.button_MoneyTransfer->node()->activeSelf(), after[i][0]);
        EXPECT_EQ(l.button_DoiThuong->node()->activeSelf(), after[i][1]);
    }
}

TEST_F(AfterLogin, XpotLightsTheNamedGamesOnly)
{
    Answers a;
    a.xpot = int32(3) + int32(3) + str("mask") + str("no-such-game") + str("minipoker");
    ASSERT_TRUE(start(a));
    XpotLights* lights = XpotLights::live();
    ASSERT_NE(lights, nullptr);
    EXPECT_EQ(lights->xpotGameCodes(), (QStringList{"mask", "no-such-game", "minipoker"}));
    for (int position = 0; position < XpotLights::kGames; ++position) {
        SCOPED_TRACE(position);
        const bool named = position == 1 || position == 6;
        EXPECT_EQ(layout().lobbyGojEventList[size_t(position)]->activeSelf(), named);
        EXPECT_EQ(lights->lightTurning(position), named);
    }
    // Clockwise: the light's angle goes down.
    engine::Node* light = layout().lobbyGojEventLightList[1];
    const double before = light->rotation();
    world.step(0.5);
    EXPECT_LT(light->rotation(), before);
}

TEST_F(AfterLogin, ScreenshotOfTheLoggedInLobby)
{
    Answers a;
    a.bonus = int32(1) + int32(1);
    a.xpot = int32(0) + int32(2) + str("mask") + str("minipoker");
    a.honour = byte(0) + byte(1) + str("Chúc mừng minh thắng 1,000,000");
    a.headlines = byte(1) + str("Máy chủ thử nghiệm");
    a.lucky = byte(1) + int32(3) + str("Vòng quay") + str("") + int32(1);
    a.pots = byte(1) + str("mask") + byte(1) + int32(1000) + int32(9810709);
    ASSERT_TRUE(start(a));
    world.step(4.0);
    const QImage shot = engine::renderImage(world.engine(), QSize(1706, 960));
    shot.save(QStringLiteral("/tmp/lobby-logged-in.png"));
    testsupport::keepScreenshot(shot, "lobby_road_logged_in.png");
    const LobbyLayout& l = layout();
    EXPECT_GT(testsupport::inkPixels(shot, testsupport::onScreen(l.lobbyGojList[LobbyLayout::kHeadlineGoj])), 100);
    EXPECT_GT(testsupport::inkPixels(shot, testsupport::onScreen(l.button_DoiThuong->node())), 100);
}

} // namespace
} // namespace lobby::test
