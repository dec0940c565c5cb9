// Joining a table from a bet button: zone entry, the zone's table list and the fit rule,
// creating a table when none fits, the table's data and entering it, and refusals.
#include "tests/lobby/tablelist/tablelist_world.h"

#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "lobby/tablelist/create_rules.h"
#include "lobby/tablelist/table_list.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace lobby::tablelist::test {
namespace {

using Write = std::function<void(protocol::OutPacket&)>;

quint16 code(const char* command)
{
    return TableListWorld::codeOf(command);
}

// The tests compare whole frames against this, so an extra, missing or reordered field fails as
// surely as a wrong value.
QByteArray request(const char* command, const Write& write)
{
    return TableListWorld::request(command, write);
}

// Reply fields alone, for replySuccess.
QByteArray fields(const Write& write)
{
    // The command only serves to construct the packet: the same helper builds the fields of zone
    // lists, table data and created tables.
    protocol::OutPacket packet(QStringLiteral("LIST_BET_AMT"));
    write(packet);
    return packet.ToBytes();
}

// Buttons are numbered by zone and position, ten numbers to a zone, while levels run on with four
// to a zone. Button 12 is zone 1, position 2, so level 1 * 4 + 2 = 6, a bet of 100000; button 1 is
// zone 0, level 1, a bet of 500.
const std::vector<qint32> kLevels{100, 500, 1000, 5000, 10000, 50000, 100000, 500000};

// One row of a zone list. The fields are ints so that cases can give a negative seat count or a
// number above 32767.
struct ListedTable {
    int number;
    int level;
    int seated;
    // Only the value 1 takes a table out of the choice; the cases below show that 2 does not.
    int skip = 0;
};

// Writes the count and then seven fields for each table, in the order the client reads them. An
// empty vector gives a count of 0, an empty zone, for which the client creates a table.
QByteArray zoneList(const std::vector<ListedTable>& tables)
{
    return fields([tables](protocol::OutPacket& p) {
        p.WriteInt(qint32(tables.size()));
        for (const ListedTable& t : tables) {
            // Narrowing keeps the 16 bits, so 40000 arrives whole when read as unsigned.
            p.WriteShort(qint16(t.number));
            p.WriteString(QStringLiteral("Bàn %1").arg(t.number));
            p.WriteByte(0);
            p.WriteByte(t.level);
            p.WriteByte(t.seated);
            p.WriteByte(t.seated > 0 ? 1 : 0);
            p.WriteByte(t.skip);
        }
    });
}

// "GET_TABLE_DATA"'s reply: one player and the given attributes.
QByteArray tableData(const std::vector<std::pair<QString, QString>>& attributes)
{
    return fields([attributes](protocol::OutPacket& p) {
        // This path stays the same whichever table is entered. Tests that enter another game or
        // zone still expect the path the client chose itself, so they also show that it does not
        // take over the one in the reply.
        p.WriteAsciiString(QStringLiteral("Lobby.1.1.7"));
        // One player follows, from the long down to the zero byte before the attribute count. The
        // client must read past all of it to find the attributes.
        p.WriteByte(1);
        p.WriteLong(42);
        p.WriteAsciiString(QStringLiteral("vua_bai"));
        p.WriteAsciiString(QString());
        p.WriteShort(3);
        p.WriteLong(1000);
        p.WriteLong(0);
        p.WriteLong(0);
        p.WriteByte(0);
        // The count has to match the pairs that follow; names are ASCII, values may hold any text.
        p.WriteByte(int(attributes.size()));
        for (const auto& [name, value] : attributes) {
            p.WriteAsciiString(name);
            p.WriteString(value);
        }
        p.WriteByte(0);
        p.WriteByte(0);
    });
}

// Always the same pick; remembers the range it was asked for.
class FixedRandom : public platform::RandomSource {
public:
    // The int belongs to the test and is written on each request for a number, so it must outlive
    // the use of this source.
    FixedRandom(int pick, int* askedMax) : m_pick(pick), m_askedMax(askedMax) {}
    int integer(int min, int max) override
    {
        *m_askedMax = max;
        // The upper bound is exclusive, and a pick too large for the range is held to its last
        // value: with pick 2, the range 0 to 3 gives 2 and the range 0 to 2 gives 1. An empty
        // range gives its minimum.
        return max <= min ? min : std::min(min + m_pick, max - 1);
    }
    double real(double min, double) override { return min; }

private:
    int m_pick;
    int* m_askedMax;
};

// Tests open the list first, then set the server's answers with serveJoin, replace or remove
// single answers, and only then press a button.
class JoinTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.connect()); }

    // The table list of the game, back from one of its tables, with its levels received and the
    // opening guard over.
    TableList* open(const QString& gameKey, const std::vector<qint32>& levels = kLevels)
    {
        world.answerPlaces(levels);
        TableList* list = world.openTableList(gameKey, QStringLiteral("TLMN"), levels.size());
        if (!list)
            return nullptr;
        world.step(2.1);
        // Null stands for a list that did not open and for one still blocked, so the one assertion
        // in each test covers both.
        return list->transitionBlocked() ? nullptr : list;
    }

    QList<QByteArray> sent(const char* command) { return world.sent({command}); }
    // Counts every frame of the command since the start of the test. To wait for a repeat, pass
    // one more than the number already sent.
    bool waitFor(const char* command, int count = 1)
    {
        return world.stepUntil([&] { return sent(command).size() >= count; });
    }
    // Answers both ways a join can go: entering a listed table, or creating one when none fits.
    // Setting a rule again for the same command replaces its answer, so tests that need a
    // different one do it after this call.
    void serveJoin(const std::vector<ListedTable>& tables)
    {
        world.server().on(code("ENTER_SIBLING_PLACE"), testsupport::replySuccess());
        world.server().on(code("LIST_ZONE_TABLE"), testsupport::replySuccess(zoneList(tables)));
        world.server().on(code("GET_TABLE_DATA"), testsupport::replySuccess(tableData({})));
        world.server().on(code("ENTER_PLACE"), testsupport::replySuccess());
        world.server().on(code("CREATE_RULE"), testsupport::replySuccess(fields([](protocol::OutPacket& p) {
                              // The number of the created table, which the client takes as its
                              // current table.
                              p.WriteAsciiString(QStringLiteral("777"));
                          })));
    }
    // Has to follow serveJoin, which would otherwise put the success answer back.
    void refuse(const char* command)
    {
        world.server().on(code(command),
                          testsupport::replyWith(TableListWorld::errorReply(command, QStringLiteral("Bàn đã đầy"))));
    }

    TableListWorld world;
};

TEST_F(JoinTest, ButtonTwelveEntersZoneOneAndListsItsTablesForLevelSix)
{
    TableList* list = open(QStringLiteral("1"));
    ASSERT_TRUE(list);
    serveJoin({});
    // Set to another value beforehand, so the 0 expected below proves that the join resets it.
    services::AppState::instance().clientMode = 1;
    list->enterTable(12);
    ASSERT_TRUE(waitFor("LIST_ZONE_TABLE"));
    EXPECT_EQ(sent("ENTER_SIBLING_PLACE").value(0), request("ENTER_SIBLING_PLACE", [](protocol::OutPacket& p) {
                  p.WriteAsciiString(QStringLiteral("1"));
                  p.WriteString(QString());
                  p.WriteByte(0);
              }));
    EXPECT_EQ(sent("LIST_ZONE_TABLE").value(0), request("LIST_ZONE_TABLE", [](protocol::OutPacket& p) {
                  p.WriteByte(1);
                  p.WriteAsciiString(QStringLiteral("1"));
              }));
    const services::AppState& state = services::AppState::instance();
    EXPECT_EQ(state.currentZoneId, 1);
    EXPECT_EQ(state.currentTableLevel, 6);
    EXPECT_EQ(state.clientMode, 0);
    EXPECT_EQ(list->chosenLevel(), 6);
    EXPECT_TRUE(list->transitionBlocked());
}

// With five levels received the last valid index is 4, which is the first button of zone 1.
TEST_F(JoinTest, ButtonsOutsideTheReceivedLevelsAreRefused)
{
    TableList* list = open(QStringLiteral("1"), {100, 500, 1000, 5000, 10000});
    ASSERT_TRUE(list);
    serveJoin({});
    // Counted as zone * 4 + position, buttons 11, 13, 14, 9 and 25 come to levels 5, 7, 8, 9 and
    // 13, all past index 4, and -1 lies below the first button.
    for (int button : {11, 13, 14, 9, -1, 25}) {
        list->enterTable(button);
        // A refused press must not start the guard. If it did, the next button of the loop would
        // be turned away by the guard and not for its own number.
        EXPECT_FALSE(list->transitionBlocked()) << button;
    }
    // Leaves time for a frame sent by mistake to arrive before the check that there is none.
    world.step(0.2);
    EXPECT_TRUE(sent("ENTER_SIBLING_PLACE").isEmpty());
    list->enterTable(10); // zone 1, position 0: level 4, the last received
    ASSERT_TRUE(waitFor("LIST_ZONE_TABLE"));
    EXPECT_EQ(services::AppState::instance().currentTableLevel, 4);
}

// A zone list for level 6 (button 12) and what the client does with it.
struct FitCase {
    const char* name;
    const char* gameKey;
    std::vector<ListedTable> tables;
    int chosenTable; // 0: none fits, a table is created
};

class FitRule : public JoinTest, public ::testing::WithParamInterface<FitCase> {};

// A table fits when it has the pressed level, a free seat for the game and no skip mark. The join
// then takes exactly one of two ways, asking for the table's data or creating a table, and each
// branch checks that the other was not taken.
TEST_P(FitRule, PicksAFreeTableOfTheLevelOrCreatesOne)
{
    const FitCase& c = GetParam();
    TableList* list = open(QString::fromLatin1(c.gameKey));
    ASSERT_TRUE(list);
    serveJoin(c.tables);
    list->enterTable(12);
    if (c.chosenTable == 0) {
        ASSERT_TRUE(waitFor("CREATE_RULE"));
        EXPECT_TRUE(sent("GET_TABLE_DATA").isEmpty());
        return;
    }
    ASSERT_TRUE(waitFor("GET_TABLE_DATA"));
    EXPECT_TRUE(sent("CREATE_RULE").isEmpty());
    EXPECT_EQ(sent("GET_TABLE_DATA").value(0), request("GET_TABLE_DATA", [&](protocol::OutPacket& p) {
                  p.WriteAsciiString(QStringLiteral("Lobby.%1.1.%2").arg(QString::fromLatin1(c.gameKey)).arg(c.chosenTable));
              }));
}

// No case has more than one fitting table, so the random pick cannot change the outcome. The seat
// limits show in the numbers: game "1" is full at 4, xocdia at 7 and poker at 9. In the poker case
// both tables have 8 seated, and only the skip mark rules out table 7. A game code with no known
// seat limit fits no table, not even an empty one, and a seat count of -3 does not pass for free
// seats.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitRule,
    ::testing::Values(FitCase{"full_table", "1", {{7, 6, 4}}, 0},
                      FitCase{"skip_mark_on_an_empty_table", "1", {{7, 6, 0, 1}}, 0},
                      FitCase{"other_level_only", "1", {{7, 5, 1}, {8, 7, 0}}, 0},
                      FitCase{"unknown_game_code", "caro", {{7, 6, 0}}, 0},
                      FitCase{"one_seat_left", "1", {{7, 6, 4}, {8, 6, 3}}, 8},
                      FitCase{"xocdia_seats_seven", "xocdia", {{7, 6, 7}, {9, 6, 6}}, 9},
                      FitCase{"poker_seats_nine", "poker", {{7, 6, 8, 1}, {9, 6, 8}}, 9},
                      FitCase{"skip_mark_two_is_no_skip", "1", {{7, 6, 1, 2}}, 7},
                      FitCase{"negative_seat_count", "1", {{7, 6, -3}}, 0},
                      FitCase{"table_number_above_32767", "1", {{40000, 6, 1}}, 40000}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST_F(JoinTest, TheRandomPickIsUniformOverTheFittingTables)
{
    TableList* list = open(QStringLiteral("1"));
    ASSERT_TRUE(list);
    int askedMax = -1;
    // Replaced before the press, because the pick is made when the zone list arrives.
    platform::services().setRandom(std::make_unique<FixedRandom>(2, &askedMax));
    // Table 4 is full, table 6 has another level and table 9 carries the skip mark. That leaves 3,
    // 5 and 8 in list order, and pick 2 takes the third, table 8.
    serveJoin({{3, 6, 1}, {4, 6, 4}, {5, 6, 2}, {6, 2, 0}, {8, 6, 0}, {9, 6, 0, 1}});
    list->enterTable(12);
    ASSERT_TRUE(waitFor("GET_TABLE_DATA"));
    // The range has to cover the fitting tables only. Asking over all six and trying again, or
    // falling back to a neighbour, would favour some tables.
    EXPECT_EQ(askedMax, 3); // tables 3, 5 and 8 fit
    EXPECT_EQ(sent("GET_TABLE_DATA").value(0), request("GET_TABLE_DATA", [](protocol::OutPacket& p) {
                  p.WriteAsciiString(QStringLiteral("Lobby.1.1.8"));
              }));
}

TEST_F(JoinTest, AFullZoneCreatesATableAndLoadsTheTableScene)
{
    TableList* list = open(QStringLiteral("1"));
    ASSERT_TRUE(list);
    services::AppState& state = services::AppState::instance();
    // A created table carries no maximum bet in this game, so the old value must be cleared or the
    // table scene would find it.
    state.tableMaxBet = 500; // left by the last table
    serveJoin({{7, 6, 4}});
    list->enterTable(12);
    ASSERT_TRUE(waitFor("CREATE_RULE"));
    EXPECT_EQ(sent("CREATE_RULE").value(0), request("CREATE_RULE", [](protocol::OutPacket& p) {
                  // The level comes first, then the number of rules, then that many pairs of name
                  // and value.
                  p.WriteByte(6);
                  p.WriteByte(3);
                  p.WriteAsciiString(QStringLiteral("formattedName"));
                  p.WriteString(QString());
                  p.WriteAsciiString(QStringLiteral("password"));
                  p.WriteString(QString());
                  p.WriteAsciiString(QStringLiteral("maxNumberOfSlot"));
                  p.WriteString(QStringLiteral("4"));
              }));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TLMN"; }));
    EXPECT_EQ(state.currentTableId, QStringLiteral("777"));
    // Level 6 looked up in the received levels, as plain digits.
    EXPECT_EQ(state.currentTableBet, QStringLiteral("100000"));
    EXPECT_EQ(state.currentTableLevel, 6);
    EXPECT_EQ(state.tableMaxBet, 0);
    EXPECT_EQ(state.currentScreen, QStringLiteral("TableList"));
    // Whoever creates a table is already at it: the table scene loads without a request to enter.
    EXPECT_TRUE(sent("ENTER_PLACE").isEmpty());
}

// A success reply without a table number must not load a table scene, since there would be no
// table to name in it.
TEST_F(JoinTest, AnEmptyCreatedTableNumberLeavesTheListUsable)
{
    TableList* list = open(QStringLiteral("1"));
    ASSERT_TRUE(list);
    serveJoin({});
    world.server().on(code("CREATE_RULE"), testsupport::replySuccess(fields([](protocol::OutPacket& p) {
                          p.WriteAsciiString(QString());
                      })));
    list->enterTable(12);
    ASSERT_TRUE(waitFor("CREATE_RULE"));
    // Makes sure the reply has been read; without it the checks below could pass merely because
    // the answer was still under way.
    ASSERT_TRUE(world.roundTrip());
    world.step(2.1);
    EXPECT_EQ(world.shownScene(), QStringLiteral("TableList"));
    // The same object as before the press: the list was kept, not left and built again.
    EXPECT_EQ(TableList::instance(), list);
    EXPECT_FALSE(list->transitionBlocked());
}

// The rules "CREATE_RULE" carries when no table fits, by game.
struct RulesCase {
    const char* gameKey;
    Write expected;
    // What writeDefaultCreateRules must return: true only for the games whose rules include
    // "maxBet".
    bool carriesMaxBet;
};

// Takes the count from the pairs themselves, so an expectation built here cannot disagree with its
// own count.
void rules(protocol::OutPacket& p, std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    p.WriteByte(int(pairs.size()));
    for (const auto& [name, value] : pairs) {
        p.WriteAsciiString(QString::fromLatin1(name));
        p.WriteString(QString::fromLatin1(value));
    }
}

TEST(DefaultCreateRules, EachGameWritesItsRules)
{
    const std::vector<RulesCase> cases{
        {"xocdia",
         [](protocol::OutPacket& p) {
             // Written out by hand because the count byte is 1 while two empty pairs follow; the
             // rules helper would write 2.
             p.WriteByte(1);
             for (int i = 0; i < 2; ++i) {
                 p.WriteAsciiString(QString());
                 p.WriteString(QString());
             }
         },
         false},
        {"1", [](protocol::OutPacket& p) { rules(p, {{"formattedName", ""}, {"password", ""}, {"maxNumberOfSlot", "4"}}); }, false},
        {"maubinh", [](protocol::OutPacket& p) { rules(p, {{"formattedName", ""}, {"password", ""}, {"maxNumberOfSlot", "4"}}); }, false},
        {"0", [](protocol::OutPacket& p) { rules(p, {{"formattedName", ""}, {"password", ""}, {"maxNumberOfSlot", "4"}}); }, false},
        {"xito", [](protocol::OutPacket& p) { rules(p, {{"formattedName", ""}, {"maxBet", "200"}, {"password", ""}}); }, true},
        {"poker", [](protocol::OutPacket& p) { rules(p, {{"formattedName", ""}, {"maxBet", "200"}, {"password", ""}}); }, true},
        {"blackjack", [](protocol::OutPacket& p) { rules(p, {{"formattedName", ""}, {"password", ""}}); }, false},
        {"chan",
         [](protocol::OutPacket& p) {
             rules(p, {{"formattedName", ""}, {"password", ""}, {"pigType", "1"}, {"restriction", "0"}});
         },
         false},
        {"caro", [](protocol::OutPacket&) {}, false},
    };
    for (const RulesCase& c : cases) {
        protocol::OutPacket written(QStringLiteral("CREATE_RULE"));
        // The 200 may turn up only in the rules of xito and poker. The other games ignore it, and
        // an unknown code such as "caro" leaves the packet without fields.
        const bool maxBet = writeDefaultCreateRules(written, QString::fromLatin1(c.gameKey), 200);
        protocol::OutPacket expected(QStringLiteral("CREATE_RULE"));
        c.expected(expected);
        EXPECT_EQ(written.ToBytes(), expected.ToBytes()) << c.gameKey;
        EXPECT_EQ(maxBet, c.carriesMaxBet) << c.gameKey;
    }
}

TEST(PanelCreateRules, DifferFromTheDefaultsForTienLenAndChan)
{
    // The player switch matters for game "1" alone, giving 4 or 2 slots; maubinh keeps 4 even with
    // it off. For chan the panel writes nothing, whereas the default rules write four pairs. The
    // maximum bet again reaches poker and not blackjack.
    const struct {
        const char* gameKey;
        bool fourPlayers;
        Write expected;
    } cases[] = {
        {"1", true, [](protocol::OutPacket& p) { rules(p, {{"formattedName", ""}, {"password", ""}, {"maxNumberOfSlot", "4"}}); }},
        {"1", false, [](protocol::OutPacket& p) { rules(p, {{"formattedName", ""}, {"password", ""}, {"maxNumberOfSlot", "2"}}); }},
        {"maubinh", false, [](protocol::OutPacket& p) { rules(p, {{"formattedName", ""}, {"password", ""}, {"maxNumberOfSlot", "4"}}); }},
        {"poker", false, [](protocol::OutPacket& p) { rules(p, {{"formattedName", ""}, {"maxBet", "1000"}, {"password", ""}}); }},
        {"blackjack", false, [](protocol::OutPacket& p) { rules(p, {{"formattedName", ""}, {"password", ""}}); }},
        {"chan", true, [](protocol::OutPacket&) {}},
    };
    for (const auto& c : cases) {
        protocol::OutPacket written(QStringLiteral("CREATE_RULE"));
        writePanelCreateRules(written, QString::fromLatin1(c.gameKey), 1000, c.fourPlayers);
        protocol::OutPacket expected(QStringLiteral("CREATE_RULE"));
        c.expected(expected);
        EXPECT_EQ(written.ToBytes(), expected.ToBytes()) << c.gameKey << c.fourPlayers;
    }
}

// A listed table entered: the table's data, "ENTER_PLACE" and what the table game finds.
struct EntryCase {
    const char* name;
    const char* gameKey;
    std::vector<std::pair<QString, QString>> attributes;
    // The value expected in the app state after entry, with 0 for no usable limit.
    int maxBet;
    const char* scene;
};

class EnterListedTable : public JoinTest, public ::testing::WithParamInterface<EntryCase> {};

// Follows a join through to the table scene: the one listed table fits, its data is fetched, and
// the frame to enter carries the same path.
TEST_P(EnterListedTable, SendsTheFramesAndLeavesTheAppStateForTheTable)
{
    const EntryCase& c = GetParam();
    const QString gameKey = QString::fromLatin1(c.gameKey);
    TableList* list = open(gameKey);
    ASSERT_TRUE(list);
    services::AppState& state = services::AppState::instance();
    // Three of the four cases expect 0, which only holds if the join clears this value.
    state.tableMaxBet = 999; // left by the last table
    serveJoin({{7, 1, 1}});
    // Replaces the answer without attributes that serveJoin has just set.
    world.server().on(code("GET_TABLE_DATA"), testsupport::replySuccess(tableData(c.attributes)));
    list->enterTable(1); // zone 0, level 1: 500
    ASSERT_TRUE(waitFor("ENTER_PLACE"));
    // Button 1 lies in zone 0, and 7 is the only table listed there.
    const QString path = QStringLiteral("Lobby.") + gameKey + QStringLiteral(".0.7");
    EXPECT_EQ(sent("GET_TABLE_DATA").value(0),
              request("GET_TABLE_DATA", [&](protocol::OutPacket& p) { p.WriteAsciiString(path); }));
    EXPECT_EQ(sent("ENTER_PLACE").value(0), request("ENTER_PLACE", [&](protocol::OutPacket& p) {
                  p.WriteAsciiString(path);
                  p.WriteString(QString());
                  p.WriteByte(1);
              }));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == QString::fromLatin1(c.scene); }));
    EXPECT_EQ(state.currentZoneId, 0);
    EXPECT_EQ(state.currentTableLevel, 1);
    EXPECT_EQ(state.currentTableId, QStringLiteral("7"));
    EXPECT_EQ(state.currentTableBet, QStringLiteral("500"));
    EXPECT_EQ(state.tableMaxBet, c.maxBet);
    EXPECT_EQ(state.requestedClientMode, 1);
    EXPECT_EQ(state.currentScreen, QStringLiteral("TableList"));
}

// The limit comes from the "maxBet" attribute alone. When it is absent, or is text that is no
// number, the result is 0 and the join still goes through. The last column shows that the game key
// decides which scene loads.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnterListedTable,
    ::testing::Values(EntryCase{"tienlen_without_max_bet", "1", {{"formattedName", "Bàn vui"}}, 0, "TLMN"},
                      EntryCase{"poker_max_bet", "poker", {{"formattedName", "x"}, {"maxBet", "500"}}, 500, "Poker"},
                      EntryCase{"xito_non_numeric_max_bet", "xito", {{"maxBet", "năm trăm"}}, 0, "XiTo"},
                      EntryCase{"phom", "0", {}, 0, "Phom"}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// A refusal at any step leaves the player on a table list that works as before.
class RefusedJoin : public JoinTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedJoin, LeavesTheTableListUsable)
{
    TableList* list = open(QStringLiteral("1"));
    ASSERT_TRUE(list);
    serveJoin({{7, 1, 1}});
    refuse(GetParam());
    // The guard runs from the press, and the waits below use up an unknown part of it, so the
    // moment is kept to work out the rest.
    const double pressed = world.engine().clock().time();
    list->enterTable(1);
    list->enterTable(1); // the guard holds a second press of the same moment
    ASSERT_TRUE(waitFor(GetParam()));
    // The refusal is read before anything is looked at: it ends the join.
    ASSERT_TRUE(world.roundTrip());
    EXPECT_FALSE(list->joinWaiting());
    EXPECT_EQ(world.shownScene(), QStringLiteral("TableList"));
    // A refused zone list ends the join before a table is chosen, so no request to enter goes out.
    // When the entry itself is refused, exactly one has been sent.
    const bool atEntry = QString::fromLatin1(GetParam()) == u"ENTER_PLACE";
    EXPECT_EQ(sent("ENTER_PLACE").size(), atEntry ? 1 : 0);
    // Still the scene from before the list. Had the refused join changed it to "TableList", the
    // state would claim that a table scene was being loaded.
    EXPECT_EQ(services::AppState::instance().currentScreen, QStringLiteral("TLMN"));

    // Balances still reach the screen.
    services::AppState::instance().raiseBalanceChanged(QStringLiteral("chip"), 123456);
    ASSERT_TRUE(list->layout().chipText);
    // The label follows the event with its separators, so the refusal has not cut the list off
    // from the app state.
    EXPECT_EQ(list->layout().chipText->text(), QStringLiteral("123,456"));

    // One join went out; the buttons accept again once 2 s have passed since the press.
    const int siblings = int(sent("ENTER_SIBLING_PLACE").size());
    EXPECT_EQ(siblings, 1);
    // Steps only what is left of the guard: if 0.4 s have passed since the press, 1.7 s remain; if
    // it is already over, nothing.
    world.step(std::max(0.0, pressed + 2.1 - world.engine().clock().time()));
    ASSERT_TRUE(list->layout().betAmtButtonList.size() > 1);
    // Pressed through the real button this time, which also proves that the widget still leads to
    // the join.
    list->layout().betAmtButtonList[1]->invoke();
    ASSERT_TRUE(waitFor("ENTER_SIBLING_PLACE", siblings + 1));
}

INSTANTIATE_TEST_SUITE_P(Steps, RefusedJoin, ::testing::Values("ENTER_PLACE", "LIST_ZONE_TABLE"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Makes the test names "ENTERPLACE" and "LISTZONETABLE".
                             return QString::fromLatin1(info.param).remove(u'_').toStdString();
                         });

// A join whose zone list is slow to come: the bet buttons wait for it past the 2 s, and the
// join enters a table of the zone it listed.
TEST_F(JoinTest, ASecondPressWaitsUntilTheSlowJoinIsOver)
{
    TableList* list = open(QStringLiteral("1"));
    ASSERT_TRUE(list);
    serveJoin({{7, 1, 1}});
    // The request still goes out but gets no answer, which holds the join at this step until the
    // test pushes one.
    world.server().removeRule(code("LIST_ZONE_TABLE"));
    list->enterTable(1); // zone 0, level 1
    ASSERT_TRUE(waitFor("LIST_ZONE_TABLE"));
    // Longer than the 2 s guard, so what still blocks the buttons afterwards is the waiting join
    // and not the clock.
    world.step(2.5);
    EXPECT_TRUE(list->joinWaiting());
    EXPECT_TRUE(list->transitionBlocked());
    ASSERT_TRUE(list->layout().transPanel);
    EXPECT_TRUE(list->layout().transPanel->activeSelf());
    // Were this press accepted, the late list of zone 0 would be read as one for zone 1, level 6.
    // No table in it has that level, so the client would create one in the wrong zone.
    list->enterTable(12); // zone 1, level 6
    world.step(0.3);
    EXPECT_EQ(sent("ENTER_SIBLING_PLACE").size(), 1);

    // The late answer, pushed by hand with the row zoneList would write for table 7: level 1, one
    // seated, no skip mark.
    world.server().push(TableListWorld::reply("LIST_ZONE_TABLE", [](protocol::OutPacket& p) {
        p.WriteInt(1);
        p.WriteShort(7);
        p.WriteString(QStringLiteral("Bàn 7"));
        p.WriteByte(0);
        p.WriteByte(1);
        p.WriteByte(1);
        p.WriteByte(1);
        p.WriteByte(0);
    }));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TLMN"; }));
    // Zone 0 in the path: the join kept the zone of the first press.
    EXPECT_EQ(sent("GET_TABLE_DATA").value(0), request("GET_TABLE_DATA", [](protocol::OutPacket& p) {
                  p.WriteAsciiString(QStringLiteral("Lobby.1.0.7"));
              }));
    EXPECT_TRUE(sent("CREATE_RULE").isEmpty());
    const services::AppState& state = services::AppState::instance();
    EXPECT_EQ(state.currentZoneId, 0);
    EXPECT_EQ(state.currentTableLevel, 1);
    EXPECT_EQ(state.currentTableId, QStringLiteral("7"));
}

// A join that waits when the connection goes ends with it: the buttons work again.
TEST_F(JoinTest, ALostConnectionEndsTheWaitingJoin)
{
    TableList* list = open(QStringLiteral("1"));
    ASSERT_TRUE(list);
    serveJoin({{7, 1, 1}});
    world.server().removeRule(code("LIST_ZONE_TABLE"));
    list->enterTable(1);
    ASSERT_TRUE(waitFor("LIST_ZONE_TABLE"));
    // Without this the wait after the drop could succeed at once on a join that had never been
    // waiting.
    ASSERT_TRUE(list->joinWaiting());
    world.server().dropClients();
    ASSERT_TRUE(world.stepUntil([&] { return !list->joinWaiting(); }));
    // The lost connection ends the wait, but the time guard of the press still has to run out
    // before the buttons are free.
    world.step(2.1);
    EXPECT_FALSE(list->transitionBlocked());
    EXPECT_EQ(world.shownScene(), QStringLiteral("TableList"));
}

// A zone list with a negative count is not an empty zone: no table is created for it.
TEST_F(JoinTest, ANegativeTableCountEndsTheJoinWithoutCreatingATable)
{
    TableList* list = open(QStringLiteral("1"));
    ASSERT_TRUE(list);
    serveJoin({});
    world.server().on(code("LIST_ZONE_TABLE"), testsupport::replySuccess(fields([](protocol::OutPacket& p) {
                          // A count of 0 would be an empty zone and lead to a new table; -1 makes
                          // the reply invalid, so the join has to end instead.
                          p.WriteInt(-1);
                      })));
    list->enterTable(1);
    ASSERT_TRUE(waitFor("LIST_ZONE_TABLE"));
    // Waits for the reply to be handled; the request alone being sent would say nothing about what
    // the client made of the count.
    ASSERT_TRUE(world.stepUntil([&] { return !list->joinWaiting(); }));
    world.step(2.1);
    // Checked after the extra 2.1 s, so a request to create a table that went out late would be
    // caught too.
    EXPECT_TRUE(sent("CREATE_RULE").isEmpty());
    EXPECT_FALSE(list->transitionBlocked());
}

} // namespace
} // namespace lobby::tablelist::test
