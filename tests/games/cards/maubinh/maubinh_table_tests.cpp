// The Mậu binh table against a scripted server: the deal into three bands, swaps by dragging,
// the foul refused, "SUBMIT", the arranging clock and its automatic submit (also picked up from
// a snapshot), the hands shown, the comparison band by band, its cancelling, and the result.
#include "tests/games/cards/maubinh/maubinh_table_world.h"

#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "entry/shell_layout.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_node.h"
#include "games/cards/maubinh/maubinh_controller.h"
#include "tests/games/cards/common/card_text.h"
#include "tests/support/node_checks.h"
#include "tests/support/wire_fields.h"
#include "tools/demo_server/maubinh/maubinh_match.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

namespace games::cards::maubinh::test {
namespace {

using testsupport::shown;

using testsupport::cards;
namespace frames = demo::frames;

// Four of a kind, a flush, a pair of aces: in order.
const std::vector<int> kMine = cards("7S 7C 7D 7H KD 2C 5C 8C JC KC AS AC 4D");
// Two pairs, a pair of queens and a king-high last band: weaker than kMine in all three bands,
// which the totals of the comparison depend on.
const std::vector<int> kOther = cards("AD AH 9D 9H 2S QS QC 9S 5H 3S KS 8H 4C");
// One card of each rank from ace to king, in order. Its last band is JD QH KH, the one checked
// when the comparison has laid it open.
const std::vector<int> kDragon = cards("AH 2H 3D 4H 5D 6C 7H 8H 9C TC JD QH KH");
// Me at slot 1 (seat 0); slot 3 at seat 2, slot 0 at seat 3.
const std::vector<Player> kPlayers{{0, "an"}, {1, MaubinhWorld::kMe}, {3, "ba"}};
// With the own slot at seat 0 the others count on from it, so slot 2 belongs to seat 1. Nobody
// sits there, and the tests use it as the empty seat.
constexpr int kMySlot = 1;

// Adds text widgets to the node checks of the same name. It looks at the text's own node alone, so
// a label under a hidden parent still counts as shown.
bool shown(const engine::Text* text)
{
    return text && text->node()->activeSelf();
}

// A missing label reads as an empty string, so an expectation on its words fails with a message
// instead of a crash.
QString textOf(const engine::Text* text)
{
    return text ? text->text() : QString();
}

// The shell has two error texts. Joining them lets a test look for a message without knowing which
// of the two carries it.
QString errorShown(MaubinhWorld& world)
{
    const entry::ShellLayout& shell = world.shell().layout();
    return textOf(shell.errorText) + textOf(shell.errorText2);
}

// Runs three seconds so that the deal is over and the cards can be dragged or sent. A test that
// needs a clock of a given length pushes that frame itself afterwards.
MauBinhController* openDealt(MaubinhWorld& world, const std::vector<int>& mine = kMine)
{
    MauBinhController* table = world.open(MaubinhWorld::snapshot(kMySlot, kPlayers));
    if (!table)
        return nullptr;
    world.pushStartMatch(kMySlot, kPlayers, mine);
    world.run(3);
    return table;
}

// Goes by the picture each node draws, not by the controller's own bands. Comparing both catches a
// swap that changed the one and not the other.
std::vector<int> idsOf(const std::vector<engine::Node*>& nodes)
{
    std::vector<int> ids;
    for (const engine::Node* n : nodes)
        ids.push_back(cardOfPicture(cardPicture(n)));
    return ids;
}

// Checks the state the other tests start from: own cards open and named, the others' backs, and
// the controls of an open arrangement.
TEST(MaubinhTable, StartMatchDealsThreeBandsFaceUpAndNamesThem)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    const MaubinhWidgets& w = table->widgets();
    EXPECT_EQ(idsOf(table->bandCards(0, 0)), cards("7S 7C 7D 7H KD"));
    EXPECT_EQ(idsOf(table->bandCards(0, 1)), cards("2C 5C 8C JC KC"));
    EXPECT_EQ(idsOf(table->bandCards(0, 2)), cards("AS AC 4D"));
    const std::array<QString, 3> names{QStringLiteral("Tứ quý"), QStringLiteral("Thùng"), QStringLiteral("Đôi")};
    for (std::size_t b = 0; b < 3; ++b) {
        EXPECT_EQ(textOf(w.bandNames[b]), names[b]) << b;
        EXPECT_TRUE(shown(w.bandNameBoxes[b])) << b;
    }
    // Button 0 sends the arrangement and is there while it is open. Buttons 1 and 3, reopening and
    // sending again, have a meaning only once it is closed.
    EXPECT_TRUE(shown(w.buttons[0]));
    EXPECT_FALSE(shown(w.buttons[1]));
    EXPECT_TRUE(shown(w.buttons[2]));
    EXPECT_FALSE(shown(w.buttons[3]));
    EXPECT_DOUBLE_EQ(w.ownBoard->scale().x(), MauBinhController::kOpenScale);
    EXPECT_FALSE(shown(w.blocker));
    // The other seats: thirteen backs each, still arranging; the empty seat none.
    for (int seat : {2, 3}) {
        for (int b = 0; b < 3; ++b)
            for (engine::Node* card : table->bandCards(seat, b))
                EXPECT_EQ(cardPicture(card), backPicture()) << seat;
        // Five, five and three backs make thirteen. The loop before would also pass on empty
        // bands, so the count is needed as well.
        EXPECT_EQ(table->bandCards(seat, 0).size() + table->bandCards(seat, 1).size() + table->bandCards(seat, 2).size(), 13u);
        EXPECT_EQ(textOf(w.statuses[std::size_t(seat)]), QStringLiteral("Đang Xếp...")) << seat;
    }
    EXPECT_TRUE(table->bandCards(1, 0).empty());
    EXPECT_FALSE(shown(w.statuses[1]));
    // A player done arranging.
    world.pushFrame(frames::playerAttrFrame({3, "done", {}, -2}));
    // Slot 3 is at seat 2. The value -2 marks the player as done and 0 puts the seat back to
    // arranging, so the status must follow the attribute both ways.
    EXPECT_EQ(textOf(w.statuses[2]), QStringLiteral("Xếp Xong"));
    world.pushFrame(frames::playerAttrFrame({3, "done", {}, 0}));
    EXPECT_EQ(textOf(w.statuses[2]), QStringLiteral("Đang Xếp..."));
}

// One drag and the whole arrangement expected after it. Only the first band's label is listed:
// when the hand is fouled all three bands carry the foul's name, so one is enough to tell.
struct DragCase {
    const char* what;
    std::array<int, 2> from;   // band, place
    std::array<int, 2> onto;   // band, place; band -1: onto no card
    std::array<const char*, 3> bands;
    const char* band0Label;
    bool fouled;
};

// A hand is fouled when a band is weaker than the one after it. Moving AS for 7D leaves three
// sevens before a flush. Moving KC for 4D leaves a jack-high second band before a pair of aces.
// Trading 7S for KD inside the first band only changes the order, so it is still four of a kind.
TEST(MaubinhTable, ADragSwapsTwoCardsAndTheBandsAreNamedAgain)
{
    const DragCase cases[] = {
        {"across bands", {2, 0}, {0, 2}, {"7S 7C AS 7H KD", "2C 5C 8C JC KC", "7D AC 4D"}, "Binh lủng", true},
        {"within a band", {0, 0}, {0, 4}, {"KD 7C 7D 7H 7S", "2C 5C 8C JC KC", "AS AC 4D"}, "Tứ quý", false},
        {"onto no card", {1, 2}, {-1, 0}, {"7S 7C 7D 7H KD", "2C 5C 8C JC KC", "AS AC 4D"}, "Tứ quý", false},
        {"breaking the flush fouls", {1, 4}, {2, 2}, {"7S 7C 7D 7H KD", "2C 5C 8C JC 4D", "AS AC KC"}, "Binh lủng", true},
    };
    MaubinhWorld world;
    MauBinhController* table = world.open(MaubinhWorld::snapshot(kMySlot, kPlayers));
    ASSERT_NE(table, nullptr);
    for (const DragCase& c : cases) {
        // Deals the same hand again for every case, so each drag starts from kMine and not from
        // what the last one left.
        world.pushStartMatch(kMySlot, kPlayers, kMine);
        world.run(3);
        engine::Node* dragged = table->bandCards(0, c.from[0]).at(std::size_t(c.from[1]));
        engine::Node* target = c.onto[0] >= 0 ? table->bandCards(0, c.onto[0]).at(std::size_t(c.onto[1])) : nullptr;
        // Kept before the drag, because the card is given another parent while it is held and a
        // swap leaves it in the target's row.
        engine::Node* draggedRow = dragged->parent();
        const QPointF from = MaubinhWorld::centreOf(dragged);
        // With no target the card is let go 700 units away from its place, where it meets no other
        // card and has to go home.
        const QPointF to = target ? MaubinhWorld::centreOf(target) : from + QPointF(0, 700);
        world.drag(from, to);
        world.run(0.5);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(table->bands()[std::size_t(b)], cards(c.bands[std::size_t(b)])) << c.what << " band " << b;
            EXPECT_EQ(idsOf(table->bandCards(0, b)), cards(c.bands[std::size_t(b)])) << c.what << " views of band " << b;
        }
        EXPECT_EQ(textOf(table->widgets().bandNames[0]), QString::fromUtf8(c.band0Label)) << c.what;
        EXPECT_EQ(table->arrangement().fouled, c.fouled) << c.what;
        if (target) {
            // The nodes themselves change rows, not just their pictures: the dragged card joins
            // the target's row and the target takes its old one. Within one band both rows are the
            // same.
            EXPECT_EQ(dragged->parent(), table->widgets().bands[0][std::size_t(c.onto[0])]) << c.what;
            EXPECT_EQ(target->parent(), draggedRow) << c.what;
        } else {
            EXPECT_EQ(dragged->parent(), draggedRow) << c.what;
            // A drop on nothing must bring the card back to the exact place its band and index
            // give, not merely to the right row.
            EXPECT_EQ(dragged->position(), bandSlot(0, c.from[0], c.from[1])) << c.what;
        }
        EXPECT_FALSE(table->isDragging()) << c.what;
        // The blocker must be gone again once the cards have settled, or the table would take no
        // further drag in the next case.
        EXPECT_FALSE(shown(table->widgets().blocker)) << c.what;
    }
}

TEST(MaubinhTable, AFouledArrangementIsNeverSentAndASoundOneIs)
{
    MaubinhWorld world;
    // Bands 0 and 1 the wrong way round: the flush under four of a kind is fine, this is not.
    MauBinhController* table = openDealt(world, cards("2C 5C 8C JC KC 7S 7C 7D 7H KD AS AC 4D"));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->arrangement().fouled);
    // The foul belongs to the whole hand: the last band keeps its good pair of aces and is
    // labelled fouled all the same.
    for (std::size_t b = 0; b < 3; ++b)
        EXPECT_EQ(textOf(table->widgets().bandNames[b]), QStringLiteral("Binh lủng")) << b;
    table->arrangeButton(0);
    // Lets anything on its way reach the server before the check that nothing was sent; without it
    // the check could pass too early.
    world.settle();
    EXPECT_TRUE(world.sentFields("SUBMIT").empty());
    EXPECT_TRUE(errorShown(world).contains(QStringLiteral("Bài lủng. Vui lòng xếp lại bài")));
    // The refusal happens at the table itself, so the arrangement stays open and the player can go
    // on moving cards.
    EXPECT_FALSE(table->arrangementClosed());

    world.pushStartMatch(kMySlot, kPlayers, kMine);
    world.run(3);
    table->arrangeButton(0);
    ASSERT_TRUE(world.waitSent("SUBMIT"));
    // The acceptance hides reopening and sending again.
    EXPECT_TRUE(world.stepUntil([&] { return !shown(table->widgets().buttons[1]) && !shown(table->widgets().buttons[3]); }));
    world.run(0.5);
    // The first two bytes of the built frame are cut off because sentFields gives what comes after
    // them.
    EXPECT_EQ(world.sentFields("SUBMIT").front(), frames::submitFrame(games::cards::maubinh::rules::bandsOf(kMine)).mid(2));
    EXPECT_TRUE(table->arrangementClosed());
    EXPECT_TRUE(shown(table->widgets().doneImage));
    // Accepted: reopening and sending again are gone.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(shown(table->widgets().buttons[std::size_t(i)])) << i;
    EXPECT_DOUBLE_EQ(table->widgets().ownBoard->scale().x(), MauBinhController::kClosedScale);
}

// A refusal must not use up the player's turn to send, whether the first attempt was a press or
// the clock's. What goes out the second time is the same set of bands.
TEST(MaubinhTable, AfterARefusedSubmitThePlayerSubmitsAgain)
{
    const struct {
        const char* what;
        bool byTheClock;        // the first one the clock's own, else the player's
        std::vector<int> again; // the buttons pressed after the refusal
    } cases[] = {
        {"sent again as it is", false, {3}},
        {"reopened and sent", false, {1, 0}},
        {"the clock's refused, then the player's", true, {3}},
    };
    for (const auto& c : cases) {
        MaubinhWorld world;
        MauBinhController* table = openDealt(world);
        ASSERT_NE(table, nullptr) << c.what;
        const MaubinhWidgets& w = table->widgets();
        const quint16 submit = MaubinhWorld::codeOf("SUBMIT");
        // The reply is set before anything is sent, so the first "SUBMIT" meets it. Status 1 with
        // a message is a refusal, and the message is what the shell must show.
        world.server().on(submit, testsupport::replyWith(testsupport::replyWithStatus(
                                      submit, 1, testsupport::wire::str(QStringLiteral("Chưa nhận bài")))));
        if (c.byTheClock) {
            // A ten-second clock sends by itself when five are left, so 5.5 seconds are just past
            // that moment.
            world.pushFrame(frames::setTurnFrame({kMySlot, 10, 0}));
            world.run(5.5);
        } else {
            table->arrangeButton(0);
        }
        ASSERT_TRUE(world.waitSent("SUBMIT")) << c.what;
        ASSERT_TRUE(world.stepUntil([&] { return errorShown(world).contains(QStringLiteral("Chưa nhận bài")); })) << c.what;
        // Refused: the arrangement stays closed and can be sent again, or reopened and sent.
        EXPECT_TRUE(shown(w.buttons[3])) << c.what;
        EXPECT_TRUE(shown(w.buttons[1])) << c.what;
        // Must be in place before the buttons are pressed, or the second attempt would be refused
        // like the first.
        world.server().on(submit, testsupport::replyWith(testsupport::successReply(submit)));
        // Button 3 sends the closed arrangement as it is. Button 1 opens it again, after which
        // button 0 sends it in the usual way.
        for (int button : c.again)
            table->arrangeButton(button);
        // Counts from the start of the world, so two means the refused one and the new one.
        ASSERT_TRUE(world.waitSent("SUBMIT", 2)) << c.what;
        EXPECT_TRUE(world.stepUntil([&] { return !shown(w.buttons[1]) && !shown(w.buttons[3]); })) << c.what;
        EXPECT_EQ(world.sentFields("SUBMIT").back(), frames::submitFrame(rules::bandsOf(kMine)).mid(2)) << c.what;
    }
}

struct SnapshotCase {
    const char* what;
    int mySlot;
    int gone; // of a 60 s clock
    bool dealt;
};

// The automatic submit is due when five seconds are left. A snapshot with 60 - 50 = 10 left still
// deals the bands; one with 60 - 57 = 3 left is past that moment, deals nothing and so has nothing
// to send.
TEST(MaubinhTable, TheAutomaticSubmitGoesFiveSecondsBeforeTheEndAlsoAfterASnapshot)
{
    const SnapshotCase cases[] = {
        {"a snapshot with ten seconds left", kMySlot, 50, true},
        {"a snapshot with three seconds left deals nothing", kMySlot, 57, false},
        {"a watcher has nothing to send", -1, 50, false},
    };
    for (const SnapshotCase& c : cases) {
        MaubinhWorld world;
        frames::TableSnapshot s = MaubinhWorld::snapshot(c.mySlot, kPlayers);
        s.playing = true;
        s.turnSlot = -1;
        s.turnLength = 60;
        s.turnGone = c.gone;
        s.board = MaubinhWorld::board(c.mySlot, kPlayers, kMine);
        MauBinhController* table = world.open(s);
        ASSERT_NE(table, nullptr) << c.what;
        world.run(0.1);
        EXPECT_EQ(table->threeBandsDealt(), c.dealt) << c.what;
        EXPECT_EQ(table->bandCards(0, 0).size(), c.dealt ? 5u : 0u) << c.what;
        // The dealt case checks its ring, 10 / 60 or about 0.17 full, and ends here. Its submit is
        // timed below in a world of its own.
        if (c.dealt) {
            // The ring is the part of the real length left.
            EXPECT_NEAR(table->widgets().seats[0].ring->fillAmount(), (60.0 - c.gone) / 60, 0.01) << c.what;
            EXPECT_TRUE(shown(table->widgets().seats[0].ring->node())) << c.what;
            continue;
        }
        // Neither the send button nor the clock's end sends bands that were never dealt.
        table->arrangeButton(3);
        // Takes the three-second clock past its end and the watcher's ten-second clock past the
        // five-second mark, the two moments at which something could be sent by mistake.
        world.run(5.5);
        EXPECT_TRUE(world.sentFields("SUBMIT").empty()) << c.what;
    }
    // The clock alone: ten seconds left, nothing before five, the submit at five.
    MaubinhWorld world;
    frames::TableSnapshot s = MaubinhWorld::snapshot(kMySlot, kPlayers);
    s.playing = true;
    s.turnSlot = -1;
    s.turnLength = 60;
    s.turnGone = 50;
    s.board = MaubinhWorld::board(kMySlot, kPlayers, kMine);
    MauBinhController* table = world.open(s);
    ASSERT_NE(table, nullptr);
    // Ten seconds less 4.5 leaves 5.5, just before the mark. The second run below crosses it and
    // leaves about 4.5, so the submit is pinned to a narrow window.
    world.run(4.5);
    EXPECT_FALSE(world.waitSent("SUBMIT", 1, 300)) << "five seconds are still left";
    EXPECT_FALSE(table->autoSubmitted());
    world.run(1);
    ASSERT_TRUE(world.waitSent("SUBMIT"));
    EXPECT_TRUE(table->autoSubmitted());
    EXPECT_TRUE(table->arrangementClosed());
    // The clock is still running here and below five, so a submit tied only to the time left would
    // go out again on later frames.
    world.run(3);
    EXPECT_EQ(world.sentFields("SUBMIT").size(), 1u) << "once a match";
}

TEST(MaubinhTable, AFreshClockIsScaledToItsLengthAndTheDealOpensAClosedArrangement)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    // Half of a 30-second clock leaves the rings at 0.5. Measured against 60 they would show 0.25,
    // so this catches a length that is fixed instead of taken from the frame.
    world.pushFrame(frames::setTurnFrame({kMySlot, 30, 0}));
    world.run(15);
    EXPECT_NEAR(table->widgets().seats[0].ring->fillAmount(), 0.5, 0.05);
    EXPECT_NEAR(table->widgets().seats[2].ring->fillAmount(), 0.5, 0.05);
    EXPECT_TRUE(world.sentFields("SUBMIT").empty());
    // 15 + 10.5 = 25.5 seconds gone leaves 4.5 of 30, under the five at which the clock sends.
    world.run(10.5);
    EXPECT_TRUE(world.waitSent("SUBMIT"));
    EXPECT_TRUE(table->arrangementClosed());
    // The clock stops at 0; the next deal opens the arrangement again.
    world.pushFrame(frames::setTurnFrame({kMySlot, 0, 0}));
    EXPECT_FALSE(shown(table->widgets().seats[0].ring->node()));
    world.pushStartMatch(kMySlot, kPlayers, kOther);
    // Checked before any time runs: the arrangement opens with the new match itself, not when its
    // cards have arrived.
    EXPECT_FALSE(table->arrangementClosed());
    world.run(3);
    EXPECT_TRUE(shown(table->widgets().buttons[0]));
    // The showing closes an open arrangement.
    world.pushFrame(frames::maubinhShownFrame({kMySlot, kOther, {}, 0}));
    EXPECT_TRUE(table->arrangementClosed());
    EXPECT_TRUE(shown(table->widgets().doneImage));
}

// The demo server's own comparison of these hands, as "DROP" carries it.
QByteArray dropOf(const std::map<int, std::vector<int>>& hands)
{
    // Slots go in ascending, as the map keeps them, with equal balances well above the bet, so
    // that no player's money should limit what the hands are worth.
    demo::maubinh::MatchSetup setup;
    for (const auto& [slot, cardsOf] : hands) {
        setup.players.push_back(slot);
        setup.balances[slot] = 100000;
    }
    setup.bet = 100;
    // The match is given these hands, which makes the pairs the same on every run. Each slot must
    // submit before the pairs are read.
    demo::maubinh::Match match(setup, hands);
    for (const auto& [slot, cardsOf] : hands)
        match.submit(slot, games::cards::maubinh::rules::bandsOf(cardsOf));
    return frames::dropFrame(frames::dropPairs(match.pairs()));
}

// Pushes one showing per slot, in slot order. The default of -1 matches no slot, so no hand
// carries an instant win's code unless a test names one.
void showHands(MaubinhWorld& world, const std::map<int, std::vector<int>>& hands, int instantSlot = -1)
{
    for (const auto& [slot, cardsOf] : hands)
        world.pushFrame(frames::maubinhShownFrame({slot, cardsOf, slot == instantSlot ? "FullStraight" : "", 0}));
}

// One comparison followed by the clock: the banner at the showing, the first band, then the
// totals. The short runs in between are tied to its pace, so a slower or faster playback moves
// what each check sees.
TEST(MaubinhTable, TheComparisonPlaysBandByBandAndAnInstantWinSkipsItsBands)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    const MaubinhWidgets& w = table->widgets();
    const std::map<int, std::vector<int>> hands{{0, kOther}, {kMySlot, kMine}, {3, kDragon}};
    showHands(world, hands, 3);
    EXPECT_EQ(textOf(w.handLabels[2]), QStringLiteral("SẢNH RỒNG"));
    EXPECT_TRUE(table->instantWinShown());
    EXPECT_TRUE(shown(w.bannerPanel));
    EXPECT_EQ(textOf(w.banner), QStringLiteral("THẮNG TRẮNG"));
    world.pushFrame(dropOf(hands));
    EXPECT_TRUE(table->comparing());
    // The title of the band comes first and the first pair's cards and chi after it, hence two
    // runs of 0.6 seconds with a check after each.
    world.run(0.6);
    EXPECT_EQ(textOf(w.summary), QStringLiteral("SO CHI 1"));
    world.run(0.6);
    // Band 0 against slot 0 (seat 3): its five cards face up, its band's name and its chi.
    EXPECT_EQ(idsOf(table->bandCards(3, 0)), cards("AD AH 9D 9H 2S"));
    EXPECT_EQ(textOf(w.handLabels[3]), QStringLiteral("Thú"));
    EXPECT_EQ(textOf(w.points[3]), QStringLiteral("-1 Chi"));
    EXPECT_EQ(textOf(w.handLabels[0]), QStringLiteral("Tứ quý"));
    world.run(12);
    EXPECT_FALSE(table->comparing());
    ASSERT_TRUE(table->comparisonDone());
    EXPECT_EQ(textOf(w.summary), QStringLiteral("TỔNG KẾT"));
    // Totals: me +6 from slot 0, -6 to the instant win; slot 0 -6 and -6; slot 3 +12.
    EXPECT_EQ(textOf(w.points[0]), QStringLiteral("\nHòa"));
    EXPECT_EQ(textOf(w.points[3]), QStringLiteral("-12 Chi"));
    EXPECT_EQ(textOf(w.points[2]), QStringLiteral("+ 12 Chi"));
    // The instant win's cards are laid open band by band all the same.
    EXPECT_EQ(idsOf(table->bandCards(2, 2)), cards("JD QH KH"));
    // The next count-down takes the summary and the banner away.
    world.pushFrame(frames::setTurnFrame({-2, 10, 0}));
    EXPECT_FALSE(shown(w.summary));
    EXPECT_FALSE(shown(w.bannerPanel));
    EXPECT_TRUE(shown(table->widgets().countdown));
}

// Two ways to be cut off in the middle: a new deal that replaces the cards, and the reset after a
// result that removes them. In both, steps still to come must not touch the table again.
TEST(MaubinhTable, TheComparisonStopsAtANewMatchAndAtTheReset)
{
    const std::map<int, std::vector<int>> hands{{0, kOther}, {kMySlot, kMine}, {3, kOther}};
    for (const bool newMatch : {true, false}) {
        MaubinhWorld world;
        MauBinhController* table = openDealt(world);
        ASSERT_NE(table, nullptr);
        const MaubinhWidgets& w = table->widgets();
        showHands(world, hands);
        world.pushFrame(dropOf(hands));
        world.run(1);
        ASSERT_TRUE(table->comparing());
        if (newMatch) {
            world.pushStartMatch(kMySlot, kPlayers, kOther);
            EXPECT_FALSE(table->comparing());
            // As long as a whole comparison is given in the test before, so a step left over from
            // the old one would have had time to act.
            world.run(12);
            EXPECT_FALSE(shown(w.summary)) << "nothing of the last comparison comes back";
            EXPECT_FALSE(table->comparisonDone());
            EXPECT_EQ(table->bands()[0], cards("AD AH 9D 9H 2S"));
            // The other seats must keep the backs of the new deal; clearing up after the old
            // comparison may not take them along.
            EXPECT_EQ(table->bandCards(3, 0).size(), 5u);
        } else {
            // The result comes before the comparison ends; the reset empties what it draws on.
            world.pushFrame(frames::maubinhGameOverFrame({{kMySlot, 1, 1200}, {0, 4, -600}, {3, 4, -600}}, {}));
            EXPECT_TRUE(table->resetPending());
            // The reset is still pending when the result arrives and has been carried out after
            // 5.2 seconds. It must end the comparison without marking it as done, since no totals
            // were reached.
            world.run(5.2);
            EXPECT_FALSE(table->comparing());
            EXPECT_FALSE(table->comparisonDone());
            EXPECT_TRUE(table->bandCards(3, 0).empty());
            EXPECT_TRUE(table->bands()[0].empty());
            EXPECT_FALSE(shown(w.summary));
            // The rest of the comparison would have fallen into these eight seconds, so the
            // summary staying away shows it was dropped and not just delayed.
            world.run(8);
            EXPECT_FALSE(shown(w.summary));
        }
    }
}

TEST(MaubinhTable, TheResultShowsEachRankingAndMoney)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    // Each entry is slot, ranking and money. Slot 0 is read at seat 3 and slot 3 at seat 2.
    world.pushFrame(frames::maubinhGameOverFrame({{kMySlot, 1, 1200}, {0, 4, -1200}, {3, 2, 0}}, QStringLiteral("hết")));
    EXPECT_FALSE(table->isPlaying());
    world.run(1.2);
    const auto result = [&](int seat) { return textOf(table->widgets().seats[std::size_t(seat)].grade.get()); };
    EXPECT_EQ(result(0), QStringLiteral("NHẤT\n+1200"));
    EXPECT_EQ(result(3), QStringLiteral("BÉT\n-1200"));
    // Slot 3 has ranking 2 and no money won or lost: it reads as a draw, with no amount under it.
    EXPECT_EQ(result(2), QStringLiteral("HÒA"));
    // With the 1.2 seconds before, this is past the reset, which takes away both the result labels
    // and the own cards.
    world.run(5);
    EXPECT_FALSE(shown(table->widgets().seats[0].grade.get()));
    EXPECT_TRUE(table->bandCards(0, 0).empty());
}

TEST(MaubinhTable, TheHelpShowsOnePageAtATime)
{
    MaubinhWorld world;
    MauBinhController* table = world.open(MaubinhWorld::snapshot(kMySlot, kPlayers));
    ASSERT_NE(table, nullptr);
    const MaubinhWidgets& w = table->widgets();
    // The tab of the page on view cannot be pressed, so a tab that is interactable belongs to the
    // page that is hidden.
    const auto tabOn = [&](int page) { return w.helpTabs[std::size_t(page)]->getComponent<engine::Button>()->interactable(); };
    table->showHelp(true);
    EXPECT_TRUE(shown(w.help));
    struct Case {
        int page;
        bool firstShown;
    };
    // There are two pages, and numbers outside them still pick one: 7 shows the second like 1
    // does, and -1 shows the first like 0. There is never a moment with both or neither.
    for (const Case& c : {Case{1, false}, Case{7, false}, Case{0, true}, Case{-1, true}}) {
        table->changeHelpTog(c.page);
        EXPECT_EQ(shown(w.helpPages[0]), c.firstShown) << c.page;
        EXPECT_EQ(shown(w.helpPages[1]), !c.firstShown) << c.page;
        EXPECT_EQ(tabOn(0), !c.firstShown) << c.page;
        EXPECT_EQ(tabOn(1), c.firstShown) << c.page;
    }
    table->showHelp(false);
    EXPECT_FALSE(shown(w.help));
}

// The bad frames go one after another to the same dealt table, so each must leave it fit for the
// next. The last check, on the own bands, covers them all.
TEST(MaubinhTable, BadFramesChangeNothing)
{
    MaubinhWorld world;
    MauBinhController* table = openDealt(world);
    ASSERT_NE(table, nullptr);
    // A cut-short showing and comparison; a band index out of range; a slot at no seat.
    world.pushFrame(frames::maubinhShownFrame({0, kOther, {}, 0}).chopped(3));
    EXPECT_TRUE(table->shownCards().empty());
    // Cut two bytes short, the frame must be refused as a whole: a comparison that began with the
    // pairs read so far would show wrong totals.
    QByteArray drop = dropOf({{0, kOther}, {kMySlot, kMine}});
    world.pushFrame(drop.chopped(2));
    EXPECT_FALSE(table->comparing());
    world.pushFrame(frames::maubinhShownFrame({9, kOther, "SixPair", 0}));
    EXPECT_FALSE(table->instantWinShown());
    // This frame is whole but names band 7, where only 0 to 2 exist. The comparison still runs to
    // its end without a band to lay open, and the chi still count: slot 0 at seat 3 ends with + 1.
    world.pushFrame(frames::dropFrame({{{0, {}, {}, 0, {{7, QStringLiteral("Thú"), 1}}}, {kMySlot, {}, {}, 0, {{7, QStringLiteral("Đôi"), -1}}}}}));
    world.run(8);
    EXPECT_TRUE(table->comparisonDone());
    EXPECT_EQ(textOf(table->widgets().points[3]), QStringLiteral("+ 1 Chi"));
    EXPECT_EQ(table->bands()[0], cards("7S 7C 7D 7H KD"));
}

} // namespace
} // namespace games::cards::maubinh::test
