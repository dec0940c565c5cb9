// The Xì dách table's screen states with all six seats taken, through the layout check: nothing
// a player reads covers another part, nothing runs off the screen.
#include "tests/games/cards/xidach/xidach_table_world.h"

#include "engine/widgets/text.h"
#include "games/cards/xidach/xidach_controller.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/layout_check.h"
#include "tests/support/node_checks.h"
#include "tools/demo_server/table/table_frames.h"

#include <gtest/gtest.h>

#include <functional>

namespace games::cards::xidach::test {
namespace {

namespace frames = demo::frames;
namespace xd = demo::xidach;
using testsupport::cards;

// The dealer at slot 0; the player at slot 2 (seat 0); the others round the table, with names
// as long as a seat shows them.
const std::vector<Player> kSix{{0, "nha_cai_lon", 4800000, true}, {1, "binh_minh_9", 250000},
                               {2, XiDachWorld::kMe, 123456789},  {3, "chi_chi_chi", 9000},
                               {4, "dung_dung_1", 1200000},       {5, "em_ut_em_ut", 70000}};

QByteArray attr(int slot, const QByteArray& icon, const QByteArray& content = {})
{
    return frames::playerAttrFrame({slot, icon, content, 0});
}

// Every hand dealt: `mine` face up in the own hand, `backs` backs at each other seat; every
// player has bet.
xd::Board dealt(int backs, const char* mine)
{
    xd::Board board;
    for (int slot = 0; slot < 6; ++slot)
        board.hands.push_back(
            {slot, slot == 2 ? cards(mine) : std::vector<int>(std::size_t(backs), 52), {}, {}, {}});
    board.bets = {{1, 3000000}, {2, 2000000}, {3, 1000000}, {4, 1000000}, {5, 5000000}};
    return board;
}

// The most a hand holds, at every seat; the own five cards are a hand over by itself.
xd::Board fullHands()
{
    return dealt(5, "2H 3S 4D 2C 3D");
}

// Each seat's hand turned up with the longest point texts a seat shows.
void showEveryHand(XiDachWorld& world)
{
    world.pushFrame(xd::showHandFrame({0, cards("KS 8D"), "point0", "18", {}}));
    world.pushFrame(xd::showHandFrame({1, cards("2S 3C 4S 5S 6S"), "point5", "20", {}}));
    world.pushFrame(xd::showHandFrame({2, cards("2H 3S 4D 2C 3D"), "point5", "14", {}}));
    world.pushFrame(xd::showHandFrame({3, cards("QH 5C 9S"), "point-2", "24", {}}));
    world.pushFrame(xd::showHandFrame({4, cards("AS AH"), "point20", "21", {}}));
    world.pushFrame(xd::showHandFrame({5, cards("9C 5D"), "point-3", "14", {}}));
}

// The pieces a state shows at every seat.
struct Shows {
    bool points = false;  // every seat's points box
    bool grades = false;  // every seat's result text
    bool money = false;   // every seat's money change
};

struct State {
    const char* name;
    std::function<QByteArray()> open;
    std::function<void(XiDachWorld&)> then;
    Shows every;
    // What else the state is about, checked on the table.
    std::function<bool(const XiDachController&)> about;
};

// The widest money a seat shows beside its grade, at a side seat.
const std::vector<frames::SlotResult> kResults{{1, xd::kGradeWin, 123456789}, {2, xd::kGradeWin, 2000000},
                                               {3, xd::kGradeLoss, -1000000}, {4, xd::kGradeWin, 2000000},
                                               {5, xd::kGradeLoss, -5000000}, {0, xd::kGradeDraw, 0}};

void settle(XiDachWorld& w)
{
    showEveryHand(w);
    w.pushFrame(xd::divideChipFrame(0, {{1, 3000000}, {2, 2000000}, {3, -1000000}, {4, 2000000}, {5, -5000000}}));
    w.pushFrame(xd::gameOverFrame(kResults));
    w.step(1.6); // the chips have landed, the money has risen
}

using testsupport::shown;

const State kStates[] = {
    {"xidach_before_start", [] { return XiDachWorld::tableData(2, false, kSix, {}, 0); },
     [](XiDachWorld& w) {
         w.pushFrame(frames::setTurnFrame({-2, 10, 0}));
         w.step(0.2);
     },
     {}, [](const XiDachController& t) { return shown(t.widgets().countdown->node()); }},
    {"xidach_deal", [] { return XiDachWorld::tableData(2, false, kSix, {}, 0); },
     [](XiDachWorld& w) {
         w.pushFrame(xd::startMatchFrame(dealt(2, "9H 7S")));
         w.step(1);
     },
     {}, [](const XiDachController& t) { return t.myCardCount() == 2 && t.seatCardCount(3) == 2; }},
    {"xidach_bet_panel",
     [] { return XiDachWorld::tableData(2, true, kSix, {-1, 10, 0}, XiDachWorld::kBetState); },
     [](XiDachWorld& w) {
         for (int slot : {1, 3, 4, 5})
             w.pushFrame(attr(slot, "bet", "5000000"));
         w.step(0.5);
     },
     {}, [](const XiDachController& t) {
         return shown(t.widgets().betPanel) && shown(t.widgets().stateButtons[2]) &&
                shown(t.widgets().stacks[3]);
     }},
    {"xidach_hit_stay",
     [] { return XiDachWorld::tableData(2, true, kSix, {-1, 20, 4}, XiDachWorld::kPrepareState, dealt(5, "9H 2S 3D")); },
     [](XiDachWorld& w) { w.step(0.5); }, {},
     [](const XiDachController& t) {
         return shown(t.widgets().stateButtons[0]) && shown(t.widgets().stateButtons[1]) &&
                t.seatCardCount(3) == 5 && t.seatCardCount(1) == 5;
     }},
    // The own seat's best hand drops in as a banner over the table; near the end of its fall.
    {"xidach_points_and_specials",
     [] { return XiDachWorld::tableData(2, true, kSix, {-1, 20, 4}, XiDachWorld::kPrepareState, fullHands()); },
     [](XiDachWorld& w) {
         w.pushFrame(attr(1, "point-2", "24"));
         w.pushFrame(attr(3, "point0", "21"));
         w.pushFrame(attr(4, "point10", "21"));
         w.pushFrame(attr(5, "point-3", "14"));
         w.pushFrame(attr(0, "point5", "20"));
         w.pushFrame(attr(2, "point20", "21"));
         w.step(1.5);
     },
     {.points = true}, [](const XiDachController& t) { return t.points().bannerShown(); }},
    {"xidach_done_marks",
     [] { return XiDachWorld::tableData(2, true, kSix, {-1, 20, 4}, XiDachWorld::kPrepareState, fullHands()); },
     [](XiDachWorld& w) {
         for (int slot = 0; slot < 6; ++slot) {
             w.pushFrame(attr(slot, "point5", "20"));
             w.pushFrame(attr(slot, "done"));
         }
         w.step(1.5);
     },
     {.points = true, .grades = true}, nullptr},
    {"xidach_dealers_turn",
     [] { return XiDachWorld::tableData(2, true, kSix, {0, 20, 4}, XiDachWorld::kPrepareState, dealt(3, "9H 7S 2C")); },
     [](XiDachWorld& w) {
         w.pushFrame(xd::showHandFrame({0, cards("KS 8D 2C"), "point-1", "20", {}}));
         w.step(1);
     },
     {}, [](const XiDachController& t) { return t.clocks().mode() == table::SeatClocks::Mode::Seat; }},
    {"xidach_leave_notice",
     [] { return XiDachWorld::tableData(2, true, kSix, {-1, 20, 4}, XiDachWorld::kPrepareState, fullHands()); },
     [](XiDachWorld& w) {
         XiDachController::instance()->showNoti();
         w.step(0.5);
     },
     {}, [](const XiDachController& t) { return t.regQuit() && shown(t.widgets().leaveNotice); }},
    {"xidach_showdown",
     [] { return XiDachWorld::tableData(2, true, kSix, {}, XiDachWorld::kPrepareState, fullHands()); },
     [](XiDachWorld& w) {
         showEveryHand(w);
         w.step(1);
     },
     {.points = true}, nullptr},
    {"xidach_result",
     [] { return XiDachWorld::tableData(2, true, kSix, {}, XiDachWorld::kPrepareState, fullHands()); }, settle,
     {.points = true, .grades = true, .money = true}, nullptr},
    {"xidach_next_countdown",
     [] { return XiDachWorld::tableData(2, true, kSix, {}, XiDachWorld::kPrepareState, fullHands()); },
     [](XiDachWorld& w) {
         settle(w);
         w.pushFrame(frames::setTurnFrame({-2, 10, 0}));
         w.step(0.2);
     },
     {.points = true, .grades = true, .money = true},
     [](const XiDachController& t) { return shown(t.widgets().countdown->node()); }},
    // A server listing more cards than a hand holds: every row keeps to its room.
    {"xidach_flooded_rows",
     [] { return XiDachWorld::tableData(2, true, kSix, {-1, 20, 4}, XiDachWorld::kPrepareState); },
     [](XiDachWorld& w) {
         for (int slot = 0; slot < 6; ++slot)
             w.pushFrame(xd::dealFrame(slot, std::vector<int>(40, slot == 2 ? 1 : 52)));
         w.step(1.5);
     },
     {}, [](const XiDachController& t) { return t.myCardCount() == 5 && t.seatCardCount(3) == 5; }},
    // A watcher sees the bottom seat's player as any other, cards in that seat's own row.
    {"xidach_watcher_result",
     [] { return XiDachWorld::tableData(-1, true, kSix, {}, XiDachWorld::kPrepareState, dealt(5, "AS AH")); }, settle,
     {.points = true, .grades = true, .money = true},
     [](const XiDachController& t) { return t.seatCardCount(0) == 2 && t.myCardCount() == 0; }},
};

TEST(XiDachLayout, EveryStateWithSixSeatsTaken)
{
    for (const State& state : kStates) {
        SCOPED_TRACE(state.name);
        XiDachWorld world;
        XiDachController* t = world.open(state.open(), QStringLiteral("1000000"));
        ASSERT_NE(t, nullptr);
        world.step(0.6); // the avatars' pictures are in
        state.then(world);
        for (int seat = 0; seat < XiDachController::kSeats; ++seat) {
            const table::SeatView& view = t->widgets().seats[std::size_t(seat)];
            EXPECT_TRUE(t->points().shown(seat) || !state.every.points) << seat;
            EXPECT_TRUE(shown(view.grade.get()->node()) || !state.every.grades) << seat;
            EXPECT_TRUE(shown(view.money.get()->node()) || !state.every.money) << seat;
        }
        if (state.about) {
            EXPECT_TRUE(state.about(*t));
        }
        EXPECT_LAYOUT_CLEAN(world.engine(), testsupport::tableRules(), state.name);
    }
}

} // namespace
} // namespace games::cards::xidach::test
