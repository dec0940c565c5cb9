// The Tài xỉu window following the server's rounds: what the entry reply and each round
// message show, its handlers gone once it is closed, and a bad message that changes nothing.
#include "tests/minigames/taixiu/taixiu_window_fixture.h"

#include <gtest/gtest.h>

namespace minigames::taixiu::test {
namespace {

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
    // The dice show a moment after the result.
    ASSERT_TRUE(m_world->stepUntil([&] { return window()->find(u"Result/Revealed")->activeInHierarchy(); }));
    EXPECT_EQ(text("Total"), QStringLiteral("13\nđiểm"));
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
        // The result's dice are drawn a moment after it.
        m_world->step(QByteArrayView(s.command) == "TAIXIU.SHOW_RESULT" ? TaiXiuResult::kRevealSeconds + 0.1 : 0.1);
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
