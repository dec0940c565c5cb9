// The Tiến lên table's screen states through the layout check, at both of its controllers:
// nothing a player reads covers another part, nothing runs off the screen.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "core/services/app_state.h"
#include "games/cards/tlmn/board_manager.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "tests/support/layout_check.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace games::cards::tlmn::test {
namespace {

namespace wire = testsupport::wire;

// "me" at slot 2 (seat 0); slot 3 sits at seat 1 on the right, slot 0 at seat 2 on top, slot 1
// at seat 3 on the left. Each holds 13 cards of its own.
const std::vector<int> kTopHand{0, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19};
const std::vector<int> kLeftHand{20, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33, 34, 35};
const std::vector<int> kRightHand{36, 37, 38, 39, 40, 44, 45, 46, 47, 48, 49, 50, 51};

QByteArray inMatch()
{
    return TlmnWorld::fullState(2, true, kFour, 2, 20, 4, TlmnWorld::kTurnState,
                                {{2, 1, -1, kHand}, {0, 0, 13}, {1, 0, 13}, {3, 0, 13}});
}

QByteArray shown(int slot, const std::vector<int>& cards)
{
    QByteArray out = wire::byte(slot) + wire::int16(int(cards.size()));
    for (int id : cards)
        out += wire::byte(id);
    return out;
}

QByteArray countdown(bool board)
{
    return wire::byte(-2) + wire::int16(10) + (board ? QByteArray() : wire::int16(0));
}

// The result of every seat: the own seat first, one of them frozen.
QByteArray gameOver(bool board)
{
    const std::vector<std::pair<int, qint64>> money{{2, 39000}, {0, -13000}, {1, -13000}, {3, -13000}};
    QByteArray out = wire::byte(int(money.size()));
    int grade = 1;
    for (const auto& [slot, amount] : money)
        out += wire::byte(slot) + wire::byte(board ? int(grade == 1) : grade) + wire::int64(amount), ++grade;
    return board ? out + wire::str(QString()) : out;
}

struct State {
    const char* name;
    std::function<void(TlmnWorld&, bool board)> reach;
};

void openBeforeStart(TlmnWorld& world)
{
    ASSERT_TRUE(world.openTable(TlmnWorld::fullState(2, false, kFour, -1, 0, 0, 0, {})));
    world.step(0.6); // the avatars' pictures are in
}

void openInMatch(TlmnWorld& world)
{
    ASSERT_TRUE(world.openTable(inMatch()));
    world.step(0.6);
}

// Two plays of the own hand in the middle: the last and one pushed up under it.
const std::vector<int> kFirstPlay{2, 15};
const std::vector<int> kLastPlay{3, 16, 29};

void playTwice(TlmnWorld& world)
{
    world.pushFields("MOVE", TlmnWorld::move(kFirstPlay, 2));
    world.step(0.6);
    world.pushFields("MOVE", TlmnWorld::move(kLastPlay, 2));
    world.step(0.6);
}

// What is left of the own hand after both plays, laid open with every other seat's 13.
void showEveryHand(TlmnWorld& world)
{
    std::vector<int> left;
    for (int id : kHand)
        if (std::find(kFirstPlay.begin(), kFirstPlay.end(), id) == kFirstPlay.end()
            && std::find(kLastPlay.begin(), kLastPlay.end(), id) == kLastPlay.end())
            left.push_back(id);
    world.pushFields("SHOW_PLAYER_CARD", shown(0, kTopHand));
    world.pushFields("SHOW_PLAYER_CARD", shown(1, kLeftHand));
    world.pushFields("SHOW_PLAYER_CARD", shown(3, kRightHand));
    world.pushFields("SHOW_PLAYER_CARD", shown(2, left));
}

void endTheMatch(TlmnWorld& world, bool board)
{
    playTwice(world);
    world.pushFields("SET_PLAYER_ATTR", wire::byte(3) + wire::ascii("freeze") + wire::ascii("") + wire::byte(0));
    showEveryHand(world);
    world.step(0.6);
    world.pushFields("GAMEOVER", gameOver(board));
}

const State kStates[] = {
    {"before_start",
     [](TlmnWorld& world, bool board) {
         openBeforeStart(world);
         world.pushFields("SET_TURN", countdown(board));
         world.step(0.2);
     }},
    {"deal",
     [](TlmnWorld& world, bool) {
         openBeforeStart(world);
         world.pushFields("START_MATCH", TlmnWorld::startMatch({{2, 1, -1, kHand}, {0, 0, 13}, {1, 0, 13}, {3, 0, 13}}));
         world.step(0.6);
     }},
    {"mid_match",
     [](TlmnWorld& world, bool) {
         openInMatch(world);
         world.pushFields("MOVE", TlmnWorld::move({7, 20}, 1));
         world.step(0.6);
         world.pushFields("MOVE", TlmnWorld::move({8, 21}, 0));
         world.step(0.6);
     }},
    {"watching",
     [](TlmnWorld& world, bool) {
         ASSERT_TRUE(world.openTable(TlmnWorld::fullState(-1, true, kFour, 1, 20, 4, TlmnWorld::kTurnState,
                                                          {{0, 0, 13}, {1, 0, 13}, {2, 0, 13}, {3, 0, 13}})));
         world.step(0.6);
         world.pushFields("MOVE", TlmnWorld::move({7, 20}, 1));
         world.step(0.6);
     }},
    {"special_hand",
     [](TlmnWorld& world, bool) {
         openInMatch(world);
         playTwice(world);
         world.pushFields("SET_PLAYER_ATTR", wire::byte(0) + wire::ascii("finish_by_3_of_spade_success")
                                                 + wire::ascii("") + wire::byte(0));
         world.step(0.2);
     }},
    {"side_seats_open",
     [](TlmnWorld& world, bool) {
         openInMatch(world);
         playTwice(world);
         world.pushFields("SHOW_PLAYER_CARD", shown(1, kLeftHand));
         world.pushFields("SHOW_PLAYER_CARD", shown(3, kRightHand));
         world.step(0.8);
     }},
    {"top_seat_open",
     [](TlmnWorld& world, bool) {
         openInMatch(world);
         playTwice(world);
         world.pushFields("SHOW_PLAYER_CARD", shown(0, kTopHand));
         world.step(0.8);
     }},
    {"leave_notice",
     [](TlmnWorld& world, bool) {
         openInMatch(world);
         table::TableController::live()->showNoti();
         world.step(0.2);
     }},
    {"showdown",
     [](TlmnWorld& world, bool) {
         openInMatch(world);
         playTwice(world);
         showEveryHand(world);
         world.step(0.8);
     }},
    {"result_coins_flying",
     [](TlmnWorld& world, bool board) {
         services::AppState::instance().currentScreen = QStringLiteral("TableList");
         openInMatch(world);
         endTheMatch(world, board);
         world.step(0.3);
     }},
    {"result",
     [](TlmnWorld& world, bool board) {
         openInMatch(world);
         endTheMatch(world, board);
         world.step(0.6);
     }},
    {"next_countdown",
     [](TlmnWorld& world, bool board) {
         openInMatch(world);
         endTheMatch(world, board);
         world.step(1.5);
         world.pushFields("SET_TURN", countdown(board));
         world.step(0.2);
     }},
};

// What a player expects to lie on each other at this table, beyond every table's.
testsupport::LayoutRules tlmnRules()
{
    testsupport::LayoutRules rules;
    rules.intended = {
        // The flash lights the felt under the play that lands on it.
        {QStringLiteral("*/Middle/Flash"), QStringLiteral("*/Middle/*/Card*")},
        // The plays before the last lie pushed up under it.
        {QStringLiteral("*/Middle/Older/Card*"), QStringLiteral("*/Middle/Last/Card*")},
        // A dealt back crosses whatever lies on its way from the deck to its seat.
        {QStringLiteral("*/Middle/Card*"), QStringLiteral("*")},
        // The board's own hand lies edge to edge in its row, and is dealt from one pile.
        {QStringLiteral("*/MyCards/MyCard*"), QStringLiteral("*/MyCards/MyCard*"), true},
        // The match's coins fly from seat to seat over the table, in a heap.
        {QStringLiteral("TLMN/Coins/*"), QStringLiteral("*")},
    };
    return testsupport::tableRules() + rules;
}

TEST(TlmnLayout, EveryStateOfTheClassicController)
{
    for (const State& state : kStates) {
        SCOPED_TRACE(state.name);
        TlmnWorld world;
        state.reach(world, false);
        EXPECT_LAYOUT_CLEAN(world.engine(), tlmnRules(), (std::string("tlmn_") + state.name).c_str());
    }
}

TEST(TlmnLayout, EveryStateOfTheBoardController)
{
    for (const State& state : kStates) {
        SCOPED_TRACE(state.name);
        TlmnWorld world(&TlmnWorld::buildBoard);
        state.reach(world, true);
        EXPECT_LAYOUT_CLEAN(world.engine(), tlmnRules(), (std::string("tlmn_board_") + state.name).c_str());
    }
}

} // namespace
} // namespace games::cards::tlmn::test
