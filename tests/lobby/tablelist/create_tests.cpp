/*
 * Drives the panel for creating a table, from the level it proposes to the frames sent when the
 * player confirms. The fixture connects to a scripted server, and its open method loads a table
 * list with chosen bet levels and chips and shows the panel. Tests then move sliders and toggles
 * or press buttons and read the layout back. The creation tests also script two replies, for
 * entering a zone and for creating the table, and compare the frames sent byte for byte with ones
 * built by the helpers here.
 */
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "lobby/tablelist/table_list.h"
#include "tests/lobby/tablelist/tablelist_world.h"
#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

namespace lobby::tablelist::test {
namespace {

using services::AppState;

// A level is an index into these lists, so level 2 stands for a bet of 1000 in both. The longer
// list reaches past level 3, which a second zone needs.
const std::vector<std::int32_t> kFour{100, 500, 1000, 5000};
const std::vector<std::int32_t> kEight{100, 500, 1000, 5000, 10000, 50000, 100000, 500000};

// Climbs from the sliding content to the panel around it. This and the next two helpers depend on
// how deep the layout nests its nodes and must change with it.
engine::Node* panelOf(const TableListLayout& l)
{
    return l.sliderRtf[1]->parent();
}

engine::Node* maxBetGroupOf(const TableListLayout& l)
{
    return l.slider[1]->node()->parent();
}

engine::Node* playersGroupOf(const TableListLayout& l)
{
    return l.tog[0]->node()->parent()->parent();
}

class CreatePanel : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.connect()) << world.server().errorString().toStdString(); }

    // Scripts the levels before the list is opened, so that they are there when it asks for them.
    // Returns null when the list did not open, so callers must check the result before using it.
    TableList* open(const char* game, std::int64_t chips, const std::vector<std::int32_t>& levels)
    {
        world.answerPlaces(levels);
        TableList* list = world.openTableList(QString::fromLatin1(game), QStringLiteral("TLMN"), levels.size(), chips);
        if (list)
            list->showCreateTablePanels(true);
        return list;
    }

    // Answers the zone entry and the creation, with the new table's number.
    void answerCreation(const char* tableNumber)
    {
        // Both requests are answered: the zone must be entered before the client asks for the
        // table, and without the first reply the second would never be sent.
        world.server().on(TableListWorld::codeOf("ENTER_SIBLING_PLACE"),
                          testsupport::replyWith(TableListWorld::reply("ENTER_SIBLING_PLACE")));
        world.server().on(TableListWorld::codeOf("CREATE_RULE"),
                          testsupport::replyWith(TableListWorld::reply("CREATE_RULE", [tableNumber](protocol::OutPacket& p) {
                              p.WriteAsciiString(QString::fromLatin1(tableNumber));
                          })));
    }

    TableListWorld world;
};

struct ProposalCase {
    const char* game;
    std::int64_t chips;
    int level;
    bool playersShown;
    bool maxBetShown;
};

// The limits noted beside the cases are the chips divided by a number for each game: 8000 / 8 =
// 1000 for "1", 3000 / 3 = 1000 for "0", 90000 / 9 = 10000 for "maubinh". The proposed level is
// the highest one strictly below the limit, so 8000 chips give 500 and eight more give 1000.
TEST_F(CreatePanel, ProposesTheHighestLevelTheChipsCover)
{
    const ProposalCase cases[] = {
        {"1", 8000, 1, true, false},       // limit 1000: 500 is the highest strictly below
        {"1", 8008, 2, true, false},       // limit 1001
        {"0", 3000, 1, false, false},      // limit 1000
        {"xocdia", 50000, 0, false, false}, // limit 500
        {"maubinh", 90000, 3, false, false}, // limit 10000
        {"blackjack", 100, 0, false, false}, // limit 33: no level, so level 0
        {"xito", 2000, 2, false, true},
        {"poker", 1000000, 3, false, true},
    };
    for (const ProposalCase& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.chips));
        TableList* list = open(c.game, c.chips, kFour);
        ASSERT_NE(list, nullptr);
        const TableListLayout& l = list->layout();
        EXPECT_TRUE(list->createPanelShown());
        EXPECT_EQ(l.slider[0]->value(), c.level);
        const char* const texts[] = {"100", "500", "1,000", "5,000"};
        EXPECT_EQ(l.sliderTxt[0]->text(), QString::fromLatin1(texts[c.level]));
        EXPECT_EQ(playersGroupOf(l)->activeSelf(), c.playersShown);
        EXPECT_EQ(maxBetGroupOf(l)->activeSelf(), c.maxBetShown);
        // Leaving for the lobby drops this list, so the next case opens a fresh one with nothing
        // left from the last game.
        world.loadScene(QStringLiteral("Lobby"));
    }
}

TEST_F(CreatePanel, AnUnknownGameLeavesThePlayersGroupAsItWas)
{
    // Even a billion chips leave level 0 proposed, as this game has no limit of its own. The
    // players group is hidden in a new panel, then shown by hand, to prove that opening the panel
    // touches it in neither state.
    TableList* list = open("chan", 1000000000, kFour);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->layout().slider[0]->value(), 0);
    EXPECT_FALSE(playersGroupOf(list->layout())->activeSelf());
    // Shown by a Tiến lên panel before: it stays.
    playersGroupOf(list->layout())->setActive(true);
    list->showCreateTablePanels(true);
    EXPECT_TRUE(playersGroupOf(list->layout())->activeSelf());
}

TEST_F(CreatePanel, XiToStartsAtTheHighestMaximumBet)
{
    TableList* list = open("xito", 100000, kFour);
    ASSERT_NE(list, nullptr);
    const TableListLayout& l = list->layout();
    // The maximum bet slider has six places, 0 to 5, and opens at the last. Three presses down
    // lead to place 2, which is 100. The bubble stands unmirrored at the last place and is
    // mirrored and moved across at the lower one, and its text gets the same scale.
    EXPECT_EQ(l.slider[1]->value(), 5);
    EXPECT_EQ(l.sliderTxt[1]->text(), QStringLiteral("1,000"));
    EXPECT_EQ(l.sliderRtf[2]->scale(), QPointF(1, 1));
    EXPECT_EQ(l.sliderRtf[2]->position(), QPointF(-105, 60));
    l.maxBetStepButtons[0]->invoke();
    l.maxBetStepButtons[0]->invoke();
    l.maxBetStepButtons[0]->invoke();
    EXPECT_EQ(l.slider[1]->value(), 2);
    EXPECT_EQ(l.sliderTxt[1]->text(), QStringLiteral("100"));
    EXPECT_EQ(l.sliderRtf[2]->scale(), QPointF(-1, 1));
    EXPECT_EQ(l.sliderRtf[2]->position(), QPointF(140, 60));
    EXPECT_EQ(l.sliderTxt[1]->node()->scale(), QPointF(-1, 1));
}

TEST_F(CreatePanel, TheLevelBubbleFlipsPastLevelSix)
{
    TableList* list = open("1", 0, kEight);
    ASSERT_NE(list, nullptr);
    const TableListLayout& l = list->layout();
    struct Flip {
        int level;
        QPointF scale;
        QPointF place;
        const char* text;
    };
    // The order matters: with no chips the panel opens at level 0, so starting at 7 makes each of
    // the three settings a real change of value.
    const Flip flips[] = {{7, {1, 1}, {-105, 60}, "500,000"}, {6, {-1, 1}, {140, 60}, "100,000"},
                          {0, {-1, 1}, {140, 60}, "100"}};
    for (const Flip& f : flips) {
        SCOPED_TRACE(f.level);
        l.slider[0]->setValue(f.level);
        EXPECT_EQ(l.sliderRtf[0]->scale(), f.scale);
        EXPECT_EQ(l.sliderTxt[0]->node()->scale(), f.scale);
        EXPECT_EQ(l.sliderRtf[0]->position(), f.place);
        EXPECT_EQ(l.sliderTxt[0]->text(), QString::fromLatin1(f.text));
    }
}

TEST_F(CreatePanel, TheSlidersStayWithinTheirLists)
{
    TableList* list = open("xito", 0, kFour);
    ASSERT_NE(list, nullptr);
    const TableListLayout& l = list->layout();
    // The last place is the list's size less one: 3 for the four levels and 5 for the six maximum
    // bets.
    EXPECT_EQ(l.slider[0]->maxValue(), 3);
    EXPECT_EQ(l.slider[1]->maxValue(), 5);
    // Six steps are more than the three there are between the ends, so the later ones push against
    // the limit, first at the top and then at the bottom.
    for (int i = 0; i < 6; ++i)
        list->changeSliderValue(true);
    EXPECT_EQ(l.slider[0]->value(), 3);
    EXPECT_EQ(l.sliderTxt[0]->text(), QStringLiteral("5,000"));
    for (int i = 0; i < 6; ++i)
        list->changeSliderValue(false);
    EXPECT_EQ(l.slider[0]->value(), 0);
    l.slider[1]->setValue(40);
    EXPECT_EQ(l.slider[1]->value(), 5);
}

TEST_F(CreatePanel, WithoutLevelsThePanelStaysClosed)
{
    // The open method is not used here because it shows the panel by a direct call; this test goes
    // through the button the player presses.
    world.answerPlaces({});
    world.logIn(QStringLiteral("1"), QStringLiteral("TLMN"));
    world.loadScene(QStringLiteral("TableList"));
    ASSERT_TRUE(world.nextFrame("LIST_BET_AMT").has_value());
    // The frame seen above proves only that the client asked. After the round trip it has read the
    // answer too, so the panel stays closed for lack of levels and not because the reply is still
    // on its way.
    ASSERT_TRUE(world.roundTrip());
    TableList* list = TableList::instance();
    list->layout().createPanelButton->invoke();
    world.step(0.6);
    EXPECT_FALSE(list->createPanelShown());
    // Nothing to create either.
    list->createTalbe();
    world.step(0.2);
    EXPECT_TRUE(world.sent({"ENTER_SIBLING_PLACE"}).isEmpty());
}

TEST_F(CreatePanel, OpensByTweenAndClosesWhenTheContentIsAway)
{
    TableList* list = open("1", 8000, kFour);
    ASSERT_NE(list, nullptr);
    engine::Node* content = list->layout().sliderRtf[1];
    // The content starts 1000 above its place and glides down to (0, 0) within 0.6 s.
    EXPECT_EQ(content->position().y(), 1000);
    world.step(0.6);
    EXPECT_EQ(content->position(), QPointF(0, 0));
    list->layout().closeCreateButton->invoke();
    // At 0.2 s after closing, the content is still moving and the panel must stay active, or the
    // glide would vanish midway. By 0.7 s it has arrived and the panel is off.
    world.step(0.2);
    EXPECT_TRUE(list->createPanelShown());
    world.step(0.5);
    EXPECT_FALSE(panelOf(list->layout())->activeSelf());
    EXPECT_EQ(content->position().y(), 1000);
}

// The frame expected for entering a zone: the zone number as ASCII text, an empty string and a
// zero byte, in that order.
QByteArray sibling(const char* zone)
{
    return TableListWorld::request("ENTER_SIBLING_PLACE", [zone](protocol::OutPacket& p) {
        p.WriteAsciiString(QString::fromLatin1(zone));
        p.WriteString(QString());
        p.WriteByte(0);
    });
}

// The frame expected for creating a table: the level as a byte, then whatever the rules function
// adds. An empty function adds nothing, not even a count of zero.
QByteArray createRule(int level, const std::function<void(protocol::OutPacket&)>& rules)
{
    return TableListWorld::request("CREATE_RULE", [&](protocol::OutPacket& p) {
        p.WriteByte(level);
        if (rules)
            rules(p);
    });
}

// Rules go out as a byte with their count followed by the pairs. Names are written as ASCII and
// values as ordinary strings, and since whole frames are compared, their order counts.
void writeRules(protocol::OutPacket& p, std::initializer_list<std::pair<const char*, const char*>> rules)
{
    p.WriteByte(int(rules.size()));
    for (const auto& [name, value] : rules) {
        p.WriteAsciiString(QString::fromLatin1(name));
        p.WriteString(QString::fromLatin1(value));
    }
}

// One creation with all it should cause: the two frames, the scene that opens and the maximum bet
// kept in the app state.
struct CreateCase {
    const char* game;
    int level;
    bool fourPlayers;
    QByteArray zone;
    QByteArray rule;
    const char* scene;
    std::int32_t maxBet;
};

TEST_F(CreatePanel, CreatingEntersTheZoneAndAsksForTheTable)
{
    // Zones hold four levels each, so level 5 lies in zone 5 / 4 = 1 and level 3 in zone 0. The
    // rule frame still carries the level's place in the whole list, 5 and not 1. The toggle
    // decides between 2 and 4 places in the first two cases; "chan" and "xito" have it on too, yet
    // send no number of places.
    const CreateCase cases[] = {
        {"1", 1, false, sibling("0"),
         createRule(1, [](protocol::OutPacket& p) {
             writeRules(p, {{"formattedName", ""}, {"password", ""}, {"maxNumberOfSlot", "2"}});
         }),
         "TLMN", 0},
        {"1", 5, true, sibling("1"),
         createRule(5, [](protocol::OutPacket& p) {
             writeRules(p, {{"formattedName", ""}, {"password", ""}, {"maxNumberOfSlot", "4"}});
         }),
         "TLMN", 0},
        {"chan", 2, true, sibling("0"), createRule(2, {}), "Chan", 0},
        {"xito", 3, true, sibling("0"),
         createRule(3, [](protocol::OutPacket& p) {
             writeRules(p, {{"formattedName", ""}, {"maxBet", "1000"}, {"password", ""}});
         }),
         "XiTo", 1000},
    };
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.level));
        // What the last table left must not reach the new one.
        AppState::instance().tableMaxBet = 77;
        AppState::instance().currentTableLevel = 9;
        TableList* list = open(c.game, 0, kEight);
        ASSERT_NE(list, nullptr);
        answerCreation("123");
        // Cleared once the list is open, so that the frames compared below start with the press of
        // the button.
        world.server().clearReceivedFrames();
        const TableListLayout& l = list->layout();
        l.slider[0]->setValue(c.level);
        l.tog[0]->setIsOn(c.fourPlayers);
        l.createButton->invoke();
        ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == QString::fromLatin1(c.scene); }));
        EXPECT_EQ(world.sent({"ENTER_SIBLING_PLACE", "CREATE_RULE"}), (QList<QByteArray>{c.zone, c.rule}));
        const AppState& state = AppState::instance();
        EXPECT_EQ(state.currentZoneId, c.level / 4);
        EXPECT_EQ(state.currentTableLevel, c.level);
        EXPECT_EQ(state.currentTableId, QStringLiteral("123"));
        // The bet is stored as plain digits, 50000 for level 5, without the comma the slider's
        // text shows.
        EXPECT_EQ(state.currentTableBet, QString::number(kEight[size_t(c.level)]));
        // Games without a maximum bet must write 0 over the 77 set above, not leave it.
        EXPECT_EQ(state.tableMaxBet, c.maxBet);
        EXPECT_EQ(state.clientMode, 0);
        EXPECT_EQ(state.currentScreen, QStringLiteral("TableList"));
        world.loadScene(QStringLiteral("Lobby"));
    }
}

TEST_F(CreatePanel, AnEmptyTableNumberOrARefusalKeepsThePlayerHere)
{
    TableList* list = open("1", 8000, kFour);
    ASSERT_NE(list, nullptr);
    answerCreation("");
    // A marker value: if it is still there afterwards, the failed creation wrote no table number.
    AppState::instance().currentTableId = QStringLiteral("old");
    list->createTalbe();
    ASSERT_TRUE(world.nextFrame("CREATE_RULE").has_value());
    // Until the creation's reply has been read: the join it began is over.
    ASSERT_TRUE(world.roundTrip());
    EXPECT_FALSE(list->joinWaiting());
    EXPECT_EQ(world.shownScene(), QStringLiteral("TableList"));
    EXPECT_EQ(AppState::instance().currentTableId, QStringLiteral("old"));
    // The list keeps listening for balance changes, since the player has not left this screen.
    EXPECT_TRUE(AppState::instance().balanceChanged.isSubscribed(list));

    world.step(2.1); // the guard of the first press
    // Only the zone reply turns into an error. The reply for creating a table stays scripted, so
    // its request being absent shows that the client itself stopped after the refusal.
    world.server().on(TableListWorld::codeOf("ENTER_SIBLING_PLACE"),
                      testsupport::replyWith(TableListWorld::errorReply("ENTER_SIBLING_PLACE", QStringLiteral("Lỗi"))));
    // The first attempt did send a creation frame, which would otherwise be counted against the
    // second.
    world.server().clearReceivedFrames();
    list->createTalbe();
    ASSERT_TRUE(world.nextFrame("ENTER_SIBLING_PLACE").has_value());
    ASSERT_TRUE(world.roundTrip());
    EXPECT_FALSE(list->joinWaiting());
    EXPECT_TRUE(world.sent({"CREATE_RULE"}).isEmpty());
    EXPECT_TRUE(list->createPanelShown());
    EXPECT_EQ(world.shownScene(), QStringLiteral("TableList"));
}

TEST_F(CreatePanel, Screenshot)
{
    TableList* list = open("1", 80000, kEight);
    ASSERT_NE(list, nullptr);
    // Lets the content finish its glide, so that the level's text is at rest in the picture.
    world.step(0.7);
    const QImage picture = engine::renderImage(world.engine());
    testsupport::keepScreenshot(picture, "tablelist-create.png");
    // More than 50 drawn pixels in the text's area show that the level is really painted, without
    // tying the test to one exact image.
    EXPECT_GT(testsupport::inkPixels(picture, testsupport::onScreen(list->layout().sliderTxt[0]->node())), 50);
}

} // namespace
} // namespace lobby::tablelist::test
