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
#include "tools/demo_server/xocdia/xocdia_bet_frames.h"
#include "tools/scripted_server/frames.h"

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
    // The coins lie on the plate; the result and the gate bought are badges on the avatar.
    rules.intended.push_back({QStringLiteral("*/Bowl/Coins/Coin*"), QStringLiteral("*/Bowl")});
    rules.intended.push_back({QStringLiteral("*/Seat*/Figure*"), QStringLiteral("*/Seat*")});
    rules.intended.push_back({QStringLiteral("*/Seat*/Bought*"), QStringLiteral("*/Seat*")});
    return rules;
}

QByteArray attr(int slot, const char* icon, const QByteArray& content)
{
    return frames::playerAttrFrame({slot, icon, content, 0});
}

// Seven seats at the bets with chips flown in from each of them.
XocDiaControler* openWithBets(XocDiaWorld& world)
{
    XocDiaControler* t = world.open(XocDiaWorld::tableData(2, kSeven, XocDiaWorld::kBet), QStringLiteral("1000"));
    if (!t)
        return nullptr;
    world.pushFrame(xd::startMatchFrame({}));
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kBet));
    for (int slot = 1; slot < 7; ++slot)
        for (const char* bet : {"16000-0", "5000-1", "1000-2", "20000-3", "10000-4", "1000-5"})
            if (slot != 2 || bet[0] == '1') // the player's own: what the bar can cover
                world.pushFrame(attr(slot, "bet", bet));
    world.step(0.6);
    return t;
}

TEST(XocDiaScreen, ChipsOnTheGatesWithTheBetButtons)
{
    XocDiaWorld world;
    XocDiaControler* t = openWithBets(world);
    ASSERT_NE(t, nullptr);
    t->changeBet(1);
    world.step(0.1);
    const QImage shot = testsupport::screenshot(world.engine(), "xocdia_table_chips.png");
    EXPECT_EQ(t->gateChipCount(0), 18); // three chips a 16000 from each of six players
    for (engine::Node* button : t->widgets().betButtons)
        EXPECT_GT(inkOf(shot, button), 100);
    EXPECT_EQ(t->widgets().gateOwn[0]->text(), QStringLiteral("16,000"));
    EXPECT_LAYOUT_CLEAN(world.engine(), xocdiaRules(), "xocdia_table_chips");
}

TEST(XocDiaScreen, TheSideBetPanelAnOfferAndTheLabels)
{
    XocDiaWorld world;
    XocDiaControler* t = openWithBets(world);
    ASSERT_NE(t, nullptr);
    t->showSideBets(true);
    t->stepSideBet(true);
    world.step(0.1);
    testsupport::LayoutRules rules = xocdiaRules();
    // The panel and the offer are modal over the table.
    rules.overlays << QStringLiteral("*/SideBetPanel") << QStringLiteral("*/SideBetOffer");
    const QImage panel = testsupport::screenshot(world.engine(), "xocdia_table_sidebets.png");
    EXPECT_GT(inkOf(panel, t->widgets().sideBetRows[1].row), 500);
    EXPECT_EQ(t->widgets().sideBetAmount->text(), QStringLiteral("2,000"));
    EXPECT_LAYOUT_CLEAN(world.engine(), rules, "xocdia_table_sidebets");
    const auto slotAt = [&](int seat) { return t->board().playerAtSeat(seat)->slotId; };
    t->sendSideBet(4);
    ASSERT_TRUE(world.sentWithoutTime("SIDE_BET"));
    world.pushFrame(testsupport::replyWithStatus(testsupport::ShellTestWorld::codeOf("SIDE_BET"), 0));
    t->showSideBets(false);
    // Every seat but the banker's with a label, one offer waiting.
    for (int seat : {1, 2, 5, 6})
        world.pushFrame(xd::sideBetFrame({2, slotAt(seat), seat == 6 ? 20 : seat, seat % 2}));
    world.pushFrame(xd::sideBetFrame({1, slotAt(6), 3, 1}));
    world.step(0.1);
    const QImage offer = testsupport::screenshot(world.engine(), "xocdia_table_sidebet_offer.png");
    EXPECT_GT(inkOf(offer, t->widgets().offerText->node()), 500);
    for (int seat : {1, 2, 4, 5, 6})
        EXPECT_GT(inkOf(offer, t->widgets().sideBetLabels[std::size_t(seat)]->node()), 50) << seat;
    EXPECT_LAYOUT_CLEAN(world.engine(), rules, "xocdia_table_sidebet_offer");
}

TEST(XocDiaScreen, TheSaleOfferedAndBought)
{
    XocDiaWorld world;
    XocDiaControler* t = openWithBets(world);
    ASSERT_NE(t, nullptr);
    world.pushFrame(attr(0, "sell_gate", "1"));
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kBuyGate));
    world.step(1.6); // the small gates' chips are home
    const QImage offer = testsupport::screenshot(world.engine(), "xocdia_table_sale.png");
    EXPECT_GT(inkOf(offer, t->widgets().buyButton), 100);
    EXPECT_EQ(t->widgets().status->text(), QStringLiteral("Nhà cái bán lẻ"));
    EXPECT_LAYOUT_CLEAN(world.engine(), xocdiaRules(), "xocdia_table_sale");
    world.pushFrame(attr(4, "buy_gate", ""));
    world.step(0.1);
    const QImage bought = testsupport::screenshot(world.engine(), "xocdia_table_bought.png");
    EXPECT_GT(inkOf(bought, t->widgets().boughtTexts[2]->node()), 50);
    EXPECT_LAYOUT_CLEAN(world.engine(), xocdiaRules(), "xocdia_table_bought");
}

TEST(XocDiaScreen, TheOpenedBowlWithThePayoutAndTheSummary)
{
    XocDiaWorld world;
    XocDiaControler* t = openWithBets(world);
    ASSERT_NE(t, nullptr);
    world.pushFrame(frames::enterStateFrame(XocDiaWorld::kSellGate));
    world.pushFrame(xd::divideChipFrame(
        {3, 1, 5, {{0, 250000}, {1, -16000}, {2, 12000}, {3, -5000}, {4, 1000000}, {5, -21000}, {6, 3000}}}));
    world.step(2.5); // the lid aside, the gates lit, the banker about to collect
    ASSERT_TRUE(t->payout().lidUp());
    const QImage payout = testsupport::screenshot(world.engine(), "xocdia_table_payout.png");
    EXPECT_GT(inkOf(payout, t->widgets().coins), 500);
    EXPECT_GT(inkOf(payout, t->widgets().lid), 1000);
    EXPECT_EQ(t->widgets().status->text(), QStringLiteral("Mở bát"));
    EXPECT_LAYOUT_CLEAN(world.engine(), xocdiaRules(), "xocdia_table_payout");
    world.step(4.2); // every chip home, the figures pulsing
    const QImage summary = testsupport::screenshot(world.engine(), "xocdia_table_summary.png");
    EXPECT_EQ(t->widgets().status->text(), QStringLiteral("Tổng kết"));
    EXPECT_EQ(t->widgets().figures[0]->text(), QStringLiteral("+12000"));
    for (int seat = 0; seat < XocDiaControler::kSeats; ++seat)
        EXPECT_GT(inkOf(summary, t->widgets().figures[std::size_t(seat)]->node()), 50) << seat;
    for (engine::Node* button : t->widgets().betButtons)
        EXPECT_FALSE(shown(button));
    EXPECT_LAYOUT_CLEAN(world.engine(), xocdiaRules(), "xocdia_table_summary");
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

// The bowl's plate and lid, made again at each size they hold while the bowl shakes, are
// painted band by band: their large discs at once would be blended on Qt's worker threads.
TEST(XocDiaScreen, TheBowlIsPaintedInBandsOfRows)
{
    XocDiaWorld world;
    XocDiaControler* t = world.open(XocDiaWorld::tableData(2, kSeven, XocDiaWorld::kBuyGate), QStringLiteral("1000"));
    ASSERT_NE(t, nullptr);
    for (engine::Node* part : {t->widgets().bowl, t->widgets().lid}) {
        ASSERT_NE(part, nullptr);
        SCOPED_TRACE(part->name().toStdString());
        const engine::Image* picture = part->getComponent<engine::Image>();
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(engine::Sprites::has(picture->sprite()));
        engine::PaintCache::setBudget(0); // drawn straight onto the recorder
        testsupport::PaintRecorder device(QSize(500, 500));
        QPainter p(&device);
        engine::Sprites::draw(p, QRectF(20, 20, 400, 400), picture->sprite());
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
        EXPECT_GE(discs, 300 / engine::kShapeRows);
    }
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
