// Invitations reaching the table list through the lobby's lasting "INVITE" handler: the
// confirm dialog, the accept path, and every case in which an invitation is dropped.
#include "tests/lobby/tablelist/tablelist_world.h"

#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "lobby/lasting_handlers.h"
#include "lobby/tablelist/table_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace lobby::tablelist::test {
namespace {

// Eight levels, so the valid indexes run from 0 to 7. Index 3 is the 5000 that the accepted
// invitation shows, and index 8 is the first one the drop cases treat as not received.
const std::vector<std::int32_t> kLevels{100, 500, 1000, 5000, 10000, 50000, 100000, 500000};
// Stands in the confirm label before each invitation, so a test can tell an untouched dialog from
// one that was filled in and hidden again.
const QString kMarker = QStringLiteral("(no dialog)");

// Plain ints, wider than what goes on the wire, so that cases can name a negative level or zone
// and a table number past 32767.
struct Invite {
    int zone;
    int table;
    QString password;
    int level;
};

// Each test starts on an open table list with eight levels received, no guard running and the
// marker in the confirm label.
class InviteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The answer with the levels has to be in place before the list opens, since opening it is
        // what waits for them.
        ASSERT_TRUE(world.connect());
        world.answerPlaces(kLevels);
        list = world.openTableList(QStringLiteral("1"), QStringLiteral("TLMN"), kLevels.size());
        ASSERT_TRUE(list);
        // While the transition guard runs the list counts as busy. A drop case must be dropped for
        // its own reason, so the guard has to be over first.
        world.step(2.1); // past the opening guard
        ASSERT_FALSE(list->transitionBlocked());
        LastingHandlers::registerLobbyHandlers();
        world.shell().layout().confirmText->setText(kMarker);
    }

    // Pushes the invitation, then a balance change: once the balance shows, the invitation
    // before it has been handled.
    void invite(const Invite& i)
    {
        world.push("INVITE", [&](protocol::OutPacket& p) {
            p.WriteAsciiString(QStringLiteral("vua_bai"));
            p.WriteByte(i.zone);
            // The cast keeps the two bytes: 40000 goes out as -25536, and a reader taking them as
            // unsigned gets 40000 back.
            p.WriteShort(qint16(i.table));
            p.WriteString(i.password);
            p.WriteByte(0);
            p.WriteByte(i.level);
        });
        // Each push gets its own balance, 700001 and then 700002, so the wait below cannot be
        // satisfied by the balance of an earlier push.
        const qint64 chips = 700000 + ++m_pushes;
        world.push("BALANCE_CHANGED", [&](protocol::OutPacket& p) {
            p.WriteByte(-1);
            p.WriteLong(chips);
            p.WriteLong(5000);
        });
        // A failed assertion here leaves only this helper; the calling test runs on, with the
        // failure recorded.
        ASSERT_TRUE(world.stepUntil([&] { return services::AppState::instance().chipBalance == chips; }));
    }
    bool dialogShown() { return world.shell().layout().blackPanel->activeSelf(); }

    TableListWorld world;
    TableList* list = nullptr;

private:
    int m_pushes = 0;
};

// Accepting skips the zone steps of a bet button: the client goes straight from the dialog to the
// table's data, then enters with the password the invitation brought.
TEST_F(InviteTest, AcceptingEntersTheInvitersTable)
{
    services::AppState& state = services::AppState::instance();
    state.tableMaxBet = 777; // left by the last table
    world.server().on(TableListWorld::codeOf("GET_TABLE_DATA"),
                      testsupport::replyWith(TableListWorld::reply("GET_TABLE_DATA", [](protocol::OutPacket& p) {
                          // The smallest reply: the path, then no players, no attributes and two
                          // closing zero bytes.
                          p.WriteAsciiString(QStringLiteral("Lobby.1.1.34"));
                          p.WriteByte(0);
                          p.WriteByte(0);
                          p.WriteByte(0);
                          p.WriteByte(0);
                      })));
    world.server().on(TableListWorld::codeOf("ENTER_PLACE"), testsupport::replyWith(TableListWorld::reply("ENTER_PLACE")));

    invite({1, 34, QStringLiteral("mật khẩu"), 3});
    ASSERT_TRUE(dialogShown());
    // Level 3 picks 5000 from the received levels, shown with a thousands separator.
    EXPECT_EQ(world.shell().layout().confirmText->text(),
              QStringLiteral("Bạn nhận được một lời mời chơi với mức cược 5,000 Gold. Bạn có muốn tham gia? "));

    world.shell().layout().btnDoConfirm->invoke();
    EXPECT_FALSE(dialogShown());
    // Nothing has been stepped since the press, so these values are set by the button itself,
    // before the server answers. The 777 is already gone here.
    EXPECT_EQ(state.currentTableBet, QStringLiteral("5,000"));
    EXPECT_EQ(state.currentZoneId, 1);
    EXPECT_EQ(state.currentTableLevel, 3);
    EXPECT_EQ(state.tableMaxBet, 0);

    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == u"TLMN"; }));
    // The two commands of the zone steps are asked for as well, so the exact comparison also
    // proves that neither was sent.
    EXPECT_EQ(world.sent({"ENTER_SIBLING_PLACE", "LIST_ZONE_TABLE", "GET_TABLE_DATA", "ENTER_PLACE"}),
              (QList<QByteArray>{TableListWorld::request("GET_TABLE_DATA",
                                                         [](protocol::OutPacket& p) {
                                                             // The path is built as Lobby, game key, zone, table:
                                                             // game "1", zone 1, table 34.
                                                             p.WriteAsciiString(QStringLiteral("Lobby.1.1.34"));
                                                         }),
                                 TableListWorld::request("ENTER_PLACE", [](protocol::OutPacket& p) {
                                     p.WriteAsciiString(QStringLiteral("Lobby.1.1.34"));
                                     p.WriteString(QStringLiteral("mật khẩu"));
                                     p.WriteByte(1);
                                 })}));
    EXPECT_EQ(state.currentTableId, QStringLiteral("34"));
    // Entering the table replaces the dialog's "5,000" with the plain digits.
    EXPECT_EQ(state.currentTableBet, QStringLiteral("5000"));
    EXPECT_EQ(state.requestedClientMode, 1);
    // The field names the scene that was left, not the table scene now shown.
    EXPECT_EQ(state.currentScreen, QStringLiteral("TableList"));
}

// Table numbers are unsigned 16-bit, as in the zone lists: one past 32767 is a table like any other.
TEST_F(InviteTest, AHighTableNumberIsInvitedToLikeAnyOther)
{
    invite({0, 40000, QString(), 2});
    ASSERT_TRUE(dialogShown());
    world.shell().layout().btnDoConfirm->invoke();
    const auto frame = world.nextFrame("GET_TABLE_DATA");
    ASSERT_TRUE(frame.has_value());
    // Read as a signed number the table would end the path with -25536.
    EXPECT_TRUE(frame->body().endsWith(QByteArrayLiteral("Lobby.1.0.40000")));
}

// What is going on when the invitation comes, and the invitation itself.
struct DropCase {
    const char* name;
    // A bare function pointer, so the lambdas below cannot capture; all they may change comes in
    // through the three arguments.
    void (*before)(TableList& list, services::AppState& state, entry::LoadingControl& shell);
    Invite invitation;
};

class DroppedInvitation : public InviteTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DroppedInvitation, ShowsNoDialog)
{
    // Runs after SetUp, on a list that would otherwise accept, and before the invitation is
    // pushed.
    GetParam().before(*list, services::AppState::instance(), world.shell());
    invite(GetParam().invitation);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(world.shell().layout().confirmText->text(), kMarker);
    // Gives a request sent by mistake time to reach the server before its absence is checked: a
    // dropped invitation must not join silently either.
    world.step(0.2);
    EXPECT_TRUE(world.sent({"GET_TABLE_DATA"}).isEmpty());
}

// Valid in every field, so a case that uses it is dropped only because of what its setup step
// changed.
const Invite kGood{0, 12, QString(), 2};

// The first four cases send the valid invitation into a state that forbids it. The last three
// leave the state alone and spoil one field: level 8 is one past the last index, 7, and the others
// are negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, DroppedInvitation,
    ::testing::Values(
        DropCase{"create_panel_open", [](TableList& l, services::AppState&, entry::LoadingControl&) {
                     l.showCreateTablePanels(true);
                 }, kGood},
        DropCase{"table_scene_loading", [](TableList&, services::AppState& s, entry::LoadingControl&) {
                     // On an open list this field still holds "TLMN", the scene before it. It
                     // becomes "TableList" when a table scene is loaded, which is the moment
                     // imitated here.
                     s.currentScreen = QStringLiteral("TableList");
                 }, kGood},
        DropCase{"bet_button_just_pressed", [](TableList& l, services::AppState&, entry::LoadingControl&) {
                     l.enterTable(0); // "ENTER_SIBLING_PLACE" stays unanswered
                 }, kGood},
        DropCase{"invitations_switched_off", [](TableList&, services::AppState&, entry::LoadingControl& shell) {
                     shell.bandInvitation = true;
                 }, kGood},
        DropCase{"level_past_the_received_ones", [](TableList&, services::AppState&, entry::LoadingControl&) {},
                 Invite{0, 12, QString(), 8}},
        DropCase{"negative_level", [](TableList&, services::AppState&, entry::LoadingControl&) {},
                 Invite{0, 12, QString(), -1}},
        DropCase{"negative_zone", [](TableList&, services::AppState&, entry::LoadingControl&) {},
                 Invite{-5, 12, QString(), 2}}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lobby::tablelist::test
