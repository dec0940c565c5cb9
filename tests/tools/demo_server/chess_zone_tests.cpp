// The demo's chess zone over a real socket: its rooms, bets and tables for each chess game,
// creating, entering (a locked table with its password), quick play, sitting and standing,
// leaving, the changes pushed to whoever lists the room, and the bots' invitations. Frames of
// the other games still reach their own rules.
#include "tools/demo_server/chess/chess_zone.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/wire_fields.h"

#include "tests/tools/demo_server/room_client.h"

#include <gtest/gtest.h>

namespace demo {
namespace {

// The same body serves ENTER_CHILD_PLACE and ENTER_SIBLING_PLACE; only the name differs: a game,
// "0" or a room number.
Fields place(const QByteArray& name)
{
    return Fields().shortText(name).string("").byte(0);
}

// What the tests need of one listed table. `seats` counts the players seated, not the places: a
// table just created shows 1.
struct Row {
    int id;
    int betId;
    int seats;
    bool locked;
};

std::vector<Row> rowsOf(const QByteArray& fields)
{
    WireReader in{fields};
    const int count = in.int32();
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) {
        Row r;
        // The id travels as a signed 16-bit number, so 40000 arrives as -25536; the cast brings it
        // back. The fields read without being kept hold the reader in step with the row.
        r.id = quint16(in.int16());
        in.string();
        in.byte();
        r.betId = in.byte();
        r.seats = in.byte();
        in.byte();
        r.locked = in.byte() == 1;
        rows.push_back(r);
    }
    return rows;
}

// The player's side of the zone: a client and the frames it reads, replies and pushes apart.
class ZoneClient {
public:
    explicit ZoneClient(const QUrl& url) : m_client(url) {}
    bool connected() const { return m_client.connected(); }

    // The reply to `command`, skipping the pushes that come before it.
    Reply ask(const char* command, const Fields& fields = {})
    {
        m_client.send(command, fields.bytes);
        return replyTo(frames::codeOf(command));
    }
    // Reads at most 50 frames and gives up at the first empty one, so a missing reply ends in an
    // empty Reply rather than an endless loop. A reply needs at least three bytes, two of code and
    // one of status; a shorter frame with the same code is kept as a push.
    Reply replyTo(quint16 code)
    {
        for (int i = 0; i < 50; ++i) {
            const QByteArray frame = m_client.next();
            if (frame.isEmpty())
                return {};
            if (codeIn(frame) == code && frame.size() >= 3)
                return replyOf(frame);
            m_pushes << frame;
        }
        return {};
    }
    // The next push of `command` (one kept from before first), its fields.
    std::optional<QByteArray> push(const char* command)
    {
        const quint16 code = frames::codeOf(command);
        // takeAt removes the push it returns, so asking again gives the next one and not the same
        // one twice.
        for (qsizetype i = 0; i < m_pushes.size(); ++i)
            if (codeIn(m_pushes[i]) == code)
                return m_pushes.takeAt(i).mid(2);
        // Frames of another code read in this loop are dropped, not kept, so a test that wants
        // several kinds of push asks for them in the order it expects them.
        for (int i = 0; i < 50; ++i) {
            const QByteArray frame = m_client.next();
            if (frame.isEmpty())
                return std::nullopt;
            if (codeIn(frame) == code)
                return frame.mid(2);
        }
        return std::nullopt;
    }
    // Into the game's zone and room, its tables of channel 0 listed.
    std::vector<Row> enter(const QByteArray& game, int room = 0)
    {
        ask("ENTER_CHILD_PLACE", place(game));
        ask("ENTER_CHILD_PLACE", place("0"));
        ask("ENTER_SIBLING_PLACE", place(QByteArray::number(room)));
        return rowsOf(ask("LIST_ZONE_TABLE", Fields().byte(0).shortText(game)).rest);
    }

private:
    RoomClient m_client;
    QByteArrayList m_pushes;
};

// Each test gets a server and a world of its own, so tables created in one test do not show in
// another. The pace is a constructor argument so that a derived fixture can run the same setup
// with the bots moving.
class ChessZoneTest : public ::testing::Test {
protected:
    explicit ChessZoneTest(Pace pace = Pace::Instant) : f(TableSettings{7, pace}) {}
    // A fatal failure here keeps the test body from running against a server that never started.
    void SetUp() override { ASSERT_TRUE(f.server.start()); }
    RoomFixture f;
};

TEST_F(ChessZoneTest, EachGameHasThreeRoomsTwelveBetsAndTablesByChannel)
{
    for (const char* game : {"xiangqi", "mystery_xiangqi", "chess"}) {
        ZoneClient player(f.server.url());
        ASSERT_TRUE(player.connected());
        player.ask("ENTER_CHILD_PLACE", place(game));
        player.ask("ENTER_CHILD_PLACE", place("0"));
        const Reply rooms = player.ask("LIST_ZONE_ROOM");
        ASSERT_EQ(rooms.status, 0) << game;
        WireReader roomsIn{rooms.rest};
        EXPECT_EQ(roomsIn.byte(), 3) << game;
        const Reply bets = player.ask("LIST_BET_AMT");
        WireReader betsIn{bets.rest};
        ASSERT_EQ(betsIn.byte(), 12) << game;
        EXPECT_EQ(betsIn.int32(), 100);
        // One count byte and twelve amounts of four bytes make 49. The card games send eight bytes
        // a level, so a flag appended by mistake would show in the size.
        EXPECT_EQ(bets.rest.size(), 1 + 12 * 4) << "no open flags after the chess bets";
        for (int room = 0; room < 3; ++room) {
            player.ask("ENTER_SIBLING_PLACE", place(QByteArray::number(room)));
            for (int channel = 0; channel < 2; ++channel) {
                const std::vector<Row> rows =
                    rowsOf(player.ask("LIST_ZONE_TABLE", Fields().byte(channel).shortText(game)).rest);
                EXPECT_FALSE(rows.empty()) << game << room << channel;
                for (const Row& r : rows) {
                    // The twelve bets fall to the rooms four by four: ids 0 to 3 to room 0, 4 to 7
                    // to room 1, 8 to 11 to room 2.
                    EXPECT_EQ(r.betId / 4, room) << game << r.id;
                    // Channel 0 lists tables with fewer than two players, channel 1 the full ones.
                    EXPECT_EQ(r.seats < 2, channel == 0) << game << r.id;
                }
            }
        }
    }
}

TEST_F(ChessZoneTest, ATableCreatedShowsInTheListOfWhoeverListsTheRoom)
{
    ZoneClient watcher(f.server.url());
    ZoneClient creator(f.server.url());
    ASSERT_TRUE(watcher.connected() && creator.connected());
    // The watcher must be in the room before the table is created, since the change is pushed to
    // those who list the room at that moment.
    watcher.enter("xiangqi", 1);
    creator.enter("xiangqi", 1);
    Fields rules;
    // Bet 7 belongs to room 1, as 7 / 4 is 1. The 2 counts the name and value pairs that follow;
    // the empty password leaves the table open.
    rules.byte(7).byte(2).shortText("formattedName").string("Bàn vui").shortText("password").string("");
    const Reply created = creator.ask("CREATE_RULE", rules);
    ASSERT_EQ(created.status, 0);
    // The reply gives the id as text, while the change frame and the list carry it as a 16-bit
    // number.
    const int id = WireReader{created.rest}.shortText().toInt();
    EXPECT_GT(id, 0);
    const std::optional<QByteArray> change = watcher.push("TABLE_IN_ROOM_CHANGED");
    ASSERT_TRUE(change);
    WireReader in{*change};
    EXPECT_EQ(quint16(in.int16()), id);
    EXPECT_EQ(in.string(), QStringLiteral("Bàn vui"));
    in.byte();
    EXPECT_EQ(in.byte(), 7);
    EXPECT_EQ(in.byte(), 1);
    // Its data names the creator.
    const Reply data = watcher.ask("GET_TABLE_DATA", Fields().shortText("Lobby.xiangqi.1." + QByteArray::number(id)));
    ASSERT_EQ(data.status, 0);
    WireReader dataIn{data.rest};
    dataIn.shortText();
    // One player sits at the table, and the name is "demo" because the creator never logged in.
    EXPECT_EQ(dataIn.byte(), 1);
    dataIn.int64();
    EXPECT_EQ(dataIn.shortText(), QByteArray("demo"));
}

TEST_F(ChessZoneTest, ALockedTableWantsItsPasswordAndAFullOneTakesOnlyWatchers)
{
    ZoneClient player(f.server.url());
    ASSERT_TRUE(player.connected());
    const std::vector<Row> rows = player.enter("chess");
    const auto locked = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r.locked; });
    ASSERT_NE(locked, rows.end());
    // A table's path is the game, the room and the table's id, joined by dots after "Lobby".
    const QByteArray path = "Lobby.chess.0." + QByteArray::number(locked->id);
    // The last byte tells whether the player wants a seat, 1, or only to watch, 0. The password is
    // checked before anything changes, so the second try with "1234" still gets in.
    const Reply wrong = player.ask("ENTER_PLACE", Fields().shortText(path).string("0000").byte(1));
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.error(), QStringLiteral("Sai mật khẩu bàn."));
    EXPECT_EQ(player.ask("ENTER_PLACE", Fields().shortText(path).string("1234").byte(1)).status, 0);
    // Sitting down again at a table of two is refused; standing up frees the seat.
    EXPECT_EQ(player.ask("SET_CLIENT_MODE", Fields().byte(0)).status, 0);
    EXPECT_EQ(player.ask("SET_CLIENT_MODE", Fields().byte(1)).status, 0);
    const Reply left = player.ask("ENTER_PARENT_PLACE", Fields().string("").byte(1));
    EXPECT_EQ(left.status, 0);
    EXPECT_EQ(left.rest.size(), 2);

    // Leaving the table puts the client back in the room, so the list can be asked for again
    // without another enter().
    const std::vector<Row> full = rowsOf(player.ask("LIST_ZONE_TABLE", Fields().byte(1).shortText("chess")).rest);
    ASSERT_FALSE(full.empty());
    const QByteArray fullPath = "Lobby.chess.0." + QByteArray::number(full.front().id);
    EXPECT_EQ(player.ask("ENTER_PLACE", Fields().shortText(fullPath).string("").byte(1)).error(),
              QStringLiteral("Bàn đã đủ người chơi."));
    // Watching needs no seat, so the full table lets the player in; asking for a seat from there
    // is refused with the same words as entering with one.
    EXPECT_EQ(player.ask("ENTER_PLACE", Fields().shortText(fullPath).string("").byte(0)).status, 0);
    EXPECT_EQ(player.ask("SET_CLIENT_MODE", Fields().byte(1)).error(), QStringLiteral("Bàn đã đủ người chơi."));
}

TEST_F(ChessZoneTest, QuickPlayPicksAnOpenTableWithItsRulesAndBet)
{
    ZoneClient player(f.server.url());
    ASSERT_TRUE(player.connected());
    player.enter("xiangqi");
    const Reply pick = player.ask("QUICK_PLAY");
    ASSERT_EQ(pick.status, 0);
    WireReader in{pick.rest};
    const QByteArray path = in.shortText();
    const std::optional<chess::TablePlace> place = chess::parsePlace(path);
    ASSERT_TRUE(place) << path.constData();
    in.string();
    const int rules = in.byte();
    EXPECT_EQ(rules, 6);
    // The rules are name and value pairs of varying length, so they must be read through to reach
    // the bet behind them.
    for (int i = 0; i < rules; ++i) {
        in.shortText();
        in.string();
    }
    in.byte();
    // The bet has to belong to the room named in the path; the next check finds that nothing
    // follows it in the body.
    EXPECT_EQ(in.byte() / 4, place->room);
    EXPECT_EQ(in.pos, pick.rest.size());
    EXPECT_EQ(player.ask("ENTER_PLACE", Fields().shortText(path).string("").byte(1)).status, 0);
}

TEST_F(ChessZoneTest, OutOfTheZoneTheOtherGamesRulesAnswer)
{
    ZoneClient player(f.server.url());
    ASSERT_TRUE(player.connected());
    player.enter("chess");
    // Leaves the chess zone before another game is entered. From then on the same commands must be
    // answered by that game's rules.
    EXPECT_EQ(player.ask("ENTER_PARENT_PLACE", Fields().string("").byte(0)).status, 0);
    player.ask("ENTER_CHILD_PLACE", place("1"));
    const Reply bets = player.ask("LIST_BET_AMT");
    WireReader in{bets.rest};
    const int levels = in.byte();
    // The card games' levels come with their open flags.
    EXPECT_EQ(bets.rest.size(), 1 + levels * 8);
    // The other games have no rooms to list, so the reply has no body beyond its status.
    EXPECT_EQ(player.ask("LIST_ZONE_ROOM").rest.size(), 0);
}

// Drives the zone directly, without a server, so 300 changes run at once and none depends on a
// timer.
TEST(ChessZoneChurn, KeepsARoomLivelyAndLeavesThePlayersTablesAlone)
{
    chess::ChessZone zone(11);
    const QByteArray me = "demo";
    chess::Rules rules;
    // Bet 5 belongs to room 1. Only the id is kept; the table is looked up afresh after the
    // changes.
    const int mine = zone.create("chess", 1, 5, rules, me).id;
    for (int i = 0; i < 300; ++i) {
        // The names passed in are the players whose tables must be left alone. Every call has to
        // change some other table, keep it at two players or fewer and leave at least four tables
        // in the room.
        const std::optional<chess::ChessTable> changed = zone.churn("chess", 1, {me});
        ASSERT_TRUE(changed);
        EXPECT_NE(changed->id, mine);
        EXPECT_EQ(changed->betId / 4, 1);
        EXPECT_LE(changed->players.size(), 2);
        ASSERT_GE(zone.all("chess", 1).size(), 4u) << "after " << i;
    }
    const chess::ChessTable* table = zone.table("chess", 1, mine);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->players, QByteArrayList{me});
}

// The same fixture at a faster pace than Instant's test setup uses, for the changes and
// invitations the bots start by themselves.
class ChessZoneAtPace : public ChessZoneTest {
protected:
    ChessZoneAtPace() : ChessZoneTest(Pace::Fast) {}
};

TEST_F(ChessZoneAtPace, BotsComeAndGoAndInviteWhoeverWaits)
{
    ZoneClient player(f.server.url());
    ASSERT_TRUE(player.connected());
    player.enter("xiangqi", 2);
    // This client creates nothing and no one else is connected, so the change can only come from
    // the bots.
    const std::optional<QByteArray> change = player.push("TABLE_IN_ROOM_CHANGED");
    ASSERT_TRUE(change);
    WireReader changeIn{*change};
    changeIn.int16();
    changeIn.string();
    changeIn.byte();
    EXPECT_EQ(changeIn.byte() / 4, 2);
    const std::optional<QByteArray> invite = player.push("INVITE");
    ASSERT_TRUE(invite);
    WireReader in{*invite};
    EXPECT_TRUE(in.shortText().startsWith("cothu_"));
    const int room = in.byte();
    const int id = quint16(in.int16());
    // The invitation carries the table's password, so the player can get in even where the table
    // is locked.
    const QString password = in.string();
    in.byte();
    EXPECT_EQ(in.byte() / 4, room);
    // The invitation leads to a table that takes the player.
    const QByteArray path = "Lobby.xiangqi." + QByteArray::number(room) + '.' + QByteArray::number(id);
    EXPECT_EQ(player.ask("GET_TABLE_DATA", Fields().shortText(path)).status, 0);
    EXPECT_EQ(player.ask("ENTER_PLACE", Fields().shortText(path).string(password).byte(1)).status, 0);
}

} // namespace
} // namespace demo
