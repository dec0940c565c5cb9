// The Chắn table's screen states with all four seats taken, through the layout check: nothing
// a player reads covers another part, nothing runs off the screen. With PORTAL_SCREENSHOT_DIR
// set the pictures are kept there.
#include "tests/games/cards/chan/chan_table_world.h"

#include "engine/widgets/text.h"
#include "games/cards/chan/chan_controller.h"
#include "tests/support/layout_check.h"
#include "tests/support/node_checks.h"
#include "tests/support/screen_check.h"
#include "tools/demo_server/table/table_frames.h"

#include <gtest/gtest.h>

#include <functional>

namespace games::cards::chan::test {
namespace {

namespace frames = demo::frames;
namespace ch = demo::chan;
using testsupport::shown;

// The player at slot 1 (seat 0); names as long as a seat shows them.
const std::vector<Player> kFour{{0, "chi_chi_chi", 4800000, true},
                                {1, ChanWorld::kMe, 123456789},
                                {2, "binh_minh_9", 250000},
                                {3, "dung_dung_1", 9000}};

// Gives consecutive ids that wrap from 29 to 0, so each stays within 0 to 29. For example, run(21,
// 10) is 21 to 29 and then 0.
std::vector<int> run(int from, int count)
{
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back((from + i) % 30);
    return ids;
}

// Every seat with `pairs` pairs on line 1, `discards` on line 2 and two cards on line 0.
std::vector<SlotLines> lines(int pairs, int discards)
{
    std::vector<SlotLines> board;
    // The starts are multiplied by the slot so that the seats get different cards: slot 3 has
    // pairs from 9 and discards from 21.
    for (int slot = 0; slot < 4; ++slot)
        board.push_back({slot, {run(slot, 2), run(slot * 3, pairs * 2), run(slot * 7, discards)}});
    // The middle is listed with one empty line, so no card lies there.
    board.push_back({-1, {{}}});
    return board;
}

// Each entry opens with the slot and ends with the amount. The nine-digit loss is the longest
// money text that a seat has to find room for in these states.
const std::vector<frames::SlotResult> kResults{{0, 1, -123456789}, {1, 2, 2000000}, {2, 1, -1000000}, {3, 1, -5000000}};

// One screen to check. The test opens the table with the bytes from open, lets then drive it into
// the state, and asks about whether it got there. As open is a function, its frame is built while
// the test runs and not during static initialisation.
struct State {
    const char* name;
    std::function<QByteArray()> open;
    std::function<void(ChanWorld&)> then;
    std::function<bool(const ChanController&)> about;
};

const State kStates[] = {
    {"chan_before_start", [] { return ChanWorld::tableData(1, false, kFour); },
     [](ChanWorld& w) {
         w.pushFrame(frames::setTurnFrame({-2, 10, 0}));
         w.step(0.2);
     },
     [](const ChanController& t) { return shown(t.widgets().countdown->node()); }},
    {"chan_mid_match",
     [] {
         return ChanWorld::tableData(1, true, kFour, {2, 20, 4}, lines(3, 6));
     },
     [](ChanWorld& w) {
         // The card is dealt to slot 3 first, so that it is the newest discard when slot 0 eats
         // it.
         w.pushFrame(ch::moveFrame(ch::dealMove(3, {11})));
         w.pushFrame(ch::moveFrame(ch::eatMove(3, 0, 11)));
         w.step(1);
     },
     [](const ChanController& t) { return t.turnClock().running() && t.lines().rowCount(3, 1) == 4; }},
    {"chan_long_lines",
     [] {
         // Eight pairs are sixteen cards, but they fill two rows of eight, hence a row count of 8
         // beside ten discards.
         return ChanWorld::tableData(1, true, kFour, {1, 20, 4}, lines(8, 10));
     },
     [](ChanWorld& w) { w.step(0.2); },
     [](const ChanController& t) { return t.lines().discardCount(3) == 10 && t.lines().rowCount(1, 1) == 8; }},
    {"chan_result", [] { return ChanWorld::tableData(1, true, kFour, {}, lines(5, 8)); },
     [](ChanWorld& w) {
         w.pushFrame(ch::spreadFrame({1, {}, QStringLiteral("Ù"), QStringLiteral("Thua")}));
         w.pushFrame(ch::gameOverFrame(kResults, QStringLiteral("me ù")));
         w.step(0.5);
     },
     [](const ChanController& t) {
         // One seat without its money text is enough to say the result is not up yet.
         for (const table::SeatView& v : t.widgets().seats)
             if (!shown(v.money.get()->node()))
                 return false;
         return t.matchOver();
     }},
    {"chan_leave_notice",
     [] {
         return ChanWorld::tableData(1, true, kFour, {1, 20, 4}, lines(3, 6));
     },
     [](ChanWorld& w) {
         w.pushFrame(frames::setTurnFrame({-2, 5, 0}));
         // The leave is asked for with 0.4 s of the five-second count-down left, and the next step
         // runs past its end.
         w.step(4.6);
         ChanController::instance()->showNoti();
         w.step(0.5);
     },
     [](const ChanController& t) { return t.regQuit() && shown(t.widgets().leaveNotice); }},
    {"chan_watcher",
     [] {
         // With -1 there is no own slot to turn the seats round, so slot 0 is seat 0.
         return ChanWorld::tableData(-1, true, kFour, {0, 20, 4}, lines(4, 7));
     },
     [](ChanWorld& w) { w.step(0.2); }, [](const ChanController& t) { return t.lines().discardCount(0) == 7; }},
};

TEST(ChanLayout, EveryStateWithFourSeatsTaken)
{
    for (const State& state : kStates) {
        SCOPED_TRACE(state.name);
        // A new world for each state keeps cards, clocks and a registered leave from reaching the
        // next one.
        ChanWorld world;
        ChanController* t = world.open(state.open(), QStringLiteral("1000000"));
        // A failure here ends the whole test and the later states are not run, while the
        // expectations below let the loop go on.
        ASSERT_NE(t, nullptr);
        world.step(0.6); // the avatars' pictures are in
        state.then(world);
        // Checked before the layout: a state that was never reached could have a tidy screen and
        // pass for the wrong reason.
        EXPECT_TRUE(state.about(*t));
        // The pointer from constData() belongs to a temporary that lives only until this statement
        // ends, so the name must be built inside the call.
        testsupport::screenshot(world.engine(),
                                (QString::fromLatin1(state.name) + QStringLiteral(".png")).toUtf8().constData());
        EXPECT_LAYOUT_CLEAN(world.engine(), testsupport::tableRules(), state.name);
    }
}

} // namespace
} // namespace games::cards::chan::test
