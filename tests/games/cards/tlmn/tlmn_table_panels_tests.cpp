// The Tiến lên table's own panels and looks: the help panel, the table picture, and the shell's
// processing spinner over the requests the player waits for.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "core/services/app_state.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "entry/shell_layout.h"
#include "games/cards/tlmn/tlmn_controler.h"
#include "games/table/processing_request.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <set>

namespace games::cards::tlmn::test {
namespace {

namespace wire = testsupport::wire;

// Three players with the own one at slot 2, no match and no cards. It serves both as the state to
// open with and as the body of a GET_TABLE_DATA_EX reply.
QByteArray waiting()
{
    return TlmnWorld::fullState(2, false, kThree, -1, 0, 0, 0, {});
}

TEST(TlmnPanels, TheHelpButtonOpensAReadablePanelAndItsCloseHidesIt)
{
    TlmnWorld world;
    TLMNControler* table = world.open(waiting());
    ASSERT_NE(table, nullptr);
    engine::Node* help = table->widgets().help;
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->activeSelf());
    // The clicks go through the engine's input, so the buttons' wiring is tested too; the calls of
    // showHelpPanel at the end test the method by itself.
    world.engine().input().clickNode(table->widgets().screen->findChild(u"HelpButton"));
    world.step(0.1);
    ASSERT_TRUE(help->activeInHierarchy());
    // Over everything else of the table.
    EXPECT_EQ(help->parent()->children().back().get(), help);
    // One direct child whose text names the 13 cards is enough; texts nested deeper are not looked
    // at.
    bool readable = false;
    for (const auto& child : help->children())
        if (const engine::Text* text = child->getComponent<engine::Text>())
            readable = readable || text->shownText().contains(QStringLiteral("13 lá"));
    EXPECT_TRUE(readable);
    world.engine().input().clickNode(help->findChild(u"HelpClose"));
    world.step(0.1);
    EXPECT_FALSE(help->activeSelf());
    table->showHelpPanel(true);
    EXPECT_TRUE(help->activeSelf());
    table->showHelpPanel(false);
    EXPECT_FALSE(help->activeSelf());
}

TEST(TlmnPanels, TheTablePictureIsAnyButTheLast)
{
    // With n pictures the index runs from 0 to n - 2, so 4 pictures give 0, 1 or 2. A single
    // picture is still used although it is also the last, and none at all gives -1.
    const struct {
        int count;
        std::set<int> drawn;
    } cases[] = {{0, {-1}}, {1, {0}}, {2, {0}}, {4, {0, 1, 2}}};
    // The fixed seed repeats the same draws on each run, and 300 draws from at most three values
    // leave practically no chance of missing one. Comparing whole sets catches a value that never
    // comes as well as one that must not.
    QRandomGenerator random(7);
    for (const auto& c : cases) {
        std::set<int> drawn;
        for (int i = 0; i < 300; ++i)
            drawn.insert(TLMNControler::backgroundIndex(c.count, random));
        EXPECT_EQ(drawn, c.drawn) << c.count << " pictures";
    }

    TlmnWorld world;
    TLMNControler* table = world.open(waiting());
    ASSERT_NE(table, nullptr);
    const QStringList pictures = table->widgets().backgrounds;
    ASSERT_EQ(pictures.size(), 4);
    // indexOf gives -1 for a sprite that is not in the list, so the lower bound also proves that
    // the picture is one of the four.
    const int shown = pictures.indexOf(table->widgets().background->sprite());
    EXPECT_GE(shown, 0);
    EXPECT_LT(shown, 3);
}

bool spinnerUp(TlmnWorld& world)
{
    return world.shell().layout().processing->activeSelf();
}

// Holds the replies of `command` until the test sends them.
void hold(TlmnWorld& world, const char* command)
{
    // The empty handler takes the request and answers nothing. It has to be set before the request
    // goes out; the test ends the wait later with server().push.
    world.server().on(TlmnWorld::codeOf(command), [](const testsupport::ReceivedFrame&, testsupport::Session&) {});
}

TEST(TlmnPanels, TheFullStateAndTheBetListWaitUnderTheSpinnerUntilTheLastReply)
{
    TlmnWorld world;
    ASSERT_TRUE(world.connect());
    // AppState is one shared instance, so the fields this test relies on are set here, before the
    // scene loads.
    services::AppState& state = services::AppState::instance();
    state.isLoggedIn = true;
    state.myName = QString::fromLatin1(TlmnWorld::kMe);
    state.currentGameKey = QStringLiteral("1");
    state.currentTableBet = QStringLiteral("-1");
    hold(world, "GET_TABLE_DATA_EX");
    hold(world, "LIST_BET_AMT");
    world.server().onUnmatched([](const testsupport::ReceivedFrame&, testsupport::Session&) {});
    world.loadScene(QStringLiteral("TLMN"));
    // Both requests must be out before the first reply is pushed, or the spinner could not be seen
    // to outlast one of two waits.
    ASSERT_TRUE(world.stepUntil([&] {
        return !world.sentFields("GET_TABLE_DATA_EX").empty() && !world.sentFields("LIST_BET_AMT").empty();
    }));
    EXPECT_TRUE(spinnerUp(world));
    // The list is a count byte followed by the amounts. The bet "-1" means level 1 counted from 0,
    // which picks 3000 from these three.
    const QByteArray bets = wire::byte(3) + wire::int32(1000) + wire::int32(3000) + wire::int32(9000);
    world.server().push(testsupport::successReply(TlmnWorld::codeOf("LIST_BET_AMT"), bets));
    world.settle();
    TLMNControler* table = TLMNControler::instance();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->widgets().title->text(), QStringLiteral("TLMN - 3,000 GOLD"));
    EXPECT_TRUE(spinnerUp(world)) << "the full state is still to come";
    world.server().push(testsupport::successReply(TlmnWorld::codeOf("GET_TABLE_DATA_EX"), waiting()));
    world.settle();
    EXPECT_FALSE(spinnerUp(world));
    EXPECT_EQ(table->board().playerCount(), 3);
    EXPECT_EQ(table::processingRequests(), 0);
}

TEST(TlmnPanels, ABetGivenByItsLevelTitlesTheTableWithThatAmountWhenTheListHasIt)
{
    // The level is the number after the minus, counted from 0: "-2" picks 2000 from five amounts.
    // Two amounts have no level 2, so the title stays bare and the stored bet stays "-2". "-0" is
    // a level as well, though its sign is lost once it is read as an integer.
    const struct {
        const char* bet;
        std::vector<qint32> amounts;
        const char* title;
        const char* storedBet;
    } cases[] = {
        {"-2", {100, 500, 2000, 10000, 50000}, "TLMN - 2,000 GOLD", "2,000"},
        {"-2", {100, 500}, "TLMN", "-2"},
        {"-0", {700}, "TLMN - 700 GOLD", "700"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bet) + " of " + std::to_string(c.amounts.size()));
        TlmnWorld world;
        ASSERT_TRUE(world.connect());
        services::AppState& state = services::AppState::instance();
        state.isLoggedIn = true;
        state.myName = QString::fromLatin1(TlmnWorld::kMe);
        state.currentGameKey = QStringLiteral("1");
        state.currentTableBet = QString::fromLatin1(c.bet);
        QByteArray bets = wire::byte(int(c.amounts.size()));
        for (qint32 amount : c.amounts)
            bets += wire::int32(amount);
        const quint16 list = TlmnWorld::codeOf("LIST_BET_AMT");
        const quint16 full = TlmnWorld::codeOf("GET_TABLE_DATA_EX");
        world.server().on(list, testsupport::replyWith(testsupport::successReply(list, bets)));
        world.server().on(full, testsupport::replyWith(testsupport::successReply(full, waiting())));
        world.server().onUnmatched([](const testsupport::ReceivedFrame&, testsupport::Session&) {});
        world.loadScene(QStringLiteral("TLMN"));
        // The spinner is down before the scene asks for anything, so waiting for it alone could
        // end at once. Waiting for the request first makes the next wait mean that the replies are
        // in.
        ASSERT_TRUE(world.stepUntil([&] { return !world.sentFields("LIST_BET_AMT").empty(); }));
        // Down once both replies have been handled.
        ASSERT_TRUE(world.stepUntil([&] { return !spinnerUp(world); }));
        TLMNControler* table = TLMNControler::instance();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->widgets().title->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(state.currentTableBet, QString::fromLatin1(c.storedBet));
    }
}

// A status of 0 sends a success reply without fields; another status sends a refusal with a
// message.
struct SpinnerCase {
    const char* name;
    const char* command;
    std::function<void(TLMNControler&)> send;
    quint8 status; // of the reply that ends the wait
};

// A refusal has to end the wait just as a success does, or the spinner would stay over the table.
// No match is running here, so showNoti sends the leave request at once instead of registering it.
TEST(TlmnPanels, ASeatsProfileAndTheLeaveWaitUnderTheSpinner)
{
    const SpinnerCase cases[] = {
        {"a profile", "PLAYER_PROFILE", [](TLMNControler& t) { t.showPlayerInfo(1); }, 0},
        {"a refused profile", "PLAYER_PROFILE", [](TLMNControler& t) { t.showPlayerInfo(2); }, 1},
        {"the leave", "ENTER_PARENT_PLACE", [](TLMNControler& t) { t.showNoti(); }, 0},
        {"a refused leave", "ENTER_PARENT_PLACE", [](TLMNControler& t) { t.showNoti(); }, 1},
    };
    for (const SpinnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        TlmnWorld world;
        TLMNControler* table = world.open(waiting());
        ASSERT_NE(table, nullptr);
        // Held only after the table has opened and before the request is sent, so the spinner's
        // rise belongs to this one request.
        hold(world, c.command);
        EXPECT_FALSE(spinnerUp(world));
        c.send(*table);
        ASSERT_TRUE(world.stepUntil([&] { return !world.sentFields(c.command).empty(); }));
        EXPECT_TRUE(spinnerUp(world));
        const quint16 code = TlmnWorld::codeOf(c.command);
        world.server().push(c.status == 0 ? testsupport::successReply(code)
                                          : testsupport::replyWithStatus(code, c.status, wire::str(QStringLiteral("Lỗi"))));
        ASSERT_TRUE(world.stepUntil([&] { return !spinnerUp(world); }));
        // The count of waits must be back at zero too, not just the spinner's node hidden.
        EXPECT_EQ(table::processingRequests(), 0);
    }
}

// During a match showNoti switches the registration on and off and sends nothing. Three presses
// therefore end registered.
TEST(TlmnPanels, TheLeaveButtonDuringAMatchRegistersAndCancelsWithItsIconTurned)
{
    TlmnWorld world;
    TLMNControler* table = world.open(TlmnWorld::fullState(2, true, kThree, 0, 20, 0, 0, {{2, 1, -1, {2, 15, 28}}}));
    ASSERT_NE(table, nullptr);
    const auto& w = table->widgets();
    const struct {
        const char* text;
        double iconX;
    } presses[] = {{"Bạn đã đăng ký rời bàn.", -1}, {"Bạn đã hủy đăng ký rời bàn.", 1}, {"Bạn đã đăng ký rời bàn.", -1}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.text);
        // One second between presses keeps the previous notice up when the next press comes, so
        // each press has to start the notice's time anew.
        world.step(1);
        table->showNoti();
        EXPECT_EQ(w.leaveNoticeText->text(), QString::fromUtf8(press.text));
        EXPECT_TRUE(w.leaveNotice->activeSelf());
        EXPECT_EQ(w.leaveIcon->scale(), QPointF(press.iconX, 1));
        EXPECT_EQ(w.leaveButton->scale(), QPointF(1, 1)) << "the caption stays readable";
    }
    // The presses fall at 1, 2 and 3 s. At 4.9 s the second press's 2 s have run out, at 4.0 s, so
    // a notice still up follows the third; at 5.1 s that one is over too.
    world.step(1.9);
    EXPECT_TRUE(w.leaveNotice->activeSelf()) << "2 s from the last press";
    world.step(0.2);
    EXPECT_FALSE(w.leaveNotice->activeSelf());
    // Lets a request that was sent after all reach the server, so that the empty list below proves
    // something.
    world.settle();
    EXPECT_TRUE(world.sentFields("ENTER_PARENT_PLACE").empty());
    EXPECT_TRUE(table->regQuit());
}

TEST(TlmnPanels, AFreedSeatShowsTheAddPlayerIconAndNothingOfItsPlayer)
{
    TlmnWorld world;
    // The player sits in slot 1: slot 3 is seat 2.
    TLMNControler* table = world.open(TlmnWorld::fullState(
        1, true, {{1, TlmnWorld::kMe}, {3, "an", 9000, true}, {0, "binh"}}, 1, 20, 0, TlmnWorld::kTurnState,
        {{1, 1, -1, {2, 15}}, {3, 0, 13}, {0, 0, 13}}));
    ASSERT_NE(table, nullptr);
    // The owner mark and the card backs are asserted first, so that finding them hidden later is
    // the work of the slot change.
    const table::SeatView& seat = table->widgets().seats[2];
    ASSERT_TRUE(table->widgets().backs[2]->activeSelf());
    ASSERT_TRUE(seat.ownerMark->activeSelf());
    // An empty name frees the slot. Seats count on from the own slot 1, so slot 3 is seat 2 and
    // slot 0 wraps round to seat 3, which must keep its backs.
    world.pushFields("SLOT_IN_TABLE_CHANGED", TlmnWorld::slotChange({3, ""}));
    EXPECT_EQ(seat.avatar->sprite(), table->widgets().addPlayerIcon);
    EXPECT_FALSE(seat.panel->activeSelf());
    EXPECT_FALSE(seat.ownerMark->activeSelf());
    EXPECT_FALSE(table->widgets().backs[2]->activeSelf());
    // The freed seat's backs are hidden but its count text is not cleared: it still reads 13.
    EXPECT_EQ(table->widgets().counts[2]->text(), QStringLiteral("13"));
    EXPECT_TRUE(table->widgets().backs[3]->activeSelf()) << "slot 0 still holds its cards";
}

} // namespace
} // namespace games::cards::tlmn::test
