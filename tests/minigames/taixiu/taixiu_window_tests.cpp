// The Tài xỉu window following the server's rounds: what the entry reply and each round
// message show, its handlers gone once it is closed, and a bad message that changes nothing.
#include "core/net/game_socket.h"
#include "core/net/handler_tables.h"
#include "core/net/server_connection.h"
#include "core/protocol/command_key.h"
#include "core/protocol/out_packet.h"
#include "core/ui/window_drag.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/game_catalog.h"
#include "entry/openers/window_openers.h"
#include "entry/shell.h"
#include "minigames/taixiu/taixiu_feed.h"
#include "minigames/taixiu/taixiu_window.h"
#include "minigames/windows/mini_game_windows.h"
#include "tests/support/layout_check.h"
#include "tests/support/shell_test_world.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace minigames::taixiu::test {
namespace {

using testsupport::ShellTestWorld;
using Write = std::function<void(protocol::OutPacket&)>;

struct Entry {
    const char* phase = "bet";
    int seconds = 40;
    qint64 ownTai = 0;
    qint64 ownXiu = 0;
    qint32 session = 12345;
};

Write enterFields(Entry e)
{
    return [e](protocol::OutPacket& p) {
        p.WriteString(QString::fromLatin1(e.phase));
        p.WriteByte(e.seconds);
        p.WriteInt(7);
        p.WriteInt(1234);
        p.WriteLong(1'500'000);
        p.WriteLong(980'000);
        p.WriteLong(e.ownTai);
        p.WriteLong(e.ownXiu);
        p.WriteByte(2);
        p.WriteByte(0);
        p.WriteByte(1);
        p.WriteInt(e.session);
    };
}

class TaiXiuWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = entry::GameCatalog::instance().rows();
        registerShellWindows();
        m_world = std::make_unique<ShellTestWorld>();
        m_world->startShell(3);
        ASSERT_TRUE(m_world->connect());
        replyToEnter({});
        m_world->server().on(ShellTestWorld::codeOf("TAIXIU.EXIT"),
                             testsupport::replyWith(ShellTestWorld::reply("TAIXIU.EXIT")));
    }
    void TearDown() override
    {
        m_world.reset();
        entry::GameCatalog::instance().clear();
        for (entry::GameRow& row : m_saved)
            entry::GameCatalog::instance().add(std::move(row));
    }

    void replyToEnter(Entry e)
    {
        m_world->server().on(ShellTestWorld::codeOf("TAIXIU.ENTER"),
                             testsupport::replyWith(ShellTestWorld::reply("TAIXIU.ENTER", enterFields(e))));
    }
    engine::Node* window() { return m_world->shell().loadingGojList[27]; }
    TXControl* control() { return window()->getComponent<TXControl>(); }
    QString text(const char* name)
    {
        engine::Node* n = window()->findChild(QString::fromLatin1(name));
        if (!n)
            n = window()->find(QStringLiteral("Result/") + QString::fromLatin1(name));
        engine::Text* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->shownText() : QStringLiteral("<none>");
    }
    bool shown(const char* name)
    {
        engine::Node* n = window()->findChild(QString::fromLatin1(name));
        return n && n->activeInHierarchy();
    }
    // Opens the window and waits for the entry reply to show its session.
    void open(const QString& session = QStringLiteral("#12345"))
    {
        m_world->server().clearReceivedFrames();
        ASSERT_TRUE(entry::WindowOpeners::instance()->open(QStringLiteral("taixiu")));
        ASSERT_TRUE(m_world->stepUntil([&] { return window()->activeInHierarchy(); }));
        ASSERT_TRUE(m_world->stepUntil([&] { return text("Session") == session; }));
    }
    void close()
    {
        control()->Close();
        EXPECT_EQ(lastingRoundHandlers(), 0) << "gone as the window starts to shrink";
        m_world->step(TXControl::kCloseSeconds + 0.1);
    }
    // Pushes a round message and waits until `done` holds.
    void pushUntil(const char* command, const Write& write, const std::function<bool()>& done)
    {
        m_world->push(command, write);
        ASSERT_TRUE(m_world->stepUntil(done)) << command;
    }
    static bool lasting(const char* command)
    {
        const net::HandlerTables& tables = net::ServerConnection::Current()->GetSocket().Tables();
        return tables.HasLasting(protocol::CommandKey(protocol::OutPacket::HeaderOnly(QString::fromLatin1(command))));
    }
    static int lastingRoundHandlers()
    {
        int n = 0;
        for (const char* command : kRoundCommands)
            n += lasting(command) ? 1 : 0;
        return n;
    }

    std::unique_ptr<ShellTestWorld> m_world;

private:
    std::vector<entry::GameRow> m_saved;
};

TEST_F(TaiXiuWindow, TheEntryReplyShowsTheRoundAsItStands)
{
    replyToEnter({.phase = "bet", .seconds = 40, .ownTai = 20'000, .ownXiu = 5'000});
    open();
    EXPECT_EQ(text("BettorsTai"), QStringLiteral("(7)"));
    EXPECT_EQ(text("BettorsXiu"), QStringLiteral("(1,234)"));
    EXPECT_EQ(text("PotTai"), QStringLiteral("1,500,000"));
    EXPECT_EQ(text("PotXiu"), QStringLiteral("980,000"));
    EXPECT_EQ(text("Caption"), QStringLiteral("ĐẶT CỬA"));
    EXPECT_EQ(text("Countdown"), QStringLiteral("00:40"));
    EXPECT_EQ(control()->phase(), QStringLiteral("bet"));
    // Reopened mid-round: the player's bets are the server's, not zero.
    EXPECT_EQ(text("OwnTai"), QStringLiteral("20,000"));
    EXPECT_EQ(text("OwnXiu"), QStringLiteral("5,000"));
    EXPECT_EQ(control()->ownBet(kTai), 20'000);
    EXPECT_EQ(control()->ownBet(kXiu), 5'000);
    EXPECT_EQ(control()->ownBetTotal(), 25'000);
    EXPECT_EQ(lastingRoundHandlers(), int(std::size(kRoundCommands)));
}

TEST_F(TaiXiuWindow, AnUnknownPhaseAsksToWait)
{
    replyToEnter({.phase = "between"});
    open();
    EXPECT_EQ(text("Caption"), QStringLiteral("VUI LÒNG CHỜ"));
}

TEST_F(TaiXiuWindow, EachRoundMessageShowsItsPhase)
{
    open();
    pushUntil("TAIXIU.PREPARE", [](auto& p) { p.WriteByte(0); p.WriteByte(5); },
              [&] { return text("Caption") == QStringLiteral("CHUẨN BỊ"); });
    EXPECT_EQ(text("Countdown"), QStringLiteral("00:05"));
    EXPECT_EQ(text("PotTai"), QStringLiteral("0")) << "a new round starts from nothing";

    pushUntil("TAIXIU.START", [](auto& p) { p.WriteByte(0); p.WriteByte(50); p.WriteInt(12346); },
              [&] { return text("Caption") == QStringLiteral("ĐẶT CỬA"); });
    EXPECT_EQ(text("Session"), QStringLiteral("#12,346"));
    EXPECT_EQ(text("Countdown"), QStringLiteral("00:50"));

    pushUntil("TAIXIU.UPDATE_POT",
              [](auto& p) { p.WriteByte(0); p.WriteInt(3); p.WriteInt(1234); p.WriteLong(45'000); p.WriteLong(2'000); },
              [&] { return text("PotTai") == QStringLiteral("45,000"); });
    EXPECT_EQ(text("BettorsTai"), QStringLiteral("3"));
    EXPECT_EQ(text("BettorsXiu"), QStringLiteral("1,234"));
    EXPECT_EQ(text("PotXiu"), QStringLiteral("2,000"));

    pushUntil("TAIXIU.SELL_GATE", [](auto& p) { p.WriteByte(0); p.WriteByte(4); },
              [&] { return text("Caption") == QStringLiteral("CÂN CỬA"); });
    EXPECT_EQ(text("Countdown"), QStringLiteral("00:04"));

    pushUntil("TAIXIU.SHOW_RESULT",
              [](auto& p) { p.WriteByte(0); p.WriteByte(6); p.WriteByte(5); p.WriteByte(2); p.WriteByte(0); p.WriteInt(10); },
              [&] { return shown("Result"); });
    EXPECT_EQ(text("Caption"), QString());
    EXPECT_EQ(text("Total"), QStringLiteral("13 TÀI"));
    EXPECT_FALSE(shown("Countdown"));
}

TEST_F(TaiXiuWindow, ClosingLeavesNoRoundHandlerAndReachesNothing)
{
    open();
    ASSERT_EQ(lastingRoundHandlers(), int(std::size(kRoundCommands)));
    close();
    EXPECT_FALSE(window()->activeSelf());
    EXPECT_EQ(lastingRoundHandlers(), 0);
    EXPECT_TRUE(control()->scope().lastingCommands().isEmpty());
    EXPECT_EQ(TaiXiuFeed::instance()->subscriberCount(), 0);
    EXPECT_TRUE(m_world->waitFor("TAIXIU.EXIT"));
    // Nobody hears a round message now; the next one opened hears them again.
    m_world->push("TAIXIU.PREPARE", [](auto& p) { p.WriteByte(0); p.WriteByte(5); });
    m_world->step(0.2);
    EXPECT_NE(text("Caption"), QStringLiteral("CHUẨN BỊ"));

    replyToEnter({.phase = "sellGate", .seconds = 3, .ownTai = 1'000});
    open();
    EXPECT_EQ(text("Caption"), QStringLiteral("CÂN CỬA"));
    EXPECT_EQ(control()->ownBetTotal(), 1'000);
    EXPECT_EQ(lastingRoundHandlers(), int(std::size(kRoundCommands)));
    EXPECT_EQ(m_world->receivedCommands({QStringLiteral("TAIXIU.ENTER"), QStringLiteral("TAIXIU.EXIT")}),
              QStringList{QStringLiteral("TAIXIU.ENTER")});
}

TEST_F(TaiXiuWindow, DestroyedItLeavesNoRoundHandler)
{
    open();
    window()->destroy();
    m_world->step(0.05);
    EXPECT_EQ(lastingRoundHandlers(), 0);
    m_world->push("TAIXIU.PREPARE", [](auto& p) { p.WriteByte(0); p.WriteByte(5); });
    m_world->step(0.2); // reaches nothing destroyed (the sanitizers would say)
}

TEST_F(TaiXiuWindow, ACutRoundMessageChangesNothing)
{
    open();
    pushUntil("TAIXIU.UPDATE_POT",
              [](auto& p) { p.WriteByte(0); p.WriteInt(3); p.WriteInt(4); p.WriteLong(45'000); p.WriteLong(2'000); },
              [&] { return text("PotTai") == QStringLiteral("45,000"); });
    // Counts and the first pot, but the second pot cut short: nothing of it is shown.
    m_world->push("TAIXIU.UPDATE_POT",
                  [](auto& p) { p.WriteByte(0); p.WriteInt(9); p.WriteInt(9); p.WriteLong(99'000); p.WriteInt(1); });
    m_world->push("TAIXIU.START", [](auto& p) { p.WriteByte(0); p.WriteByte(50); p.WriteShort(1); });
    // A whole message after them shows they were handled and skipped.
    pushUntil("TAIXIU.SELL_GATE", [](auto& p) { p.WriteByte(0); p.WriteByte(4); },
              [&] { return text("Caption") == QStringLiteral("CÂN CỬA"); });
    EXPECT_EQ(text("BettorsTai"), QStringLiteral("3"));
    EXPECT_EQ(text("PotTai"), QStringLiteral("45,000"));
    EXPECT_EQ(text("Session"), QStringLiteral("#12345"));
    EXPECT_TRUE(net::ServerConnection::Current()->GetSocket().IsOpen()) << "skipped, not a broken connection";
}

TEST_F(TaiXiuWindow, TheBetPhasesLastSecondsTurnWarmThenRed)
{
    replyToEnter({.phase = "bet", .seconds = 21});
    open();
    engine::Text* caption = window()->findChild(u"Caption")->getComponent<engine::Text>();
    EXPECT_EQ(caption->color(), TXControl::colorTextTime[0]);
    m_world->step(1.0);
    EXPECT_EQ(caption->color(), TXControl::colorTextTime[1]);
    m_world->step(10.0);
    EXPECT_EQ(caption->color(), TXControl::colorTextTime[2]);
    pushUntil("TAIXIU.SELL_GATE", [](auto& p) { p.WriteByte(0); p.WriteByte(4); },
              [&] { return text("Caption") == QStringLiteral("CÂN CỬA"); });
    EXPECT_EQ(caption->color(), TXControl::colorTextTime[0]);
}

// Each phase's screen, its parts clear of one another.
TEST_F(TaiXiuWindow, EachPhaseLaysOutClean)
{
    open();
    m_world->step(0.4);
    struct Step {
        const char* name;
        const char* command;
        Write write;
        const char* caption;
    };
    const Step steps[] = {
        {"taixiu_prepare", "TAIXIU.PREPARE", [](auto& p) { p.WriteByte(0); p.WriteByte(5); }, "CHUẨN BỊ"},
        {"taixiu_bet", "TAIXIU.START", [](auto& p) { p.WriteByte(0); p.WriteByte(50); p.WriteInt(98765); }, "ĐẶT CỬA"},
        {"taixiu_sell_gate", "TAIXIU.SELL_GATE", [](auto& p) { p.WriteByte(0); p.WriteByte(4); }, "CÂN CỬA"},
        {"taixiu_result", "TAIXIU.SHOW_RESULT",
         [](auto& p) { p.WriteByte(0); p.WriteByte(1); p.WriteByte(2); p.WriteByte(3); p.WriteByte(1); p.WriteInt(10); }, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (QByteArrayView(s.command) == "TAIXIU.START")
            m_world->push("TAIXIU.UPDATE_POT", [](auto& p) {
                p.WriteByte(0); p.WriteInt(1'234); p.WriteInt(56'789); p.WriteLong(1'234'567'890); p.WriteLong(987'654'321);
            });
        pushUntil(s.command, s.write, [&] { return text("Caption") == QString::fromUtf8(s.caption); });
        m_world->step(0.1);
        EXPECT_LAYOUT_CLEAN(m_world->engine(), testsupport::screenRules(), s.name);
    }
}

} // namespace
} // namespace minigames::taixiu::test

namespace minigames::taixiu::test {
namespace {

// Tài xỉu and Bầu cua open together: the finger moves one of them at a time.
TEST_F(TaiXiuWindow, ItAndAnotherWindowMoveOneAtATime)
{
    open();
    ASSERT_TRUE(entry::WindowOpeners::instance()->open(QStringLiteral("baucua")));
    engine::Node* feast = m_world->shell().loadingGojList[37];
    ASSERT_TRUE(m_world->stepUntil([&] { return feast->activeInHierarchy() && feast->scale().x() > 0.99; }));
    m_world->step(0.4);
    engine::Input& input = m_world->engine().input();
    input.setMultiTouch(true);
    // Each window where the other does not cover it, clear of its buttons.
    const QPointF taiAt = window()->findChild(u"GateTai")->worldPosition();
    const QPointF feastAt = feast->findChild(u"Title")->worldPosition();
    auto inside = [&](engine::Node* w, QPointF p) {
        engine::Node* hit = input.hitTest(p);
        return hit && (hit == w || w->isAncestorOf(hit));
    };
    ASSERT_TRUE(inside(window(), taiAt));
    ASSERT_TRUE(inside(feast, feastAt));
    const QPointF taiBefore = window()->worldPosition();
    const QPointF feastBefore = feast->worldPosition();

    input.pointerDown(0, taiAt);
    input.pointerDown(1, feastAt);
    input.pointerMove(0, taiAt + QPointF(-60, -40));
    input.pointerMove(1, feastAt + QPointF(50, 50));
    m_world->step(0.05);
    EXPECT_EQ(window()->worldPosition(), taiBefore + QPointF(-60, -40));
    EXPECT_EQ(feast->worldPosition(), feastBefore) << "the lock was taken";
    input.pointerUp(1, feastAt + QPointF(50, 50));
    input.pointerUp(0, taiAt + QPointF(-60, -40));
    EXPECT_EQ(window()->parent(), m_world->shell().miniGameLayer());
    EXPECT_FALSE(ui::DragLock::isDragging());

    // Closed mid-drag, it lets the other move.
    input.pointerDown(0, window()->findChild(u"GateTai")->worldPosition());
    ASSERT_TRUE(ui::DragLock::isDragging());
    close();
    EXPECT_FALSE(ui::DragLock::isDragging());
    EXPECT_EQ(window()->parent(), m_world->shell().miniGameLayer());
    input.pointerUp(0, QPointF(0, 0));
    input.pointerDown(1, feastAt);
    input.pointerMove(1, feastAt + QPointF(50, 50));
    m_world->step(0.05);
    EXPECT_EQ(feast->worldPosition(), feastBefore + QPointF(50, 50));
    input.pointerUp(1, feastAt + QPointF(50, 50));
}

} // namespace
} // namespace minigames::taixiu::test
