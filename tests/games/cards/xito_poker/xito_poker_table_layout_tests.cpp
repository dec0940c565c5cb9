// The poker tables' screen states through the layout check, at four seats and at the most each
// table seats (five at Xì tố, nine at Poker): nothing a player reads covers another part,
// nothing runs off the screen.
#include "tests/games/cards/xito_poker/xito_poker_table_world.h"

#include "core/services/app_state.h"
#include "games/cards/xito_poker/xito_poker_controller.h"
#include "tests/support/layout_check.h"

#include <gtest/gtest.h>

#include <string>

namespace games::cards::xito_poker::test {
namespace {

namespace dx = demo::xitopoker;

enum class State { BeforeStart, Deal, MidMatch, RaisePanel, LeaveNotice, Showdown, Result, CountdownOverResult };

struct LayoutCase {
    Twin twin;
    int players;
    State state;
    const char* name;
};

// Long nicks and balances of every size: the widest a seat shows.
std::vector<SeatEntry> seatsOf(int count, int mySlot)
{
    const char* nicks[] = {"an_khang_99", "binh_minh_x", "chi_pheo_88", "dung_si_123", "em_be_xinh",
                           "phuong_hoang", "giang_ho_77", "ha_noi_pho", "khoa_hoc_1"};
    std::vector<SeatEntry> out;
    for (int slot = 0; slot < count; ++slot)
        out.push_back(player(slot, slot == mySlot ? kMe : nicks[slot], 1234567890 + 987654321LL * slot, slot == 1));
    return out;
}

// Every seat in the match with its cards (Xì tố: four, the first hidden from the others; Poker:
// two hidden), bets of every size in front of them and, at Poker, four cards on the board.
dx::BoardBlock boardOf(Twin twin, int players)
{
    dx::BoardBlock board;
    board.first = 1000;
    for (int slot = 0; slot < players; ++slot) {
        dx::BoardSeat s;
        s.slot = slot;
        if (twin == Twin::XiTo)
            s.cards = slot == 0 ? std::vector<int>{0, 13, 26, 4} : std::vector<int>{52, 1 + slot, 14 + slot, 27 + slot};
        else
            s.cards = slot == 0 ? std::vector<int>{0, 13} : std::vector<int>{52, 52};
        s.available = 20000000;
        s.stake = 1000 + 1250000LL * (slot % 3);
        s.gathered = 1000;
        board.seats.push_back(s);
    }
    board.community = {9, 23, 37, 50, 3};
    board.markers = {1, 2, 3 % players};
    return board;
}

// The cards each seat lays open at the showdown, its hand's name beside them.
void pushShowdown(PokerWorld& world, Twin twin, int players)
{
    const char* names[] = {"Thùng phá sảnh", "Cù lũ", "Sám cô", "Mậu thầu", "Thú", "Đôi", "Sảnh", "Thùng", "Tứ quý"};
    if (twin == Twin::XiTo) {
        for (int slot = 0; slot < players; ++slot)
            world.push(dx::xiToShowFrame(slot, {slot, 13 + slot, 26 + slot, 39 + slot, 8 + slot},
                                         QString::fromUtf8(names[slot])));
        return;
    }
    dx::PokerShowdown s;
    s.bestSlot = 1;
    s.bestName = QStringLiteral("Thùng phá sảnh");
    for (int slot = 0; slot < players; ++slot)
        s.seats.push_back({slot, {2 * slot, 2 * slot + 1}, {2 * slot, 9, 23, 37, 50}, QString::fromUtf8(names[slot])});
    world.push(dx::pokerShowFrame(s));
}

// The match's end: the pot to seat 1, a result for every seat (a loss, a win, a draw at Poker).
void pushResult(PokerWorld& world, int players)
{
    std::vector<dx::Share> shares;
    std::vector<demo::frames::SlotResult> results;
    for (int slot = 0; slot < players; ++slot) {
        const bool winner = slot == 1;
        shares.push_back({slot, 1251000, winner ? 1251000LL * players : 0});
        const int grade = winner ? 1 : slot == 2 ? 10 : 0;
        results.push_back({slot, grade, winner ? 1251000LL * (players - 1) : slot == 2 ? 0 : -1251000});
    }
    world.push(dx::divideChipFrame({shares, 1251000LL * players}));
    world.push(dx::gameOverFrame(results));
}

void reach(PokerWorld& world, const LayoutCase& c)
{
    const int players = c.players;
    if (c.state == State::BeforeStart || c.state == State::Deal) {
        XiToPokerController* table = world.open(world.fullState(0, false, seatsOf(players, 0), -1, 0));
        ASSERT_NE(table, nullptr);
        if (c.state == State::BeforeStart) {
            world.push(demo::frames::setTurnFrame({-2, 10, 0}));
            world.step(0.3);
            return;
        }
        // A match starts with the seats' cards only; the board's come later.
        dx::BoardBlock start = boardOf(c.twin, players);
        start.community.clear();
        world.push(dx::startMatchFrame(world.variant(), start));
        world.step(0.2);
        return;
    }
    XiToPokerController* table = world.open(
        world.fullState(0, true, seatsOf(players, 0), 0, kCallTurn, boardOf(c.twin, players)), QStringLiteral("1,000"));
    ASSERT_NE(table, nullptr);
    // Every kind of seat label at once: a raise, a call, a check, a fold.
    world.push(dx::raiseFrame({1, "raise", 2501000, 1000}));
    world.push(dx::raiseFrame({2, "call", 2501000, 1000}));
    world.push(dx::checkFrame(3 % players));
    if (players > 4)
        world.push(dx::foldFrame(4));
    world.push(demo::frames::setTurnFrame({0, 20, 3}));
    world.push(demo::frames::enterStateFrame(kCallTurn));
    world.step(1.0);
    switch (c.state) {
    case State::RaisePanel:
        // Poker raises from the own chips, Xì tố from the board's amount: both hold enough.
        services::AppState::instance().chipBalance = 20000000;
        table->showToPanel(true);
        ASSERT_TRUE(table->raisePanel().isOpen());
        table->sliderChaned2(QStringLiteral("cong"));
        world.step(0.1);
        return;
    case State::LeaveNotice:
        table->showNoti();
        ASSERT_TRUE(table->regQuit());
        world.step(0.3);
        return;
    case State::Showdown:
    case State::Result:
    case State::CountdownOverResult:
        break;
    default:
        return;
    }
    pushShowdown(world, c.twin, players);
    world.step(1.0);
    if (c.state == State::Showdown)
        return;
    pushResult(world, players);
    // The labels pulse: checked as they are largest.
    world.step(1.95);
    if (c.state == State::Result)
        return;
    world.push(demo::frames::setTurnFrame({-2, 10, 0}));
    world.step(0.3);
}

class PokerLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PokerLayout, NothingCoversAnotherPartNorRunsOffTheScreen)
{
    const LayoutCase c = GetParam();
    PokerWorld world(c.twin);
    reach(world, c);
    if (HasFatalFailure())
        return;
    const std::string name = std::string(c.twin == Twin::XiTo ? "xito_" : "poker_") + c.name + "_"
                             + std::to_string(c.players);
    testsupport::LayoutRules rules = testsupport::tableRules();
    // The dealer's and the blinds' marks sit on their avatar's edge, as the owner's does.
    rules.intended.push_back({QStringLiteral("*/Seat*/Marker"), QStringLiteral("*/Seat*/Avatar"), true});
    rules.intended.push_back({QStringLiteral("*/Seat*/Marker"), QStringLiteral("*/Seat*/Ring"), true});
    // The cards of a deal leave one deck, those still waiting there on top of one another.
    if (c.state == State::Deal)
        rules.intended.push_back({QStringLiteral("*/Cards/Card"), QStringLiteral("*/Cards/Card")});
    EXPECT_LAYOUT_CLEAN(world.engine(), rules, name.c_str());
}

std::vector<LayoutCase> cases()
{
    const std::pair<State, const char*> states[] = {
        {State::BeforeStart, "before_start"}, {State::Deal, "deal"},
        {State::MidMatch, "mid_match"},       {State::RaisePanel, "raise_panel"},
        {State::LeaveNotice, "leave_notice"}, {State::Showdown, "showdown"},
        {State::Result, "result"},            {State::CountdownOverResult, "countdown_over_result"},
    };
    std::vector<LayoutCase> out;
    for (const auto& [twin, most] : {std::pair{Twin::XiTo, 5}, std::pair{Twin::Poker, 9}})
        for (int players : {4, most})
            for (const auto& [state, name] : states)
                out.push_back({twin, players, state, name});
    return out;
}

INSTANTIATE_TEST_SUITE_P(States, PokerLayout, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return std::string(info.param.twin == Twin::XiTo ? "XiTo_" : "Poker_")
                                    + info.param.name + "_" + std::to_string(info.param.players);
                         });

} // namespace
} // namespace games::cards::xito_poker::test
