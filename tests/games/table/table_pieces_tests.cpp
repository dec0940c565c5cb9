// The frame's small pieces on an engine of their own: the seat board, the count-down, the turn
// clock, the match scope, the result texts and the bet title's level.
#include "core/protocol/in_packet.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/effects/coin_effects.h"
#include "games/table/bet_title.h"
#include "games/table/match_result.h"
#include "games/table/match_scope.h"
#include "games/table/seat_board.h"
#include "games/table/start_countdown.h"
#include "games/table/turn_clock.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

#include <limits>

namespace games::table::test {
namespace {

namespace wire = testsupport::wire;

struct Owner : engine::Component {};

// A table of four seats with a SeatBoard over them. The views get just a name and an owner mark,
// so the board has to work with the other widgets of a seat absent. They are filled before the
// board is made, because it takes them in its constructor.
struct World {
    World()
    {
        screen = engine.root().createChild(QStringLiteral("Table"));
        owner = screen->addComponent<Owner>();
        for (int seat = 0; seat < 4; ++seat) {
            SeatView view;
            engine::Node* s = screen->createChild(QStringLiteral("Seat%1").arg(seat));
            view.name = s->createChild(QStringLiteral("Name"))->addComponent<engine::Text>();
            view.ownerMark = s->createChild(QStringLiteral("Owner"));
            // Hidden at the start, so a mark seen later was switched on by the board.
            view.ownerMark->setActive(false);
            views.push_back(view);
        }
        board = std::make_unique<SeatBoard>(4, views, QStringLiteral("empty"), nullptr);
    }
    void step(double seconds)
    {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            engine.step(1.0 / 60);
    }
    QString nameAt(int seat) const { return views[std::size_t(seat)].name->text(); }
    std::vector<bool> marks() const
    {
        std::vector<bool> out;
        for (const SeatView& v : views)
            out.push_back(v.ownerMark->activeSelf());
        return out;
    }

    engine::Engine engine;
    engine::Node* screen = nullptr;
    Owner* owner = nullptr;
    std::vector<SeatView> views;
    std::unique_ptr<SeatBoard> board;
};

// The balance is 1000 plus the slot, so a test can tell whose balance it reads.
SeatRecord player(int slot, const char* nick, bool owner = false)
{
    SeatRecord r;
    r.slotId = slot;
    r.nick = QString::fromLatin1(nick);
    r.balance = 1000 + slot;
    r.isOwner = owner;
    return r;
}

TEST(SeatBoard, ASnapshotSkipsSlotsOutsideTheTableAndKeepsTheFirstOfARepeat)
{
    World w;
    // The player is in slot 1, so slot 1 is shown at seat 0 and slot 0 at seat 3. Slots 7 and -1
    // do not exist at a table of four, and "hai" comes second for slot 1, which leaves two
    // players. Seat 1 stands for the empty slot 2 and stays blank.
    w.board->applySnapshot(1, {player(0, "an"), player(7, "xa"), player(1, "me"), player(1, "hai"), player(-1, "am")});
    EXPECT_EQ(w.board->playerCount(), 2);
    EXPECT_EQ(w.nameAt(0), QStringLiteral("me"));
    EXPECT_EQ(w.nameAt(3), QStringLiteral("an"));
    EXPECT_EQ(w.nameAt(1), QString());
}

TEST(SeatBoard, EveryOwnerMarkGoesBeforeTheNewOneShows)
{
    World w;
    // Two entries claim to be the owner and the later one, slot 2, wins. With the player in slot
    // 0, seats and slots have the same numbers, so the marks read directly as slots.
    w.board->applySnapshot(0, {player(0, "me"), player(1, "an", true), player(2, "binh", true)});
    EXPECT_EQ(w.marks(), (std::vector<bool>{false, false, true, false}));
    w.board->applyOwner(1);
    EXPECT_EQ(w.marks(), (std::vector<bool>{false, true, false, false}));
    w.board->applyOwner(3); // nobody sits there
    // An owner in an empty slot still clears the old mark, so the table shows no owner at all.
    EXPECT_EQ(w.marks(), (std::vector<bool>{false, false, false, false}));
    w.board->applyOwner(0);
    EXPECT_TRUE(w.board->ownsTable());
}

TEST(SeatBoard, TheOwnBalanceGoesToTheOwnSeatOnlyWhileSeated)
{
    World w;
    w.board->applySnapshot(-1, {player(0, "an"), player(2, "binh")});
    // Slot -1 means the player's own. A watcher has none, so this must change nobody: slot 0 keeps
    // its 1000.
    w.board->applyBalance(-1, 5, 5);
    EXPECT_EQ(w.board->playerInSlot(0)->balance, 1000);
    // The second argument is the player's own nick. As it matches the record, slot 3 becomes the
    // own slot and the table turns: slot 3 to seat 0, slot 0 to seat 1, slot 2 to seat 3.
    w.board->applyChange(player(3, "me"), QStringLiteral("me"));
    EXPECT_EQ(w.nameAt(0), QStringLiteral("me"));
    EXPECT_EQ(w.nameAt(1), QStringLiteral("an"));
    EXPECT_EQ(w.nameAt(3), QStringLiteral("binh"));
    w.board->applyBalance(-1, 77, 5);
    EXPECT_EQ(w.board->playerInSlot(3)->balance, 77);
    // Moving to another slot leaves the old one and turns the table again.
    w.board->applyChange(player(1, "me"), QStringLiteral("me"));
    // Still three and not four, because the old slot 3 was emptied. With the own slot now 1, slot
    // 2 goes to seat 1, slot 0 to seat 3, and the vacated slot 3 to seat 2, which must lose its
    // old name.
    EXPECT_EQ(w.board->playerCount(), 3);
    EXPECT_EQ(w.nameAt(0), QStringLiteral("me"));
    EXPECT_EQ(w.nameAt(1), QStringLiteral("binh"));
    EXPECT_EQ(w.nameAt(3), QStringLiteral("an"));
    EXPECT_EQ(w.nameAt(2), QString());
}

TEST(StartCountdown, ANewCountdownStopsTheRunningOneAndAStoppedOneIsHidden)
{
    World w;
    engine::Text* text = w.screen->createChild(QStringLiteral("Count"))->addComponent<engine::Text>();
    StartCountdown countdown(w.owner, text);
    countdown.start(10);
    EXPECT_EQ(text->text(), QStringLiteral("CHUẨN BỊ"));
    // 1.1 s is just past the first change of text, so the rounding of the 1/60 s ticks cannot
    // decide the result.
    w.step(1.1); // 8 is shown
    EXPECT_EQ(text->text(), QStringLiteral("8"));
    countdown.start(2);
    EXPECT_EQ(text->text(), QStringLiteral("CHUẨN BỊ"));
    // A second into start(10) the text was 8, two below the start. For start(2) that would be 0,
    // and BẮT ĐẦU is shown in its place. A tick left over from the first countdown would put a
    // number here.
    w.step(1.1);
    EXPECT_EQ(text->text(), QStringLiteral("BẮT ĐẦU"));
    EXPECT_TRUE(text->node()->activeSelf());
    w.step(1);
    EXPECT_FALSE(countdown.running());
    EXPECT_FALSE(text->node()->activeSelf());
    countdown.start(10);
    w.step(1.1);
    countdown.stop();
    EXPECT_FALSE(text->node()->activeSelf());
    // A stopped countdown must leave no tick behind that would show the text again.
    w.step(2);
    EXPECT_FALSE(text->node()->activeSelf());
}

TEST(TurnClock, NoClockBelowOneSecondAndTheFillStaysInRange)
{
    World w;
    engine::Image* first = w.screen->createChild(QStringLiteral("Ring0"))->addComponent<engine::Image>();
    engine::Image* second = w.screen->createChild(QStringLiteral("Ring1"))->addComponent<engine::Image>();
    first->node()->setActive(false);
    second->node()->setActive(false);
    TurnClock clock;
    // The fill is the share of time left, 1 - elapsed / seconds, held between 0 and 1: 5 of 20
    // gives 0.75, 40 of 10 would be -3 and gives 0, and -3 of 10 would be 1.3 and gives 1. Below
    // one second start() returns false and the ring stays hidden.
    const struct {
        int seconds, elapsed;
        bool runs;
        double fill;
    } cases[] = {{0, 0, false, 0}, {-5, 0, false, 0}, {20, 5, true, 0.75}, {10, 40, true, 0}, {10, -3, true, 1}};
    for (const auto& c : cases) {
        // Ends the clock of the case before, so that each case begins with none running.
        clock.stop();
        EXPECT_EQ(clock.start(first, c.seconds, c.elapsed), c.runs) << c.seconds << " " << c.elapsed;
        EXPECT_EQ(first->node()->activeSelf(), c.runs);
        if (c.runs) {
            EXPECT_DOUBLE_EQ(clock.fill(), c.fill);
        }
    }
    clock.start(first, 4, 0);
    // The clock is stepped by hand and not by the engine. One second of four leaves 0.75, and the
    // next ten overshoot the end, where the fill must stop at 0.
    clock.step(1);
    EXPECT_DOUBLE_EQ(first->fillAmount(), 0.75);
    clock.step(10);
    EXPECT_DOUBLE_EQ(first->fillAmount(), 0);
    // One TurnClock runs one ring at a time: starting on another hides the ring it had.
    clock.start(second, 4, 0);
    EXPECT_FALSE(first->node()->activeSelf());
    EXPECT_TRUE(second->node()->activeSelf());
}

TEST(MatchScope, CancellingDropsEveryDelayOfTheMatch)
{
    World w;
    MatchScope scope(w.owner);
    int ran = 0;
    scope.after(1, [&] { ++ran; });
    scope.after(5, [&] { ++ran; });
    EXPECT_EQ(scope.pending(), 2);
    w.step(1.2);
    // The delay of 1 s has run and the one of 5 s is left for cancelAll(). The 6 s after it go
    // well past that time, so a surviving delay would be counted.
    EXPECT_EQ(ran, 1);
    scope.cancelAll();
    w.step(6);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(scope.pending(), 0);
}

TEST(MatchResult, MoneyTextsAndSides)
{
    // Zero gets a plus sign. The smallest int64 has no positive counterpart in its type, so its
    // digits cannot be had by plain negation.
    const struct {
        std::int64_t money;
        const char* text;
    } texts[] = {{0, "+0"}, {12000, "+12,000"}, {-5000, "-5,000"},
                 {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
                 {std::numeric_limits<std::int64_t>::max(), "+9,223,372,036,854,775,807"}};
    for (const auto& c : texts)
        EXPECT_EQ(MatchResult::moneyText(c.money), QString::fromLatin1(c.text)) << c.money;
    // An entry holds slot, grade and money, and the sign of the money alone picks the side: slot 3
    // wins with grade 4 and +1, while slot 1 with 0 is on neither side.
    const MatchResult result = MatchResult::of(GameOver{{{0, 1, 7000}, {1, 2, 0}, {2, 3, -3000}, {3, 4, 1}}});
    EXPECT_EQ(result.winners, (std::vector<int>{0, 3}));
    EXPECT_EQ(result.losers, (std::vector<int>{2}));
    // Coins fly between a loser and a winner, so a result without a winner flies none.
    const MatchResult none = MatchResult::of(GameOver{{{0, 1, 0}, {1, 4, -10}}});
    World w;
    EXPECT_EQ(none.flyCoins(*w.board, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, nullptr), 0);
}

// A "GAMEOVER" that names a slot again and again flies one line of coins per pair of seats, not
// one per entry: a server's frame of 255 entries would otherwise start thousands of lines.
TEST(MatchResult, ASlotNamedAgainFliesNoMoreCoins)
{
    World w;
    w.engine.root().createChild(QStringLiteral("Coins"))->addComponent<entry::CoinEffects>();
    // Adding the component is what sets instance(). It has to be there for the counts below to
    // come from real flights.
    ASSERT_NE(entry::CoinEffects::instance(), nullptr);
    SeatRecord first;
    first.slotId = 0;
    first.nick = QStringLiteral("an");
    SeatRecord second = first;
    second.slotId = 1;
    second.nick = QStringLiteral("binh");
    w.board->applySnapshot(0, {first, second});
    const std::vector<QPointF> points{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    const MatchResult once = MatchResult::of(GameOver{{{0, 1, 500}, {1, 2, -500}}});
    EXPECT_EQ(once.flyCoins(*w.board, points, nullptr), 1);
    // Three winning and three losing entries would make nine pairs, but they name just slots 0 and
    // 1, so one line is flown.
    const MatchResult repeated =
        MatchResult::of(GameOver{{{0, 1, 500}, {1, 2, -500}, {1, 2, -500}, {0, 1, 500}, {1, 2, -1}, {0, 1, 9}}});
    EXPECT_EQ(repeated.flyCoins(*w.board, points, nullptr), 1);
}

TEST(BetTitle, TheLevelOfABetAndItsBounds)
{
    // A leading minus marks a level instead of an amount: "-2" is level 2 and "-0" level 0. "5000"
    // is an amount and has no level, and "-x" has no number after the sign.
    EXPECT_EQ(BetTitle::levelOf(QStringLiteral("-2")), 2);
    EXPECT_EQ(BetTitle::levelOf(QStringLiteral("-0")), 0);
    EXPECT_EQ(BetTitle::levelOf(QStringLiteral("5000")), std::nullopt);
    EXPECT_EQ(BetTitle::levelOf(QStringLiteral("-x")), std::nullopt);
    // The reply holds a count and that many int32 amounts. The level is an index from zero, so 2
    // gives 1000 and 3, equal to the count, is already outside and gives no amount.
    const QByteArray list = QByteArray("\x01\x9d", 2) + wire::byte(3) + wire::int32(100) + wire::int32(500)
                            + wire::int32(1000);
    const struct {
        int level;
        std::optional<std::int64_t> amount;
    } cases[] = {{0, 100}, {2, 1000}, {3, std::nullopt}, {-1, std::nullopt}, {40, std::nullopt}};
    for (const auto& c : cases) {
        protocol::InPacket reply(list);
        EXPECT_EQ(BetTitle::readLevel(reply, c.level), c.amount) << c.level;
    }
    EXPECT_EQ(BetTitle::titleText(QStringLiteral("TLMN"), 5000), QStringLiteral("TLMN - 5,000 GOLD"));
}

} // namespace
} // namespace games::table::test
