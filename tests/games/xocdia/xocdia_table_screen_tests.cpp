// The Xóc đĩa table as the player sees it at 1706 x 960, every state through the layout check:
// all seven seats taken with the banker at the top while the players bet, the bowl in the
// middle of its shake, and a long history under the gates. With PORTAL_SCREENSHOT_DIR set the
// pictures are kept there.
#include "tests/games/xocdia/xocdia_table_world.h"

#include "engine/node.h"
#include "engine/paint_bands.h"
#include "engine/paint_cache.h"
#include "engine/sprites.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/xocdia/xocdia_controller.h"
#include "tests/support/layout_check.h"
#include "tests/support/node_checks.h"
#include "tests/support/paint_recorder.h"
#include "tests/support/screen_check.h"
#include "tools/demo_server/table/table_frames.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace games::xocdia::test {
namespace {

using testsupport::inkOf;
using testsupport::shown;

namespace frames = demo::frames;
namespace xd = demo::xocdia;

// The player at slot 2 (seat 0), the banker at slot 0 (seat 3), names as long as a seat shows.
const std::vector<Player> kSeven{{0, "nha_cai_lon", 48000000, true}, {1, "binh_minh_9", 250000},
                                 {2, XocDiaWorld::kMe, 123456789},   {3, "chi_chi_chi", 9000},
                                 {4, "dung_dung_1", 1200000},        {5, "em_ut_em_ut", 70000},
                                 {6, "giang_giang", 3300000}};

// Bets of every seat on every gate, in every chip, and a full history.
xd::Board busyBoard()
{
    xd::Board board;
    for (int slot = 1; slot < 7; ++slot)
        board.seats.push_back({slot, QStringLiteral("1000-0;5000-1;10000-2;20000-3;1000-4;5000-5;1000-%1").arg(slot % 2), true});
    for (int i = 0; i < 24; ++i)
        board.results.push_back((i * 7) % 5);
    return board;
}

testsupport::LayoutRules xocdiaRules()
{
    testsupport::LayoutRules rules = testsupport::tableRules();
    // Chips lie on the gates, over one another and over the gates' texts.
    rules.intended.push_back({QStringLiteral("*/Gate*/Chips/Chip"), QStringLiteral("*/Gate*")});
    rules.intended.push_back({QStringLiteral("*/Chips/Chip"), QStringLiteral("*/Chips/Chip"), true});
    // A chip value is written on its chip.
    rules.intended.push_back({QStringLiteral("*/ChipValue*/Value"), QStringLiteral("*/ChipValue*")});
    return rules;
}

TEST(XocDiaScreen, SevenSeatsWithTheBankerWhileThePlayersBet)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(XocDiaWorld::tableData(2, kSeven, XocDiaWorld::kBet, 0, busyBoard()),
                                    QStringLiteral("1000"));
    ASSERT_NE(t, nullptr);
    world.step(0.6); // the avatars' pictures are in, the chips have landed
    ASSERT_EQ(t->board().playerCount(), 7);
    const QImage shot = testsupport::screenshot(world.engine(), "xocdia_table_betting.png");
    EXPECT_TRUE(shown(t->widgets().seats[3].ownerMark.get()));
    EXPECT_GT(inkOf(shot, t->widgets().seats[3].name.get()->node()), 100);
    EXPECT_GT(inkOf(shot, t->widgets().status->node()), 100);
    EXPECT_GT(inkOf(shot, t->widgets().chipToggles[3]), 100);
    EXPECT_EQ(t->gateChipCount(0), 9);
    EXPECT_LAYOUT_CLEAN(world.engine(), xocdiaRules(), "xocdia_table_betting");
}

TEST(XocDiaScreen, TheBowlShakes)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(XocDiaWorld::tableData(2, kSeven, XocDiaWorld::kBuyGate), QStringLiteral("1000"));
    ASSERT_NE(t, nullptr);
    world.step(0.6);
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kShake));
    world.step(1.5); // grown, jiggling
    ASSERT_TRUE(t->shaking());
    const QImage shot = testsupport::screenshot(world.engine(), "xocdia_table_shake.png");
    EXPECT_GT(inkOf(shot, t->widgets().bowl), 1000);
    EXPECT_EQ(t->widgets().status->text(), QStringLiteral("Nhà cái xóc đĩa"));
    EXPECT_LAYOUT_CLEAN(world.engine(), xocdiaRules(), "xocdia_table_shake");
}

// The bowl, made again at each size it holds while it shakes, is painted band by band: its
// large discs at once would be blended on Qt's worker threads.
TEST(XocDiaScreen, TheBowlIsPaintedInBandsOfRows)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(XocDiaWorld::tableData(2, kSeven, XocDiaWorld::kBuyGate), QStringLiteral("1000"));
    ASSERT_NE(t, nullptr);
    const engine::Image* bowl = t->widgets().bowl->getComponent<engine::Image>();
    ASSERT_NE(bowl, nullptr);
    ASSERT_TRUE(engine::Sprites::has(bowl->sprite()));
    engine::PaintCache::setBudget(0); // drawn straight onto the recorder
    testsupport::PaintRecorder device(QSize(500, 500));
    QPainter p(&device);
    engine::Sprites::draw(p, QRectF(20, 20, 400, 400), bowl->sprite());
    p.end();
    engine::PaintCache::setBudget(engine::PaintCache::kDefaultBudget);
    int discs = 0;
    for (const testsupport::PaintRecorder::Call& call : device.calls()) {
        if (call.kind != testsupport::PaintRecorder::Call::Kind::Path && call.kind != testsupport::PaintRecorder::Call::Kind::Polygon)
            continue;
        ++discs;
        ASSERT_TRUE(call.clipped);
        EXPECT_LE(call.clip.boundingRect().height(), engine::kShapeRows);
    }
    EXPECT_GE(discs, 400 / engine::kShapeRows);
}

TEST(XocDiaScreen, TheStartCountdownAndTheHistoryStrip)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(XocDiaWorld::tableData(2, kSeven, XocDiaWorld::kBuyGate, 0, busyBoard()),
                                    QStringLiteral("1000"));
    ASSERT_NE(t, nullptr);
    world.pushFrame(xd::startMatchFrame(busyBoard()));
    world.pushFrame(frames::setTurnFrame({-2, 15, 0}));
    world.step(0.6);
    ASSERT_TRUE(shown(t->widgets().countdown->node()));
    const QImage shot = testsupport::screenshot(world.engine(), "xocdia_table_history.png");
    EXPECT_EQ(t->widgets().history->children().size(), 20u);
    EXPECT_GT(inkOf(shot, t->widgets().history), 1000);
    EXPECT_GT(inkOf(shot, t->widgets().countdown->node()), 100);
    EXPECT_EQ(t->widgets().evenCount->text(), QStringLiteral("Chẵn 15"));
    EXPECT_LAYOUT_CLEAN(world.engine(), xocdiaRules(), "xocdia_table_history");
}

} // namespace
} // namespace games::xocdia::test
