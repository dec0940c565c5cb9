// The table list's states through the layout check: before its levels come, with the levels of
// two zones and of one, a long name and long balances, the general chat's preview, a join over
// a zone of many tables, the messages of a way back, and the create panel of each kind of
// game. Nothing a player reads covers another part, nothing runs off the screen.
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_box.h"
#include "entry/chat/notice_banner.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "lobby/tablelist/table_list.h"
#include "tests/lobby/tablelist/tablelist_world.h"
#include "tests/support/layout_check.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace lobby::tablelist::test {
namespace {

using services::AppState;

const std::vector<std::int32_t> kEight{100, 500, 1000, 5000, 10000, 50000, 100000, 500000000};

testsupport::LayoutRules listRules()
{
    testsupport::LayoutRules rules = testsupport::screenRules();
    // The create panel is modal over the list; its bubble's tail is the bubble's own shape.
    rules.overlays << QStringLiteral("TableList/CreatePanel");
    rules.backdrops << QStringLiteral("*/Bubble/Tail");
    return rules;
}

QByteArray fields(const std::function<void(protocol::OutPacket&)>& write)
{
    protocol::OutPacket packet(QStringLiteral("PONG"));
    write(packet);
    return packet.ToBytes();
}

class TableListLayoutCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.connect()) << world.server().errorString().toStdString();
        world.server().on(TableListWorld::codeOf("CHAT.SUBS"), testsupport::replySuccess());
    }

    // The table list of `game` once its levels have come, with the shell's floating buttons;
    // `player` changes what the login left in the app state before the list is loaded.
    TableList* open(const char* game, const std::vector<std::int32_t>& levels, const std::vector<std::int32_t>& flags = {},
                    std::int64_t chips = 100000, const char* from = "TLMN",
                    const std::function<void(AppState&)>& player = {})
    {
        world.answerPlaces(levels, flags);
        world.logIn(QString::fromLatin1(game), QString::fromLatin1(from), chips);
        if (player)
            player(AppState::instance());
        world.loadScene(QStringLiteral("TableList"));
        TableList* list = TableList::instance();
        if (!list || !world.stepUntil([&] { return list->betAmounts().size() == levels.size(); }))
            return nullptr;
        world.shell().loadingGojList[entry::ChatBox::kShortcutSlot]->setActive(true);
        world.shell().loadingGojList[entry::SettingsEntry::VipButton]->setActive(true);
        world.step(2.2); // the opening's guard is over
        return list;
    }

    TableListWorld world;
};

TEST_F(TableListLayoutCheck, BeforeTheLevelsCome)
{
    world.answerPlaces(kEight);
    world.server().on(TableListWorld::codeOf("LIST_BET_AMT"), [](const testsupport::ReceivedFrame&, testsupport::Session&) {});
    world.logIn(QStringLiteral("1"), QStringLiteral("TLMN"));
    world.loadScene(QStringLiteral("TableList"));
    ASSERT_TRUE(world.nextFrame("LIST_BET_AMT").has_value());
    world.step(0.7);
    EXPECT_LAYOUT_CLEAN(world.engine(), listRules(), "tablelist_before_levels");
}

TEST_F(TableListLayoutCheck, TheLevelsOfTwoZonesAndOfOne)
{
    // Back from a table that put the player out: the zone is entered again first.
    ASSERT_NE(open("1", kEight, {1, 1, 0, 1, 1, 1, 1, 0}, 100000, "TLMNK"), nullptr);
    EXPECT_LAYOUT_CLEAN(world.engine(), listRules(), "tablelist_two_zones");
    world.loadScene(QStringLiteral("Lobby"));
    ASSERT_NE(open("0", {1000, 2000, 5000}), nullptr);
    EXPECT_LAYOUT_CLEAN(world.engine(), listRules(), "tablelist_one_zone");
}

TEST_F(TableListLayoutCheck, ALongNameLongBalancesAndTheChatPreview)
{
    const QString longLine = QStringLiteral("Tối nay ai vào bàn 500K chơi Tiến lên với mình không, "
                                            "mình đợi ở khu 1 đến tận khuya luôn nhé các bạn ơi");
    world.server().on(TableListWorld::codeOf("CHAT.LOAD"), testsupport::replySuccess(fields([&](protocol::OutPacket& p) {
        p.WriteByte(3);
        for (int i = 0; i < 3; ++i) {
            p.WriteLong(i);
            p.WriteAsciiString(QStringLiteral("nguoichoi_rat_dai_%1").arg(i));
            p.WriteString(longLine);
        }
    })));
    TableList* list = open("1", kEight, {}, 999999999999, "TLMN", [](AppState& state) {
        state.myDisplayName = QStringLiteral("Nguyễn Văn Minh Đức");
        state.manBalance = 999999999999;
    });
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(world.stepUntil([&] { return !list->layout().chat3TextList[0]->text().isEmpty(); }));
    EXPECT_LAYOUT_CLEAN(world.engine(), listRules(), "tablelist_long_texts");
}

TEST_F(TableListLayoutCheck, AJoinOverAZoneOfManyTables)
{
    TableList* list = open("1", kEight);
    ASSERT_NE(list, nullptr);
    world.server().on(TableListWorld::codeOf("ENTER_SIBLING_PLACE"), testsupport::replySuccess());
    // Every table of the zone full: the join goes on to create one, which is never answered.
    world.server().on(TableListWorld::codeOf("LIST_ZONE_TABLE"), testsupport::replySuccess(fields([](protocol::OutPacket& p) {
        p.WriteInt(600);
        for (int t = 0; t < 600; ++t) {
            p.WriteShort(qint16(t + 1));
            p.WriteString(QStringLiteral("Bàn của người chơi số %1 với tên rất dài").arg(t + 1));
            p.WriteByte(0);
            p.WriteByte(1);
            p.WriteByte(4);
            p.WriteByte(1);
            p.WriteByte(0);
        }
    })));
    list->enterTable(1);
    ASSERT_TRUE(world.nextFrame("CREATE_RULE").has_value());
    world.step(0.3);
    ASSERT_TRUE(list->layout().transPanel->activeSelf());
    EXPECT_LAYOUT_CLEAN(world.engine(), listRules(), "tablelist_joining");
}

TEST_F(TableListLayoutCheck, TheMessagesOfAWayBack)
{
    AppState::instance().pendingNotEnoughChip = QStringLiteral("1");
    ASSERT_NE(open("1", kEight), nullptr);
    testsupport::LayoutRules rules = listRules();
    EXPECT_LAYOUT_CLEAN(world.engine(), rules, "tablelist_not_enough_chips");
    world.shell().layout().confirmClose->invoke();
    world.loadScene(QStringLiteral("Lobby"));
    AppState::instance().pendingKickMessage =
        QStringLiteral("Bạn đã bị chủ bàn mời ra khỏi bàn chơi vì không sẵn sàng trong thời gian quy định.");
    ASSERT_NE(open("1", kEight), nullptr);
    EXPECT_LAYOUT_CLEAN(world.engine(), rules, "tablelist_kicked");
}

struct PanelCase {
    const char* name;
    const char* game;
    int level; // -1: as proposed
};

TEST_F(TableListLayoutCheck, TheCreatePanelOfEachKindOfGame)
{
    const PanelCase cases[] = {
        {"create_tienlen", "1", -1},
        {"create_xito", "xito", -1},
        {"create_phom_highest", "0", 7},
        {"create_poker_lowest", "poker", 0},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        TableList* list = open(c.game, kEight, {}, 2000000000);
        ASSERT_NE(list, nullptr);
        list->showCreateTablePanels(true);
        world.step(0.7);
        if (c.level >= 0)
            list->layout().slider[0]->setValue(c.level);
        EXPECT_LAYOUT_CLEAN(world.engine(), listRules(), c.name);
        world.loadScene(QStringLiteral("Lobby"));
    }
}

// A jackpot notice over the table list rests under its top bar: the way back, the name and the
// balances stay in sight while it shows.
TEST_F(TableListLayoutCheck, TheJackpotBannerLeavesTheTopBarInSight)
{
    ASSERT_NE(open("1", kEight, {}, 999999999999), nullptr);
    entry::NoticeBanner* banner = entry::NoticeBanner::instance();
    ASSERT_NE(banner, nullptr);
    banner->showNotifyAll(QStringLiteral("vua_bai_2024"), QStringLiteral("Siêu anh hùng"), QStringLiteral("10000"),
                          QStringLiteral("1999999999"));
    world.step(0.6);
    const engine::Node* shown = banner->layout().banner;
    ASSERT_TRUE(shown->activeInHierarchy());
    testsupport::LayoutRules rules = listRules();
    rules.overlays << shown->path();
    EXPECT_LAYOUT_CLEAN(world.engine(), rules, "tablelist_jackpot_banner");
    const QStringList covered = testsupport::partsCovered(world.engine(), rules, shown->path(), QStringLiteral("*/TopBar/*"));
    EXPECT_TRUE(covered.isEmpty()) << covered.join(u'\n').toStdString();
}

} // namespace
} // namespace lobby::tablelist::test
