// The own hand: what it accepts, taps that raise and lower, drags that swap two cards, and the
// actions that wait for the hand to be idle.
#include "tests/games/cards/common/hand_world.h"

#include "games/cards/common/card.h"
#include "games/cards/common/card_node.h"
#include "engine/tween.h"

#include <gtest/gtest.h>

namespace games::cards::test {
namespace {

// Wraps a list for use inside the test macros: the preprocessor would split a bare braced list at
// its commas, but not one inside a call's parentheses.
std::vector<int> ids(std::initializer_list<int> list)
{
    return std::vector<int>(list);
}

// setCards returns how many cards it kept. Bad and repeated ids are dropped and the remaining
// order is preserved; of a repeated card the first one stays.
TEST(HandRow, AcceptsAtMostThirteenGoodDistinctCards)
{
    struct Case {
        const char* name;
        std::vector<int> given;
        std::vector<int> kept;
    };
    std::vector<int> fourteen = HandWorld::firstCards(14);
    std::vector<int> thirteenAndBad = HandWorld::firstCards(13);
    // The bad id makes fourteen entries with thirteen good ones. Bad ids must be dropped before
    // the limit counts, or the last good card would be lost.
    thirteenAndBad.insert(thirteenAndBad.begin() + 4, 52);
    const Case cases[] = {
        {"fourteen", fourteen, HandWorld::firstCards(13)},
        {"thirteen", HandWorld::firstCards(13), HandWorld::firstCards(13)},
        {"a bad id among thirteen", thirteenAndBad, HandWorld::firstCards(13)},
        {"bad ids", ids({-1, 5, 52, 127, 9}), ids({5, 9})},
        {"a card twice", ids({7, 8, 7}), ids({7, 8})},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandWorld w;
        EXPECT_EQ(w.hand->setCards(c.given), int(c.kept.size()));
        EXPECT_EQ(w.hand->cards(), c.kept);
        for (int i = 0; i < w.hand->count(); ++i) {
            EXPECT_EQ(w.hand->nodeAt(i)->position(), HandRow::slot(i));
            EXPECT_EQ(cardPicture(w.hand->nodeAt(i)), facePicture(c.kept[size_t(i)]));
        }
        // Asking one past the end gives a null node, and a negative index gives the card -1, so
        // neither needs a check of the count beforehand.
        EXPECT_EQ(w.hand->nodeAt(w.hand->count()), nullptr);
        EXPECT_EQ(w.hand->cardAt(-1), -1);
    }
}

TEST(HandRow, ATapRaisesAndASecondLowers)
{
    HandWorld w;
    w.hand->setCards(HandWorld::firstCards(13));
    w.step();
    struct Step {
        int card;
        double y;
        std::vector<int> raised;
    };
    // The ids equal the places in this hand, so a card number serves as an index too. Raised cards
    // are reported in the order of the hand, not of the taps: card 1 is tapped third but listed
    // first.
    const Step steps[] = {
        {4, kRaisedHeight, {4}},
        {9, kRaisedHeight, {4, 9}},
        {1, kRaisedHeight, {1, 4, 9}},
        {4, 0, {1, 9}},
        {1, 0, {9}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.card);
        ASSERT_TRUE(w.engine.input().clickNode(w.hand->nodeAt(s.card)));
        EXPECT_EQ(w.hand->nodeAt(s.card)->position(), QPointF(kCardStep * s.card, s.y));
        EXPECT_EQ(w.hand->ctrlAt(s.card)->raised(), s.y > 0);
        EXPECT_EQ(w.hand->raisedCards(), s.raised);
    }
}

TEST(HandRow, OnlyTheRaisedMarkCountsNotTheHeight)
{
    struct Case {
        double y;
        bool raisedHeight;
    };
    // Both limits are exclusive: 50 and 80 don't count as raised, while 50.5 and 79.9 do.
    const Case heights[] = {{0, false}, {50, false}, {50.5, true}, {65, true}, {79.9, true}, {80, false}, {-65, false}};
    for (const Case& c : heights)
        EXPECT_EQ(isRaisedHeight(c.y), c.raisedHeight) << c.y;

    HandWorld w;
    w.hand->setCards(HandWorld::firstCards(6));
    w.step();
    ASSERT_TRUE(w.engine.input().clickNode(w.hand->nodeAt(2)));
    ASSERT_TRUE(w.engine.input().clickNode(w.hand->nodeAt(3)));
    // A card lifted by something else is no play; a lowered card is none either.
    w.hand->nodeAt(5)->setPosition(kCardStep * 5, kRaisedHeight);
    ASSERT_TRUE(w.engine.input().clickNode(w.hand->nodeAt(3)));
    // Card 3 was tapped twice, so its mark is gone. Card 5 stands at the full raised height but
    // was never tapped, so it isn't reported. That leaves card 2.
    EXPECT_EQ(w.hand->raisedCards(), ids({2}));
    w.hand->lowerAll();
    EXPECT_TRUE(w.hand->raisedCards().empty());
    EXPECT_EQ(w.hand->nodeAt(2)->position().y(), 0);
}

// Checks the row holds `order` with every card in its place, at its height, in sibling order.
void expectRow(const HandWorld& w, const std::vector<int>& order, const std::vector<int>& raised = {})
{
    // This assertion ends the helper, not the calling test. It keeps the loop from indexing an
    // order whose length differs from the hand's.
    ASSERT_EQ(w.hand->cards(), order);
    int last = -1;
    for (int i = 0; i < w.hand->count(); ++i) {
        SCOPED_TRACE(i);
        const engine::Node* n = w.hand->nodeAt(i);
        // The raised list holds card ids, so it is searched for the card expected at this place,
        // not for the place itself.
        const bool up = std::find(raised.begin(), raised.end(), order[size_t(i)]) != raised.end();
        EXPECT_EQ(n->parent(), w.row);
        EXPECT_EQ(n->position(), HandRow::slot(i) + QPointF(0, up ? kRaisedHeight : 0));
        // Sibling indexes need only increase; gaps are allowed. What matters is that later cards
        // are drawn over earlier ones, also after a dragged card has returned to the row.
        EXPECT_GT(n->siblingIndex(), last);
        last = n->siblingIndex();
        EXPECT_FALSE(cardBorder(n)->activeSelf());
    }
}

TEST(HandRow, ADragSwapsExactlyTheTwoCards)
{
    struct Case {
        int from;
        int to;
        bool raiseFrom;
        std::vector<int> order;
    };
    // A swap exchanges two places and shifts nobody: dragging 1 onto 5 gives 0 5 2 3 4 1, not 0 2
    // 3 4 5 1. The raised state travels with the card, so raised card 0 ends at place 7 and is
    // still raised there.
    const Case cases[] = {
        {1, 5, false, ids({0, 5, 2, 3, 4, 1, 6, 7})},
        {5, 1, false, ids({0, 5, 2, 3, 4, 1, 6, 7})},
        {0, 7, true, ids({7, 1, 2, 3, 4, 5, 6, 0})},
        {3, 4, true, ids({0, 1, 2, 4, 3, 5, 6, 7})},
    };
    for (const Case& c : cases) {
        // Joins both places into one number for the failure message: from 1 to 5 reads 15.
        SCOPED_TRACE(c.from * 10 + c.to);
        HandWorld w;
        w.hand->setCards(HandWorld::firstCards(8));
        w.step();
        std::vector<int> raised;
        if (c.raiseFrom) {
            ASSERT_TRUE(w.engine.input().clickNode(w.hand->nodeAt(c.from)));
            raised.push_back(c.from);
        }
        const QPointF target = w.centreOf(c.to) - QPointF(0, c.raiseFrom && c.to < c.from ? 0 : 0);
        w.drag(w.centreOf(c.from), target);
        EXPECT_FALSE(w.hand->isDragging());
        EXPECT_FALSE(w.hand->idle()); // the two cards slide
        w.step(0.5);
        EXPECT_TRUE(w.hand->idle());
        expectRow(w, c.order, raised);
        EXPECT_EQ(w.hand->raisedCards(), raised);
    }
}

TEST(HandRow, ADragReleasedOverNothingPutsTheCardBack)
{
    HandWorld w;
    w.hand->setCards(HandWorld::firstCards(8));
    w.step();
    // The card is raised first so that putting it back must restore its height as well as its
    // place.
    ASSERT_TRUE(w.engine.input().clickNode(w.hand->nodeAt(3)));
    int ran = 0;
    w.press(w.centreOf(3));
    w.move(w.centreOf(3) + QPointF(0, 200));
    EXPECT_TRUE(w.hand->isDragging());
    EXPECT_NE(w.hand->nodeAt(3)->parent(), w.row); // it floats above the row
    // A drag could last as long as the finger stays down, so the action doesn't queue behind it as
    // it would behind a slide. It ends the drag and runs within this very call, without a frame in
    // between.
    w.hand->runWhenIdle([&ran] { ++ran; });
    // The waiting action ended the drag: the card is let go where it is and put back.
    EXPECT_FALSE(w.hand->isDragging());
    EXPECT_EQ(ran, 1);
    // The pointer comes up after the drag has already ended; this late release must change
    // nothing.
    w.release(w.centreOf(3) + QPointF(0, 200));
    expectRow(w, HandWorld::firstCards(8), ids({3}));

    w.drag(w.centreOf(6), w.empty());
    // No frame has passed since the release, so putting a card back leaves no slide to wait for.
    EXPECT_TRUE(w.hand->idle());
    expectRow(w, HandWorld::firstCards(8), ids({3}));
}

TEST(HandRow, TheLastCardEnteredAndNotLeftIsTheTarget)
{
    struct Case {
        const char* name;
        std::vector<std::pair<char, int>> moves; // 'e' enter, 'x' exit, of a card index
        int target;                              // -1: put back
    };
    const Case cases[] = {
        {"enter A, enter B, leave A", {{'e', 3}, {'e', 6}, {'x', 3}}, 6},
        {"enter A, leave A", {{'e', 3}, {'x', 3}}, -1},
        {"enter A, leave A, enter B", {{'e', 3}, {'x', 3}, {'e', 5}}, 5},
        {"enter A, enter B, leave B", {{'e', 3}, {'e', 6}, {'x', 6}}, 3},
        {"leave a card never entered", {{'e', 4}, {'x', 7}}, 4},
        {"enter with no drag target left", {{'e', 2}, {'x', 2}, {'x', 2}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandWorld w;
        w.hand->setCards(HandWorld::firstCards(8));
        w.step();
        // Press card 0 and drag it over no card, then tell the cards what the drag crosses.
        w.press(w.centreOf(0));
        // The path ends over no card, so the target list is empty and the calls below alone decide
        // what it holds.
        w.move(w.empty());
        ASSERT_TRUE(w.hand->isDragging());
        // The targets behave like a stack from which entries can vanish anywhere. Entering 3 and 6
        // makes 6 the target; leaving 6 brings 3 back, while leaving 3 keeps 6. Leaving a card
        // that isn't in the list has no effect.
        for (const auto& [what, card] : c.moves) {
            if (what == 'e')
                w.hand->ctrlAt(card)->pointerEnter();
            else
                w.hand->ctrlAt(card)->pointerExit();
        }
        const PreparedCard* target = w.hand->prepared().target();
        if (c.target < 0)
            EXPECT_EQ(target, nullptr);
        else
            EXPECT_EQ(target ? target->card.get() : nullptr, w.hand->nodeAt(c.target));
        // The pointer is released where it already was, over nothing, so the swap must follow the
        // recorded target and not the position of the release.
        w.release(w.empty());
        w.step(0.5);
        std::vector<int> order = HandWorld::firstCards(8);
        // Card 0 is the dragged one, so the expected order exchanges it with the target; without a
        // target the hand stays as dealt.
        if (c.target >= 0)
            std::swap(order[0], order[size_t(c.target)]);
        expectRow(w, order);
    }
}

TEST(HandRow, ActionsWaitForTheSwapAndRunInOrder)
{
    HandWorld w;
    w.hand->setCards(HandWorld::firstCards(8));
    w.step();
    std::vector<int> ran;
    w.drag(w.centreOf(1), w.centreOf(5));
    ASSERT_FALSE(w.hand->idle());
    for (int k = 1; k <= 3; ++k)
        w.hand->runWhenIdle([&ran, k] { ran.push_back(k); });
    // A tenth of a second falls within the slides, so nothing may have run yet; the further 0.4
    // seconds cover the rest of the motion.
    w.step(0.1);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(w.hand->waiting(), 3);
    w.step(0.4);
    EXPECT_EQ(ran, ids({1, 2, 3}));
    // The actions saw the hand as it is after the swap.
    expectRow(w, ids({0, 5, 2, 3, 4, 1, 6, 7}));
    w.hand->runWhenIdle([&ran] { ran.push_back(4); });
    // With the hand idle the action runs inside the call, so no frame is needed before the check.
    EXPECT_EQ(ran, ids({1, 2, 3, 4}));
}

TEST(HandRow, ANewHandDropsTheWaitingActionsAndTheDrag)
{
    struct Case {
        const char* name;
        bool duringDrag; // else during the swap's slides
    };
    for (const Case c : {Case{"during a drag", true}, Case{"during a swap", false}}) {
        SCOPED_TRACE(c.name);
        HandWorld w;
        w.hand->setCards(HandWorld::firstCards(8));
        w.step();
        int ran = 0;
        // The two branches leave different things unfinished: a pointer still down with a floating
        // card, or two sliding cards with an action in the queue.
        if (c.duringDrag) {
            w.press(w.centreOf(2));
            w.move(w.centreOf(2) + QPointF(0, 200));
            ASSERT_TRUE(w.hand->isDragging());
        } else {
            w.drag(w.centreOf(1), w.centreOf(5));
            w.hand->runWhenIdle([&ran] { ++ran; });
            ASSERT_EQ(w.hand->waiting(), 1);
        }
        w.hand->setCards(ids({20, 21, 22}));
        EXPECT_FALSE(w.hand->isDragging());
        EXPECT_TRUE(w.hand->idle());
        EXPECT_EQ(w.hand->waiting(), 0);
        // In the drag case this is the release of the finger that held an old card. It must not
        // reach the new hand as a tap or a swap.
        w.release(w.centreOf(1));
        // Half a second is enough for the old slides to have ended, so a leftover callback would
        // show up in the count below.
        w.step(0.5);
        EXPECT_EQ(ran, 0);
        expectRow(w, ids({20, 21, 22}));
        // The eight old cards have left the registry, including the one that floated outside the
        // row.
        EXPECT_EQ(w.registry.count(), 3);
        // The new hand takes touches again.
        ASSERT_TRUE(w.engine.input().clickNode(w.hand->nodeAt(1)));
        EXPECT_EQ(w.hand->raisedCards(), ids({21}));
    }
}

TEST(HandRow, ADealtHandLandsInPlaceFaceUpAndRefusesTouchesMeanwhile)
{
    HandWorld w;
    int done = 0;
    w.hand->deal(HandWorld::firstCards(13), QPointF(700, 550), [&done] { ++done; });
    w.step();
    EXPECT_FALSE(w.hand->idle());
    // Even the last card is already in the list after the first frame, but its face stays hidden
    // until it has been dealt.
    EXPECT_EQ(cardPicture(w.hand->nodeAt(12)), backPicture());
    // A tap in the middle of the deal. The empty raised list further down shows that it was
    // ignored and not remembered for later.
    w.engine.input().click(w.centreOf(0));
    w.step(3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(w.hand->idle());
    EXPECT_TRUE(w.hand->raisedCards().empty());
    for (int i = 0; i < 13; ++i) {
        // Places lie 90 apart, so the thirteenth card ends at x = 1080.
        EXPECT_EQ(w.hand->nodeAt(i)->position(), QPointF(90.0 * i, 0));
        EXPECT_EQ(w.hand->nodeAt(i)->scale(), QPointF(1, 1));
        EXPECT_EQ(cardPicture(w.hand->nodeAt(i)), facePicture(i));
    }
}

TEST(HandRow, TakenCardsLeaveTheRowAndTheRestCloseUp)
{
    HandWorld w;
    w.hand->setCards(HandWorld::firstCards(6));
    w.step();
    ASSERT_TRUE(w.engine.input().clickNode(w.hand->nodeAt(4)));
    // Card 40 isn't in the hand and is skipped without a gap: the result has two nodes, in the
    // order 1, 3.
    const std::vector<engine::Node*> taken = w.hand->take(ids({1, 3, 40}));
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(cardPicture(taken[0]), facePicture(1));
    // Taking removes a card from the hand but not from the registry, which therefore still
    // destroys it when cleared.
    EXPECT_TRUE(w.registry.owns(taken[1]));
    int closed = 0;
    int ran = 0;
    w.hand->closeUp(0.25, [&closed] { ++closed; });
    // Copies the close-up count instead of adding one, so the value reveals the order: 1 if the
    // close-up's callback came first, 0 if the waiting action did.
    w.hand->runWhenIdle([&] { ran = closed; });
    EXPECT_FALSE(w.hand->idle());
    w.step(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ran, 1); // the waiting action ran after the close-up
    // Card 4 moves from place 4 to place 2 and keeps its raised height and mark on the way.
    expectRow(w, ids({0, 2, 4, 5}), ids({4}));
    EXPECT_EQ(w.hand->raisedCards(), ids({4}));
}

// Melds laid one after another: the second takes cards still sliding in the first close-up,
// and the line they join stops their slide. The hand still comes to rest, and every close-up's
// follow-up runs.
TEST(HandRow, ACloseUpCutShortByATakeStillEnds)
{
    HandWorld w;
    w.hand->setCards(HandWorld::firstCards(9));
    w.step();
    ASSERT_EQ(w.hand->take(ids({0, 1, 2})).size(), 3u);
    int closed = 0;
    w.hand->closeUp(0.25, [&closed] { ++closed; });
    // The close-up takes 0.25 seconds, so after 0.05 the remaining six cards are still on their
    // way.
    w.step(0.05);
    ASSERT_TRUE(w.hand->moving());
    const std::vector<engine::Node*> second = w.hand->take(ids({3, 4, 5}));
    ASSERT_EQ(second.size(), 3u);
    // A stopped slide doesn't arrive, so the hand can't rely on arrivals alone to find out that it
    // is at rest.
    for (engine::Node* card : second)
        engine::tween::kill(card); // the meld line moves it now
    w.hand->closeUp(0.25, [&closed] { ++closed; });
    w.step(1);
    EXPECT_FALSE(w.hand->moving()) << "the hand never came to rest";
    EXPECT_TRUE(w.hand->idle());
    // The first close-up lost three of its cards and was followed by a second one, yet both
    // callbacks must have come, once each.
    EXPECT_EQ(closed, 2);
    expectRow(w, ids({6, 7, 8}), {});
}

// A drawn card laid in a meld before it landed (the player presses "Hạ" at once): the hand
// is not held busy by a flight that never ends.
TEST(HandRow, ACardTakenWhileDrawnInLeavesTheHandAtRest)
{
    HandWorld w;
    w.hand->setCards(HandWorld::firstCards(4));
    w.step();
    // Place 4 is just behind the four cards held, so the drawn card is appended and the others
    // needn't move.
    ASSERT_TRUE(w.hand->insert(20, 4, QPointF(600, 400)));
    w.step(0.02);
    ASSERT_TRUE(w.hand->moving());
    const std::vector<engine::Node*> taken = w.hand->take(ids({20}));
    ASSERT_EQ(taken.size(), 1u);
    engine::tween::kill(taken.front()); // the meld line moves it now
    // There is nothing to close up, since the last card was taken, and no callback is given. The
    // hand must still come to rest from this state.
    w.hand->closeUp(0.25);
    w.step(1);
    EXPECT_FALSE(w.hand->moving()) << "the hand never came to rest";
    expectRow(w, ids({0, 1, 2, 3}), {});
}

} // namespace
} // namespace games::cards::test
