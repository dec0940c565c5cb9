// The recharge button's light and arrow on the real lobby, and the lobby's steps each time it
// is shown.
#include "core/services/app_state.h"
#include "core/services/sound_manager.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "entry/shell.h"
#include "lobby/lobby_control.h"
#include "lobby/shop_light.h"
#include "tests/lobby/road/road_world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lobby::test {
namespace {

using namespace wire;
using testsupport::replySuccess;

// Runs the light on the real lobby scene rather than the stub one. SetUp puts the scripted answers
// in place before the scene loads, so a request made while it loads finds its reply. The two raw
// pointers belong to the scene and hold only until another scene replaces it.
class ShopLightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ScriptedServer& s = world.server();
        ASSERT_TRUE(world.connect());
        s.on(code("APP.MAINTAIN"), replySuccess(str("0") + str("0") + str(QString())));
        s.on(code("APP.NEW_VERSION"), replySuccess(str("0") + str("0") + str(QString()) + str(QString())));
        entry::LoadingControl::instance()->countryCode = QStringLiteral("VN");
        world.loadScene(QStringLiteral("Lobby"));
        ASSERT_NE(LobbyControl::instance(), nullptr);
        lobbyNode = LobbyControl::instance()->node();
        light = lobbyNode->getComponent<ShopLight>();
        ASSERT_NE(light, nullptr);
        ASSERT_NE(layout().lightShopFx, nullptr);
        ASSERT_NE(layout().imageShopArrow, nullptr);
    }
    const LobbyLayout& layout() { return LobbyControl::instance()->layout(); }
    // The fill is rounded, not truncated: a sum of tenths can land just under a whole step, and
    // 0.7 held as 0.6999 must still count as 7.
    int tenths() { return int(std::lround(light->shopArrowFill() * 10)); }
    // One tick of the light's loop, in frames of `frame` seconds.
    void tick(double frame = 0.05) { world.step(ShopLight::kTickSeconds, frame); }

    RoadWorld world{RoadWorld::Lobby::Real};
    engine::Node* lobbyNode = nullptr;
    ShopLight* light = nullptr;
};

TEST_F(ShopLightTest, ArrowFillsInTenthsAndStartsAgainFromEmpty)
{
    ASSERT_TRUE(light->running());
    tick(); // settle on the 0.05 s frames
    int last = tenths();
    bool sawEmpty = false;
    // The tenths repeat every ten ticks, so 21 of them cross from 9 back to 0 at least twice,
    // wherever the count began.
    for (int i = 0; i < 21; ++i) {
        tick();
        const int now = tenths();
        EXPECT_EQ(now, (last + 1) % 10) << "tick " << i;
        EXPECT_DOUBLE_EQ(layout().imageShopArrow->fillAmount(), light->shopArrowFill());
        EXPECT_LT(light->shopArrowFill(), 1.0);
        sawEmpty = sawEmpty || now == 0;
        last = now;
    }
    EXPECT_TRUE(sawEmpty);
}

TEST_F(ShopLightTest, LightTurnsByAThousandTimesTheLastFrame)
{
    struct Case {
        double frame;
        double degrees; // counter-clockwise, each tick
    };
    // Degrees are frame seconds times 1000: a 0.05 s frame gives 50 per tick, a 0.1 s frame 100.
    const Case cases[] = {{0.05, 50}, {0.02, 20}, {0.1, 100}};
    engine::Node* fx = layout().lightShopFx;
    for (const Case& c : cases) {
        tick(c.frame); // settle on these frames
        const double before = fx->rotation();
        tick(c.frame);
        // Adding 360 before the remainder keeps the turn positive when the angle wraps: from 350
        // to 40 gives 40 - 350 + 360 = 50.
        EXPECT_NEAR(std::fmod(fx->rotation() - before + 360, 360), c.degrees, 1e-6) << c.frame;
    }
    // Hidden, it stays put while the arrow goes on.
    fx->setActive(false);
    const double rest = fx->rotation();
    const int fill = tenths();
    tick();
    EXPECT_DOUBLE_EQ(fx->rotation(), rest);
    EXPECT_EQ(tenths(), (fill + 1) % 10);
}

TEST_F(ShopLightTest, ShowingAgainRestartsOneLoopAndTheTune)
{
    services::SoundManager& sound = services::SoundManager::instance();
    lobbyNode->setActive(false);
    EXPECT_FALSE(light->running());
    // The tune is stopped by hand, so that its playing further down can only come from showing the
    // lobby again.
    sound.PlayBackgroundSound(QString());
    EXPECT_FALSE(sound.isBackgroundPlaying());
    const int hidden = tenths();
    tick();
    EXPECT_EQ(tenths(), hidden);

    lobbyNode->setActive(true);
    EXPECT_TRUE(light->running());
    EXPECT_TRUE(sound.isBackgroundPlaying());
    // This tick gets past the restart. The next one is measured: a second loop left running would
    // add two tenths instead of one.
    tick();
    const int shown = tenths();
    tick();
    EXPECT_EQ(tenths(), (shown + 1) % 10); // one loop, not two
}

TEST_F(ShopLightTest, EndsWithTheLobby)
{
    // Weak references are taken while the lobby still lives, because the fixture's raw pointers
    // must not be read once the scene is gone.
    engine::Weak<ShopLight> weak(light);
    engine::Weak<engine::Node> fx(layout().lightShopFx);
    world.loadScene(QStringLiteral("TLMN"));
    world.step(0.5);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(fx);
}

} // namespace
} // namespace lobby::test
