// A Mậu binh room of the demo server over a real socket: the snapshot, a whole match at instant
// pace with a scripted player's arrangement, refused submissions, the ledger, and leaving.
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/maubinh/maubinh_frames.h"
#include "tools/demo_server/maubinh/maubinh_room.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/wire_fields.h"

#include "tests/support/ws_test_client.h"
#include "tests/tools/demo_server/room_client.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <map>

namespace demo {
namespace {

namespace rules = games::cards::maubinh::rules;
using testsupport::frameWithCode;

// Also finds the next frame of a command, keeping the ones passed over.
class Player : public RoomClient
{
public:
    using RoomClient::RoomClient;
    // The next frame of `command`, skipping others (kept in `skipped`); empty when none comes.
    QByteArray nextOf(const char* command)
    {
        for (QByteArray f = next(); !f.isEmpty(); f = next()) {
            if (codeIn(f) == frames::codeOf(command))
                return f.mid(2);
            skipped.push_back(f);
        }
        return {};
    }
    // A reply's status and what follows it.
    std::pair<int, QByteArray> reply(const char* command)
    {
        const QByteArray body = nextOf(command);
        if (body.isEmpty())
            return {-1, {}};
        return {quint8(body[0]), body.mid(1)};
    }
    std::vector<QByteArray> skipped;
};
using Fixture = RoomFixture;

void enterMaubinh(Player& player)
{
    player.send("ENTER_CHILD_PLACE", Fields().shortText("maubinh").string("").byte(0).bytes);
    ASSERT_EQ(player.reply("ENTER_CHILD_PLACE").first, 0);
}

QString errorOf(const QByteArray& rest)
{
    return WireReader{rest}.string();
}

class MaubinhRoomMatch : public ::testing::TestWithParam<int> {};

TEST_P(MaubinhRoomMatch, AWholeMatchAtInstantPaceSettlesInTheLedger)
{
    const int bots = GetParam();
    const qint64 openingTotal = kDemoOpeningChips + bots * 5000000;
    Fixture f({11, Pace::Instant, 1, bots});
    ASSERT_TRUE(f.server.start());
    Player player(f.server.url());
    ASSERT_TRUE(player.connected());
    enterMaubinh(player);

    player.send("GET_TABLE_DATA_EX", Fields().shortText("").bytes);
    const auto [status, data] = player.reply("GET_TABLE_DATA_EX");
    ASSERT_EQ(status, 0);
    const auto snapshot = frames::readSnapshot(data);
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_FALSE(snapshot->playing);
    ASSERT_EQ(snapshot->seats.size(), std::size_t(bots + 1));
    const int me = snapshot->mySlot;

    const auto start = frames::readStartMatch(player.nextOf("START_MATCH"));
    ASSERT_TRUE(start.has_value());
    ASSERT_EQ(start->board.size(), std::size_t(bots + 1));
    std::vector<int> mine;
    for (const frames::BoardSlot& slot : start->board) {
        ASSERT_EQ(slot.lines.size(), 3u);
        for (std::size_t b = 0; b < 3; ++b) {
            const frames::BoardLine& line = slot.lines[b];
            EXPECT_EQ(line.kind, int(b) + 1);
            EXPECT_EQ(line.listed, slot.slot == me);
            const int size = rules::kBandSizes[b];
            if (slot.slot == me) {
                ASSERT_EQ(int(line.cards.size()), size);
                mine.insert(mine.end(), line.cards.begin(), line.cards.end());
            } else {
                EXPECT_EQ(line.faceDown, size);
            }
        }
    }
    const auto clock = frames::readSetTurn(player.nextOf("SET_TURN"));
    ASSERT_TRUE(clock.has_value());
    EXPECT_EQ(clock->length, 90);
    // Every bot is done at once at this pace.
    for (int i = 0; i < bots; ++i) {
        const auto done = frames::readPlayerAttr(player.nextOf("SET_PLAYER_ATTR"));
        ASSERT_TRUE(done.has_value());
        EXPECT_NE(done->slot, me);
        EXPECT_EQ(done->name, "done");
        EXPECT_EQ(done->mode, -2);
    }
    // Mid-match the snapshot shows the own bands and everyone's clock.
    player.send("GET_TABLE_DATA_EX", Fields().shortText("").bytes);
    const auto midMatch = frames::readSnapshot(player.reply("GET_TABLE_DATA_EX").second);
    ASSERT_TRUE(midMatch.has_value());
    EXPECT_TRUE(midMatch->playing);
    EXPECT_EQ(midMatch->turnSlot, -1);
    EXPECT_EQ(midMatch->turnLength, 90);
    EXPECT_EQ(midMatch->board, start->board);
    // Leaving is refused while the cards are out.
    player.send("ENTER_PARENT_PLACE", Fields().string("").byte(0).bytes);
    EXPECT_EQ(player.reply("ENTER_PARENT_PLACE").first, 1);

    // A card not dealt is refused; the simple arrangement is taken.
    rules::Bands foreign = rules::bandsOf(mine);
    int outsider = 0;
    while (std::find(mine.begin(), mine.end(), outsider) != mine.end())
        ++outsider;
    foreign[0][0] = outsider;
    player.send(frames::submitFrame(foreign));
    const auto [refused, why] = player.reply("SUBMIT");
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(errorOf(why), QStringLiteral("Bài không hợp lệ."));
    const rules::Bands arranged = rules::simpleArrangement(mine);
    player.send(frames::submitFrame(arranged));
    EXPECT_EQ(player.reply("SUBMIT").first, 0);

    std::map<int, std::vector<int>> shown;
    for (int i = 0; i <= bots; ++i) {
        const auto s = frames::readMaubinhShown(player.nextOf("SHOW_PLAYER_CARD"));
        ASSERT_TRUE(s.has_value());
        ASSERT_EQ(s->cards.size(), 13u);
        shown[s->slot] = s->cards;
    }
    EXPECT_EQ(shown[me], rules::flatten(arranged));
    const auto drop = frames::readDrop(player.nextOf("DROP"));
    ASSERT_TRUE(drop.has_value());
    EXPECT_EQ(int(drop->size()), (bots + 1) * bots / 2);
    std::map<int, int> chi;
    for (const frames::DropPair& pair : *drop) {
        ASSERT_EQ(pair.size(), 2u);
        int sum = 0;
        for (const frames::DropEntry& e : pair) {
            int total = e.point;
            for (const frames::DropBand& b : e.bands)
                total += b.point;
            chi[e.slot] += total;
            sum += total;
        }
        EXPECT_EQ(sum, 0) << "a pair's two sides mirror each other";
    }
    const auto over = frames::readMaubinhGameOver(player.nextOf("GAMEOVER"));
    ASSERT_TRUE(over.has_value());
    ASSERT_EQ(over->size(), std::size_t(bots + 1));
    qint64 sum = 0;
    for (const frames::MaubinhResult& r : *over) {
        sum += r.money;
        // The lowest bet stakes 100 a chi; nobody here runs short.
        EXPECT_EQ(r.money, chi[r.slot] * 100) << "slot " << r.slot;
        for (const frames::SeatEntry& e : snapshot->seats)
            if (e.slot == r.slot) {
                EXPECT_EQ(f.world->ledger().balanceOf(e.nick), e.balance + r.money) << "slot " << r.slot;
            }
    }
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(f.world->ledger().total(), openingTotal);

    // The match is over: leaving is allowed.
    player.send("ENTER_PARENT_PLACE", Fields().string("").byte(0).bytes);
    EXPECT_EQ(player.reply("ENTER_PARENT_PLACE").first, 0);
}

INSTANTIATE_TEST_SUITE_P(Bots, MaubinhRoomMatch, ::testing::Values(1, 2, 3));

TEST(MaubinhRoom, ASubmissionWithoutATableIsRefused)
{
    Fixture f({1, Pace::Instant, 1, 1});
    ASSERT_TRUE(f.server.start());
    Player player(f.server.url());
    ASSERT_TRUE(player.connected());
    player.send(frames::submitFrame({}));
    const auto [status, why] = player.reply("SUBMIT");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(errorOf(why), QStringLiteral("Bạn chưa vào bàn."));
}

} // namespace
} // namespace demo
