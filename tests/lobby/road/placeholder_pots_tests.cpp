// The made-up pots of the lobby's pot panel before login: what is shown, how it grows, and
// how the login hands the panel to the server's pots; pushed pots after login; the live
// lobby's parts when a second lobby comes.
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "lobby/after_login/headlines.h"
#include "lobby/lobby_control.h"
#include "lobby/lobby_scene.h"
#include "lobby/openers/feature.h"
#include "lobby/pots/panel.h"
#include "lobby/pots/placeholder.h"
#include "lobby/slides/top_slide.h"
#include "lobby/xpot_lights.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "tests/lobby/road/road_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace lobby::test {
namespace {

using namespace wire;
using services::AppState;
using testsupport::replySuccess;

// By pot slot, as the panel shows them before login.
const std::array<const char*, 24> kShown{
    "535,051", "5,578,442", "9,249,616", "80,071,503", "550,025",   "4,149,930",  "9,810,709",  "98,206,844",
    "777,215", "4,755,536", "6,377,172", "117,320,110", "824,931",  "6,207,840",  "93,067,324", "667,659",
    "8,171,007", "108,177,596", "965,979", "8,435,642", "70,763,592", "987,358", "5,463,971", "75,903,864"};

// The count-ups wait the shortest time they may: 0.5 s.
class ShortestWait : public platform::RandomSource {
public:
    int integer(int min, int) override { return min; }
    double real(double min, double) override { return min; }
};

QString shown(int slot)
{
    engine::Text* text = PotsPanel::live() ? PotsPanel::live()->lobbyPotText(slot) : nullptr;
    return text ? text->text() : QStringLiteral("<none>");
}

QString grown(int slot, std::int32_t by)
{
    const std::int32_t value = PotsPlaceholder::kLobbyPots[std::size_t(slot)] + by;
    return QLocale(QLocale::English).toString(value); // grouped by commas
}

class PlaceholderPots : public ::testing::Test {
protected:
    void SetUp() override { platform::services().setRandom(std::make_unique<ShortestWait>()); }
    void TearDown() override
    {
        platform::services().setRandom(nullptr);
        AppState::instance().isLoggedIn = false;
    }
};

// The panel alone, with a text for every slot; no top slide, so its level is the first one's (3).
class PanelPots : public PlaceholderPots {
protected:
    void SetUp() override
    {
        PlaceholderPots::SetUp();
        world.loadScene(QStringLiteral("Lobby"));
        ASSERT_NE(PotsPanel::live(), nullptr);
        pots = PotsPanel::live()->node()->addComponent<PotsPlaceholder>(PotsPanel::live());
        pots->show();
    }
    RoadWorld world;
    PotsPlaceholder* pots = nullptr;
};

TEST_F(PanelPots, AllTwentyFourShownGroupedByThousands)
{
    for (int slot = 0; slot < 24; ++slot)
        EXPECT_EQ(shown(slot), QString::fromLatin1(kShown[std::size_t(slot)])) << slot;
    EXPECT_TRUE(pots->growing());
}

TEST_F(PanelPots, EachSecondEveryPotCountsUpByTheStep)
{
    struct Case {
        double at;       // seconds since shown
        std::int32_t by; // what every text shows above its first value
        std::int32_t table;
    };
    // Growth at 1, 2 and 3 s; each count waits 0.5 s and runs 0.5 s.
    const Case cases[] = {{0.9, 0, 0}, {1.4, 0, 50}, {2.2, 50, 100}, {3.2, 100, 150}};
    double now = 0;
    for (const Case& c : cases) {
        world.step(c.at - now);
        now = c.at;
        for (int slot = 0; slot < 24; ++slot) {
            EXPECT_EQ(shown(slot), grown(slot, c.by)) << c.at << " s, slot " << slot;
            EXPECT_EQ(pots->values()[std::size_t(slot)], PotsPlaceholder::kLobbyPots[std::size_t(slot)] + c.table);
        }
    }
    // Counting texts swell and come back.
    EXPECT_DOUBLE_EQ(PotsPanel::live()->lobbyPotText(0)->node()->scale().x(), 1.0);
}

TEST_F(PanelPots, StopEndsGrowthAndCountsInFlight)
{
    world.step(1.2); // the first growth is waiting to count
    pots->stop();
    EXPECT_FALSE(pots->growing());
    for (int slot = 0; slot < 24; ++slot)
        EXPECT_EQ(shown(slot), grown(slot, 50)) << slot;
    PotsPanel::live()->lobbyPotText(3)->setText(QStringLiteral("1,000"));
    world.step(3.0);
    EXPECT_EQ(shown(3), QStringLiteral("1,000"));
    EXPECT_EQ(pots->values()[3], PotsPlaceholder::kLobbyPots[3] + 50);
}

TEST(PlaceholderPotStep, FollowsTheTopSlideLevel)
{
    const std::pair<int, std::int32_t> cases[] = {{0, 10}, {1, 100}, {2, 1000}, {3, 50}, {-1, 50}, {4, 50}};
    for (const auto& [level, step] : cases)
        EXPECT_EQ(PotsPlaceholder::step(level), step) << level;
}

// The real lobby of a player not logged in, over the real socket.
class LobbyPots : public PlaceholderPots {
protected:
    bool start()
    {
        testsupport::ScriptedServer& s = world.server();
        if (!world.connect())
            return false;
        s.on(code("APP.MAINTAIN"), replySuccess(str("0") + str("0") + str(QString())));
        s.on(code("APP.NEW_VERSION"), replySuccess(str("0") + str("0") + str(QString()) + str(QString())));
        entry::LoadingControl::instance()->countryCode = QStringLiteral("VN");
        world.loadScene(QStringLiteral("Lobby"));
        return LobbyControl::instance() && PotsPlaceholder::live();
    }
    // The server's pots at 1000 for every game: 1,000,000 plus the game's position.
    void answerLogin()
    {
        testsupport::ScriptedServer& s = world.server();
        s.on(code("PLAYER_PROFILE"), replySuccess(ascii("minh") + str("Minh") + ascii("7") + byte(0) + ascii("")
                                                  + str("") + int64(1250000) + int64(5000) + ascii("")));
        s.on(code("BONUS_BUTTON.SHOW"), replySuccess(int32(0) + int32(0)));
        s.on(code("ACTIVE_BUTTON.SHOW"), replySuccess(int32(1) + str("VIP")));
        s.on(code("XPOT.INFO"), replySuccess(int32(0) + int32(0)));
        s.on(code("HONOUR"), replySuccess(byte(0) + byte(0)));
        s.on(code("UTIL.GET_HEADLINES"), replySuccess(byte(0)));
        s.on(code("UTIL.STORE_REVIEW_BYPASS_EX"), replySuccess(byte(0)));
        s.on(code("MINIGAME.LUCKY_STATUS"), replySuccess(byte(0) + int32(0) + str("") + str("") + int32(0)));
        s.on(code("EVENT.LIST"), replySuccess(byte(0)));
        QByteArray pots = byte(7);
        for (int p = 0; p < 7; ++p)
            pots += str(QString::fromLatin1(PotTable::games()[std::size_t(p)].code)) + byte(1) + int32(1000)
                    + int32(1000000 + p);
        s.on(code("MINIGAME.GET_POT_ALL"), replySuccess(pots));
    }
    static QString real(int position) { return QStringLiteral("1,000,00%1").arg(position); }
    const LobbyLayout& layout() { return LobbyControl::instance()->layout(); }

    RoadWorld world{RoadWorld::Lobby::Real};
};

TEST_F(LobbyPots, FirstFrameShowsThePanelsPotsGrowingAtTheSlidesStep)
{
    ASSERT_TRUE(start());
    int texts = 0;
    for (int slot = 0; slot < 24; ++slot)
        if (engine::Text* text = layout().potTexts[std::size_t(slot)]) {
            EXPECT_EQ(text->text(), QString::fromLatin1(kShown[std::size_t(slot)])) << slot;
            ++texts;
        }
    EXPECT_EQ(texts, 7);
    ASSERT_TRUE(PotsPlaceholder::live()->growing());
    // The slide's first tab is 10000 (level 3): 50 a second; on tab 100 (level 0): 10.
    world.step(1.05);
    EXPECT_EQ(PotsPlaceholder::live()->values()[2], PotsPlaceholder::kLobbyPots[2] + 50);
    TopSlide::instance()->ChangeTopSlide(0);
    world.step(1.0);
    EXPECT_EQ(PotsPlaceholder::live()->values()[2], PotsPlaceholder::kLobbyPots[2] + 60);
}

TEST_F(LobbyPots, LoginStopsTheGrowthAndTheServersPotsStay)
{
    ASSERT_TRUE(start());
    answerLogin();
    world.step(1.05); // a growth has just started its counts
    AppState::instance().isLoggedIn = true;
    AppState::instance().myUserId = 5;
    LobbyControl::instance()->afterLogin();
    EXPECT_FALSE(PotsPlaceholder::live()->growing());
    const auto showsReal = [&] {
        for (int p = 0; p < 7; ++p)
            if (layout().potTexts[std::size_t(PotTable::games()[std::size_t(p)].potSlots[2])]->text() != real(p))
                return false;
        return true;
    };
    ASSERT_TRUE(world.stepUntil(showsReal));
    world.step(3.0); // no made-up count comes back over them
    EXPECT_TRUE(showsReal());
    EXPECT_EQ(PotsPanel::live()->potValue(13), 1000003);
}

TEST_F(LobbyPots, LoggedInLobbyShowsNoPlaceholders)
{
    answerLogin();
    AppState::instance().isLoggedIn = true;
    AppState::instance().myUserId = 5;
    ASSERT_TRUE(start());
    EXPECT_FALSE(PotsPlaceholder::live()->growing());
    EXPECT_NE(layout().potTexts[2]->text(), QString::fromLatin1(kShown[2]));
}

// The value text of the top slide's row of a game, when that row is shown.
engine::Text* topRowValue(const QString& title)
{
    TopSlide* slide = TopSlide::instance();
    engine::Node* rows = slide ? slide->rowsParent() : nullptr;
    if (!rows)
        return nullptr;
    for (const auto& row : rows->children()) {
        engine::Node* name = row->findChild(u"Title");
        engine::Node* value = row->findChild(u"Value");
        if (row->activeSelf() && !row->isDestroying() && name && value
            && name->getComponent<engine::Text>()->text() == title)
            return value->getComponent<engine::Text>();
    }
    return nullptr;
}

qint64 shownNumber(const engine::Text* text)
{
    return text ? QString(text->text()).remove(u',').toLongLong() : -1;
}

// The pot panel shows the 1K pots only; the top slide's 10000 tab shows another slot of each
// game. A pushed rise there is recorded too, so the next rise counts on from it.
TEST_F(LobbyPots, APushedPotWithoutAPanelTextCountsOnFromTheLastPush)
{
    ASSERT_TRUE(start());
    answerLogin();
    AppState::instance().isLoggedIn = true;
    AppState::instance().myUserId = 5;
    LobbyControl::instance()->afterLogin();
    TopSlide::instance()->ChangeTopSlide(3);
    const int slot = 7; // "mask" at 10000
    ASSERT_EQ(PotsPanel::live()->lobbyPotText(slot), nullptr);
    ASSERT_TRUE(world.stepUntil([] { return topRowValue(QStringLiteral("MASK")) != nullptr; }));
    const auto pushMask = [&](qint32 value) {
        world.push("MINIGAME.POT_CHANGED", [value](protocol::OutPacket& p) {
            p.WriteByte(0);
            p.WriteByte(1);
            p.WriteString(QStringLiteral("mask"));
            p.WriteByte(1);
            p.WriteInt(10000);
            p.WriteInt(value);
        });
    };
    pushMask(2000000);
    ASSERT_TRUE(world.stepUntil([&] { return PotsPanel::live()->potValue(slot) == 2000000; }));
    EXPECT_EQ(topRowValue(QStringLiteral("MASK"))->text(), QStringLiteral("2,000,000"));

    pushMask(2500000);
    qint64 lowest = 2500000;
    ASSERT_TRUE(world.stepUntil([&] {
        const engine::Text* text = topRowValue(QStringLiteral("MASK"));
        lowest = std::min(lowest, shownNumber(text));
        return text && text->text() == u"2,500,000";
    }));
    EXPECT_GE(lowest, 2000000) << "the count starts from the last pushed value";
    EXPECT_TRUE(world.stepUntil([&] { return PotsPanel::live()->potValue(slot) == 2500000; }));
}

// A second lobby built while one lives destroys itself; on its way out it takes none of the
// live lobby's parts with it.
TEST_F(LobbyPots, ASecondLobbyLeavesTheLiveLobbysPartsInPlace)
{
    ASSERT_TRUE(start());
    const std::vector<const engine::Object*> live{LobbyControl::instance(), TopSlide::instance(),
                                                  FeatureOpeners::instance(), Headlines::live(), PotsPanel::live(),
                                                  PotsPlaceholder::live(), XpotLights::live()};
    for (const engine::Object* part : live)
        ASSERT_NE(part, nullptr);
    buildLobbyScene(world.engine().root());
    world.step(0.1);
    const std::vector<const engine::Object*> after{LobbyControl::instance(), TopSlide::instance(),
                                                   FeatureOpeners::instance(), Headlines::live(), PotsPanel::live(),
                                                   PotsPlaceholder::live(), XpotLights::live()};
    ASSERT_EQ(after, live);
    TopSlide::instance()->ChangeTopSlide(1);
    EXPECT_EQ(TopSlide::instance()->topSlideIndex(), 1);
}

} // namespace
} // namespace lobby::test
