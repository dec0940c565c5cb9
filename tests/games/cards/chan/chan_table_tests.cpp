// The Chắn table against a scripted server: the seats round the own slot, the lines laid from
// the full state, the cards flown in and eaten by "MOVE", the board emptied between matches, a
// watcher sitting down, the match's end and a refused leave.
#include "tests/games/cards/chan/chan_table_world.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/cards/chan/chan_controller.h"
#include "games/cards/chan/chan_deck.h"
#include "games/cards/common/card_node.h"
#include "tests/support/node_checks.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

namespace games::cards::chan::test {
namespace {

using testsupport::shown;
namespace frames = demo::frames;
namespace ch = demo::chan;

const char* const kMe = ChanWorld::kMe;

// Ids thirty apart share a picture: the tests send 35 and 40 and expect face(5) and face(10).
QString face(int id)
{
    return chanFacePicture(id);
}

// Keeps the order of the cards given, so a comparison checks which discard is older as well as
// which cards are there.
std::vector<QString> picturesOf(const std::vector<engine::Node*>& cards)
{
    std::vector<QString> out;
    for (const engine::Node* c : cards)
        out.push_back(cardPicture(c));
    return out;
}

// The cards of a row, as drawn from the first child: x and picture.
std::vector<std::pair<double, QString>> rowOf(const engine::Node* row)
{
    std::vector<std::pair<double, QString>> out;
    // A row that does not exist reads as an empty one, so a comparison fails plainly instead of
    // crashing.
    if (!row)
        return out;
    // A card marked for destruction can still be among the children, and it must not count as
    // lying in the row.
    for (const auto& child : row->children())
        if (!child->isDestroying())
            out.emplace_back(child->position().x(), cardPicture(child.get()));
    return out;
}

// Takes a seat, not a slot. The two agree only when the player holds slot 0 or is watching.
const table::SeatView& seatView(const ChanController& t, int seat)
{
    return t.widgets().seats[std::size_t(seat)];
}

TEST(ChanTable, TheSeatsTurnRoundTheOwnSlotAndTheTitleCarriesTheBet)
{
    ChanWorld world;
    // The players are listed out of slot order, so the seats must come from the slot numbers and
    // not from the place in this list.
    const std::vector<Player> players{{2, kMe}, {3, "bo"}, {0, "an", 1200000, true}, {1, "cu"}};
    ChanController* t = world.open(ChanWorld::tableData(2, false, players), QStringLiteral("500"));
    ASSERT_NE(t, nullptr);
    // A seat is the slot's distance from the own one, counted round four: slot 2 is 0, slot 3 is
    // 1, and slot 0 is (0 - 2 + 4) % 4 = 2.
    EXPECT_EQ(t->board().seatOf(2), 0);
    EXPECT_EQ(t->board().seatOf(3), 1);
    EXPECT_EQ(t->board().seatOf(0), 2);
    EXPECT_EQ(t->board().seatOf(1), 3);
    EXPECT_EQ(t->widgets().title->text(), QStringLiteral("CHẮN - 500 GOLD"));
    // Another player's balance is shortened to whole millions, so 1,200,000 loses its 200,000. The
    // leading space is part of the text.
    EXPECT_EQ(seatView(*t, 2).balance.get()->text(), QStringLiteral(" 1 M"));
    EXPECT_TRUE(shown(seatView(*t, 2).ownerMark.get()));
    EXPECT_EQ(seatView(*t, 1).name.get()->text(), QStringLiteral("bo"));
}

TEST(ChanTable, TheFullStateLaysEveryLineAtOnce)
{
    ChanWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an"}, {2, "bo"}, {3, "cu"}};
    // Line 2 of seat 0, line 1 of seat 3, line 2 of seat 2, the middle's line 0.
    const std::vector<SlotLines> board{
        {0, {{}, {}, {4, 35, -1}}}, {3, {{}, {1, 2, 3, 4}}}, {2, {{}, {}, {7, 8}}}, {-1, {{9}}}};
    ChanController* t = world.open(ChanWorld::tableData(0, true, players, {}, board));
    ASSERT_NE(t, nullptr);
    const ChanLines& lines = t->lines();
    using Row = std::vector<std::pair<double, QString>>;
    // Cards lie 60 apart. Id 35 shows the face of 5, and -1, a card not known, shows the template
    // picture.
    EXPECT_EQ(rowOf(lines.rowOf(0, 2)),
              (Row{{0, face(4)}, {60, face(5)}, {120, QString::fromLatin1(kTemplatePicture)}}));
    EXPECT_EQ(picturesOf(lines.discards(0)),
              (std::vector<QString>{face(4), face(5), QString::fromLatin1(kTemplatePicture)}));
    EXPECT_EQ(rowOf(lines.rowOf(3, 1)), (Row{{0, face(1)}, {60, face(3)}}));
    EXPECT_EQ(rowOf(lines.rowOf(3, 0)), (Row{{0, face(2)}, {60, face(4)}}));
    // Seat 2's discards run left, each new card under the one before.
    EXPECT_EQ(rowOf(lines.rowOf(2, 2)), (Row{{-60, face(8)}, {0, face(7)}}));
    EXPECT_EQ(lines.rowCount(-1, 0), 2); // the template and the middle's card
    EXPECT_EQ(lines.discardCount(3), 0);
}

TEST(ChanTable, DealtCardsFlyFromTheMiddleAndTurnToTheirFaces)
{
    ChanWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an"}};
    ChanController* t = world.open(ChanWorld::tableData(0, true, players));
    ASSERT_NE(t, nullptr);
    // Two cards in one move, so the second is still to land after the first.
    world.pushFrame(ch::moveFrame(ch::dealMove(1, {12, 40})));
    EXPECT_TRUE(shown(t->widgets().marker));
    EXPECT_TRUE(t->lines().flying());
    // Both cards count as discards as soon as the frame is handled, while they are still in the
    // air. A move that follows at once therefore finds them.
    ASSERT_EQ(t->lines().discardCount(1), 2);
    world.step(0.6);
    // The second lands at 0.55 s; both show their faces by then.
    EXPECT_FALSE(t->lines().flying());
    EXPECT_FALSE(shown(t->widgets().marker));
    using Row = std::vector<std::pair<double, QString>>;
    // Seat 1's discards run left like seat 2's: 12 lies at 0 and the later 40, with the face of
    // 10, at -60 and under it.
    EXPECT_EQ(rowOf(t->lines().rowOf(1, 2)), (Row{{-60, face(10)}, {0, face(12)}}));
}

TEST(ChanTable, AnEatTakesTheNewestDiscardToTheEatersPairs)
{
    ChanWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an"}, {2, "bo"}};
    ChanController* t = world.open(ChanWorld::tableData(0, true, players, {}, {{2, {{}, {}, {5, 6}}}}));
    ASSERT_NE(t, nullptr);
    // The arguments are the slot that loses the card, the eater's slot and the card eaten.
    world.pushFrame(ch::moveFrame(ch::eatMove(2, 1, 6)));
    world.step(0.6);
    EXPECT_EQ(picturesOf(t->lines().discards(2)), (std::vector<QString>{face(5)}));
    using Row = std::vector<std::pair<double, QString>>;
    // The eaten card opens the first pair at x 0 of the eater's row 1.
    EXPECT_EQ(rowOf(t->lines().rowOf(1, 1)), (Row{{0, face(6)}}));
    EXPECT_EQ(rowOf(t->lines().rowOf(2, 2)), (Row{{0, face(5)}}));
    // This move names no card of the eater's own, so nothing is laid in row 0.
    EXPECT_EQ(t->lines().rowCount(1, 0), 0);
    // The eater's own card of the pair, when the move names it, lies under the eaten one.
    world.pushFrame(ch::moveFrame(ch::eatMove(2, 1, 5, 35)));
    world.step(0.6);
    // The second pair goes to the left of the first, at -60.
    EXPECT_EQ(rowOf(t->lines().rowOf(1, 1)), (Row{{-60, face(5)}, {0, face(6)}}));
    // The own card 35 shows the face of 5. It is the only card in row 0 yet lies at -60, because
    // it keeps the column of its pair instead of taking the first free place.
    EXPECT_EQ(rowOf(t->lines().rowOf(1, 0)), (Row{{-60, face(5)}}));
    EXPECT_EQ(t->lines().discardCount(2), 0);
    // Slot 2 gets a discard again, so that the moves below have a card they could wrongly take
    // away.
    world.pushFrame(ch::moveFrame(ch::dealMove(2, {5})));
    world.step(0.6);
    // Nothing left to eat, an eater nobody holds, a line the table does not move: nothing.
    world.pushFrame(ch::moveFrame(ch::eatMove(1, 0, 6)));
    world.pushFrame(ch::moveFrame(ch::eatMove(2, 3, 5)));
    world.pushFrame(ch::moveFrame({{5}, 0, 1, 0, 2, 0}));
    world.step(0.6);
    // The counts are those from before the three moves: the discard is still there, seat 0 has
    // eaten nothing and seat 1 keeps its two pairs.
    EXPECT_EQ(t->lines().discardCount(2), 1);
    EXPECT_EQ(t->lines().rowCount(0, 1), 0);
    EXPECT_EQ(t->lines().rowCount(1, 1), 2);
}

TEST(ChanTable, CardsForASlotNobodyHoldsGoNowhere)
{
    ChanWorld world;
    const std::vector<Player> players{{1, kMe}, {2, "an"}};
    // The full state itself lists cards for slot 3, where no player sits; these must be dropped
    // too.
    ChanController* t = world.open(ChanWorld::tableData(1, true, players, {}, {{3, {{}, {}, {4}}}}));
    ASSERT_NE(t, nullptr);
    // Slot 0 is one of the table's four but empty, while slot 9 below is outside the table
    // altogether.
    world.pushFrame(ch::moveFrame(ch::dealMove(0, {7})));
    world.pushFrame(ch::moveFrame(ch::dealMove(9, {7})));
    world.step(0.6);
    // All four seats are looked at, since a card for a wrong slot could have landed at somebody
    // else's seat.
    for (int seat = 0; seat < ChanController::kSeats; ++seat)
        EXPECT_EQ(t->lines().rowCount(seat, 2), 0) << seat;
}

// One way from a match's end to the next match. With an empty between, the first card dealt has to
// clear the board by itself.
struct ClearCase {
    const char* name;
    QByteArray between; // what comes after "GAMEOVER", before the next match's cards
};

TEST(ChanTable, TheBoardIsEmptyBetweenTwoMatches)
{
    const ClearCase cases[] = {
        {"the next count-down", frames::setTurnFrame({-2, 5, 0})},
        {"no count-down", {}},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChanWorld world;
        const std::vector<Player> players{{0, kMe}, {1, "an"}};
        // The own slot has cards on all three lines, so clearing only some of them would show.
        ChanController* t =
            world.open(ChanWorld::tableData(0, true, players, {1, 20, 0}, {{0, {{3}, {1, 2}, {4, 5}}}}));
        ASSERT_NE(t, nullptr);
        world.pushFrame(ch::spreadFrame({1, {{1, 2}}, QStringLiteral("Ù"), QStringLiteral("Thua")}));
        world.pushFrame(ch::gameOverFrame({{0, 1, -500}, {1, 2, 500}}, QStringLiteral("an ù")));
        EXPECT_TRUE(t->matchOver());
        EXPECT_EQ(t->spreadTitle(), QStringLiteral("Ù"));
        // The clock was started by the full state's turn for slot 1; the match's end has to stop
        // it.
        EXPECT_FALSE(t->turnClock().running());
        // The last match's cards and results stay to be seen until the next one begins.
        EXPECT_EQ(t->lines().cardCount(), 5);
        EXPECT_EQ(seatView(*t, 0).money.get()->text(), QStringLiteral("-500"));
        EXPECT_TRUE(shown(seatView(*t, 1).money.get()->node()));
        if (!c.between.isEmpty()) {
            world.pushFrame(c.between);
            world.step(0.1);
            // The count-down alone clears the cards and the results, before any card of the next
            // match has come.
            EXPECT_EQ(t->lines().cardCount(), 0);
            EXPECT_EQ(t->lines().discardCount(0), 0);
            EXPECT_FALSE(shown(seatView(*t, 1).money.get()->node()));
        }
        world.pushFrame(ch::moveFrame(ch::dealMove(0, {9})));
        world.step(0.6);
        // Only the new 9 is left. Were the old cards kept, there would be six.
        EXPECT_EQ(t->lines().cardCount(), 1);
        EXPECT_EQ(picturesOf(t->lines().discards(0)), (std::vector<QString>{face(9)}));
        EXPECT_EQ(t->lines().rowCount(0, 1), 0);
        // The first card of a new match also takes back the mark that the last one had ended.
        EXPECT_FALSE(t->matchOver());
    }
}

TEST(ChanTable, AWatcherWhoSitsDownSeesEverySeatRoundTheNewSlot)
{
    ChanWorld world;
    const std::vector<Player> players{{0, "an"}, {1, "bo"}, {2, "cu"}};
    ChanController* t = world.open(ChanWorld::tableData(-1, true, players, {}, {{1, {{}, {}, {4}}}}));
    ASSERT_NE(t, nullptr);
    // A watcher has no own slot, so every slot sits at the seat of the same number.
    EXPECT_EQ(t->board().seatOf(1), 1);
    ASSERT_EQ(t->lines().discardCount(1), 1);
    // The server's full state now has the player at slot 3.
    std::vector<Player> seated = players;
    seated.push_back({3, kMe});
    // The new answer must be in place before the slot change is pushed, because that change makes
    // the table ask for its full state again.
    const quint16 code = frames::codeOf("GET_TABLE_DATA_EX");
    world.server().on(code, testsupport::replyWith(testsupport::successReply(
                                code, ChanWorld::tableData(3, true, seated, {}, {{1, {{}, {}, {4}}}}))));
    world.pushFrame(ChanWorld::slotChange({3, kMe}));
    // The first request was made when the table opened; the second is the one that the slot change
    // brings about.
    ASSERT_TRUE(world.stepUntil([&] { return world.sentFields("GET_TABLE_DATA_EX").size() >= 2; }));
    world.settle();
    EXPECT_EQ(t->board().mySlot(), 3);
    // Counted from slot 3 the others move on by one seat: slot 0 goes to seat 1, slot 1 to seat 2
    // and slot 2 to seat 3.
    EXPECT_EQ(t->board().seatOf(3), 0);
    EXPECT_EQ(t->board().seatOf(0), 1);
    EXPECT_EQ(t->board().seatOf(1), 2);
    EXPECT_EQ(seatView(*t, 0).name.get()->text(), QString::fromLatin1(kMe));
    EXPECT_EQ(seatView(*t, 1).name.get()->text(), QStringLiteral("an"));
    EXPECT_EQ(seatView(*t, 3).name.get()->text(), QStringLiteral("cu"));
    // Slot 1's discard is laid again on its new seat, and nowhere else.
    EXPECT_EQ(t->lines().discardCount(2), 1);
    // Seat 1 is where the discard lay before. A card left there would belong to the wrong player.
    EXPECT_EQ(t->lines().discardCount(1), 0);
}

TEST(ChanTable, TheCountDownAndTheTurnClock)
{
    ChanWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an"}};
    ChanController* t = world.open(ChanWorld::tableData(0, false, players));
    ASSERT_NE(t, nullptr);
    // Slot -2 stands for the count-down instead of a player's turn; the 5 is its length in
    // seconds.
    world.pushFrame(frames::setTurnFrame({-2, 5, 0}));
    EXPECT_TRUE(t->countdown().running());
    EXPECT_EQ(t->widgets().countdown->text(), QStringLiteral("CHUẨN BỊ"));
    // A second count-down replaces the first; a stop hides it.
    world.pushFrame(frames::setTurnFrame({-2, 2, 0}));
    EXPECT_EQ(t->widgets().countdown->text(), QStringLiteral("CHUẨN BỊ"));
    // For the count-down a length of zero means stop, unlike a player's turn of zero length
    // further down.
    world.pushFrame(frames::setTurnFrame({-2, 0, 0}));
    EXPECT_FALSE(t->countdown().running());
    EXPECT_FALSE(shown(t->widgets().countdown->node()));
    world.pushFrame(frames::setTurnFrame({1, 20, 5}));
    EXPECT_TRUE(t->turnClock().running());
    // Five of the twenty seconds are already gone when the frame comes, so (20 - 5) / 20 = 0.75 of
    // the ring is left.
    EXPECT_NEAR(t->turnClock().fill(), 0.75, 0.01);
    // A turn of no length changes nothing.
    world.pushFrame(frames::setTurnFrame({0, 0, 0}));
    // The ring stays with slot 1, whose turn was running, and does not move to slot 0.
    EXPECT_TRUE(shown(seatView(*t, 1).ring.get()->node()));
    EXPECT_FALSE(shown(seatView(*t, 0).ring.get()->node()));
}

TEST(ChanTable, ARefusedLeaveKeepsTheTableFollowingTheServer)
{
    ChanWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an"}};
    // The last argument is the text with which the server refuses the leave.
    ChanController* t = world.open(ChanWorld::tableData(0, false, players), QStringLiteral("500"),
                                   QStringLiteral("Không thể rời bàn."));
    ASSERT_NE(t, nullptr);
    // No match is running, so the leave goes to the server at once.
    t->showNoti();
    ASSERT_TRUE(world.sentWithoutTime("ENTER_PARENT_PLACE"));
    // Gives the refusal time to arrive; until then the scene would be the same whatever the
    // answer.
    world.settle();
    world.step(0.2);
    EXPECT_EQ(world.shownScene(), QStringLiteral("Chan"));
    // Its handlers stay: the next cards are drawn.
    world.pushFrame(ch::moveFrame(ch::dealMove(1, {3})));
    EXPECT_EQ(t->lines().discardCount(1), 1);
}

TEST(ChanTable, ALeaveDuringAMatchWaitsForItsEndAndDuringTheCountDownGoesAtOnce)
{
    ChanWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an"}};
    ChanController* t = world.open(ChanWorld::tableData(0, false, players));
    ASSERT_NE(t, nullptr);
    // The table was opened with no match running; the first dealt card is what makes it count as
    // playing.
    world.pushFrame(ch::moveFrame(ch::dealMove(1, {3})));
    EXPECT_TRUE(t->isPlaying());
    t->showNoti();
    EXPECT_TRUE(t->regQuit());
    world.settle();
    // The leave is only noted on the table so far, and the server has not been asked.
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
    // Pressed again: the leave is taken back; the match ends, the count-down of the next runs.
    t->showNoti();
    EXPECT_FALSE(t->regQuit());
    world.pushFrame(ch::gameOverFrame({{0, 1, 500}, {1, 0, -500}}, QStringLiteral("me ù")));
    world.pushFrame(frames::setTurnFrame({-2, 5, 0}));
    // Neither the ended match nor the count-down counts as playing, so the next press goes
    // straight to the server.
    EXPECT_FALSE(t->isPlaying());
    t->showNoti();
    ASSERT_TRUE(world.sentWithoutTime("ENTER_PARENT_PLACE"));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
}

TEST(ChanTable, AnAcceptedLeaveGoesBackToTheTableList)
{
    ChanWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an"}};
    ChanController* t = world.open(ChanWorld::tableData(0, false, players));
    ASSERT_NE(t, nullptr);
    t->showNoti();
    // The scene changes only after the server's answer, so the test steps the world until the list
    // is shown.
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TableList"; }));
    EXPECT_EQ(services::AppState::instance().currentScreen, QStringLiteral("Xito"));
}

TEST(ChanTable, CutShortFramesChangeNothing)
{
    ChanWorld world;
    const std::vector<Player> players{{0, kMe}, {1, "an"}};
    // One known card on the table, so that a card added and a card taken away would both be seen.
    ChanController* t = world.open(ChanWorld::tableData(0, true, players, {}, {{1, {{}, {}, {4}}}}));
    ASSERT_NE(t, nullptr);
    const QByteArray whole[] = {
        ch::moveFrame(ch::dealMove(0, {7, 8})),
        ch::moveFrame(ch::eatMove(1, 0, 4)),
        ch::gameOverFrame({{0, 1, 500}}, QStringLiteral("x")),
        ch::spreadFrame({0, {{1, 2}}, QStringLiteral("a"), QStringLiteral("b")}),
    };
    // The cuts start at 2, so the two leading bytes that name the frame stay whole and only its
    // fields are damaged. Each cut is pushed to the same table, so the smallest change would add
    // up.
    for (const QByteArray& frame : whole)
        for (int cut = 2; cut < frame.size(); ++cut)
            world.pushFrame(frame.left(cut));
    world.step(0.6);
    // Slot 1's 4 is still the only card: no half-read deal laid one and no half-read eat took it.
    EXPECT_EQ(t->lines().cardCount(), 1);
    EXPECT_EQ(t->lines().discardCount(1), 1);
    EXPECT_FALSE(t->matchOver());
    // A flood of cards stays within a row.
    world.pushFrame(ch::moveFrame(ch::dealMove(0, std::vector<int>(300, 3))));
    // Of the 300 cards in the move the row keeps exactly its maximum and the rest are dropped, so
    // a single frame cannot fill the scene with nodes.
    EXPECT_EQ(t->lines().discardCount(0), ChanLines::kMaxRowCards);
}

} // namespace
} // namespace games::cards::chan::test
