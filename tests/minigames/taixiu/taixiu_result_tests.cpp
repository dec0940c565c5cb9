// The end of a Tài xỉu round in the window: the dice a moment after the result, the bowl of
// peek mode pushed off by the finger (during the drag, not at its release) or lifted when a
// third of the wait is left, the winner's label pulsing; and each betting screen laid out clean.
#include "core/services/app_state.h"
#include "engine/input.h"
#include "engine/widgets/input_field.h"
#include "minigames/taixiu/amount_keys.h"
#include "minigames/taixiu/bowl_drag.h"
#include "tests/minigames/taixiu/taixiu_window_fixture.h"

#include <gtest/gtest.h>

namespace minigames::taixiu::test {
namespace {

class TaiXiuResultView : public TaiXiuWindow {
protected:
    void SetUp() override
    {
        TaiXiuWindow::SetUp();
        services::AppState::instance().chipBalance = 1'000'000;
        m_world->server().on(ShellTestWorld::codeOf("TAIXIU.BET"),
                             testsupport::replyWith(ShellTestWorld::reply("TAIXIU.BET")));
    }
    void openSettled()
    {
        open();
        m_world->step(0.4); // the opening's growth
    }
    void showResult(int waitSeconds, std::array<int, 3> dice = {6, 5, 2}, int gate = kTai)
    {
        pushUntil("TAIXIU.SHOW_RESULT",
                  [=](auto& p) {
                      p.WriteByte(0);
                      for (int d : dice)
                          p.WriteByte(d);
                      p.WriteByte(gate);
                      p.WriteInt(waitSeconds);
                  },
                  [&] { return shown("Result"); });
    }
    void afterReveal() { m_world->step(TaiXiuResult::kRevealSeconds + 0.05); }
    engine::Node* bowl() { return node("Bowl"); }
    engine::Input& input() { return m_world->engine().input(); }
    // The finger on the bowl, moved by `by` in small steps.
    void dragBowl(QPointF by, bool release)
    {
        const QPointF start = bowl()->worldPosition();
        input().pointerDown(0, start);
        const int steps = 10;
        for (int i = 1; i <= steps && bowl()->activeInHierarchy(); ++i) {
            input().pointerMove(0, start + by * (double(i) / steps));
            m_world->step(1.0 / 60);
        }
        if (release)
            input().pointerUp(0, start + by);
    }
    static testsupport::LayoutRules rules()
    {
        testsupport::LayoutRules r = testsupport::screenRules();
        // The bowl lies over the dice it hides.
        r.intended.push_back({QStringLiteral("*/Bowl*"), QStringLiteral("*/Result/*")});
        return r;
    }
};

TEST_F(TaiXiuResultView, WithoutPeekTheDiceShowAMomentAfterTheResult)
{
    openSettled();
    showResult(10);
    EXPECT_FALSE(shown("Die1")) << "not at once";
    afterReveal();
    EXPECT_EQ(text("Face"), QStringLiteral("6"));
    EXPECT_TRUE(shown("Die3"));
    EXPECT_EQ(text("Total"), QStringLiteral("13\nđiểm"));
    EXPECT_TRUE(shown("Revealed"));
    EXPECT_FALSE(shown("Bowl"));
    EXPECT_EQ(control()->result().winnerGate(), kTai);
    m_world->step(0.06);
    EXPECT_GT(node("GateTai")->scale().x(), 1.0) << "the winner pulses";
    EXPECT_DOUBLE_EQ(node("GateXiu")->scale().x(), 1.0);
    pushUntil("TAIXIU.PREPARE", [](auto& p) { p.WriteByte(0); p.WriteByte(5); },
              [&] { return control()->phase() == QStringLiteral("prepare"); });
    EXPECT_DOUBLE_EQ(node("GateTai")->scale().x(), 1.0) << "until the next round";
    EXPECT_FALSE(shown("Result"));
}

TEST_F(TaiXiuResultView, TheBowlDraggedOutOfItsAreaUncoversTheDiceAndComesBackHome)
{
    openSettled();
    press("BtnPeek");
    EXPECT_TRUE(control()->result().peekMode());
    showResult(15);
    afterReveal();
    ASSERT_TRUE(shown("Bowl"));
    EXPECT_FALSE(shown("Revealed"));
    const QPointF home = bowl()->worldPosition();

    // Let go inside the area, it stays where it was let go and uncovers nothing.
    dragBowl(QPointF(60, 0), true);
    EXPECT_TRUE(shown("Bowl"));
    EXPECT_NEAR(bowl()->worldPosition().x(), home.x() + 60, 0.5);
    EXPECT_FALSE(shown("Revealed"));

    // Out of the area: uncovered during the drag, before the finger lifts.
    dragBowl(QPointF(0, -400), false);
    EXPECT_FALSE(shown("Bowl"));
    EXPECT_TRUE(shown("Revealed"));
    EXPECT_FALSE(control()->result().bowlClosed());
    input().pointerUp(0, home);
    m_world->step(0.06);
    EXPECT_GT(node("GateTai")->scale().x(), 1.0);

    // The next round's bowl rests at home again.
    pushUntil("TAIXIU.PREPARE", [](auto& p) { p.WriteByte(0); p.WriteByte(5); },
              [&] { return control()->phase() == QStringLiteral("prepare"); });
    pushUntil("TAIXIU.START", [](auto& p) { p.WriteByte(0); p.WriteByte(20); p.WriteInt(12346); },
              [&] { return control()->phase() == QStringLiteral("bet"); });
    showResult(15, {1, 1, 2}, kXiu);
    afterReveal();
    ASSERT_TRUE(shown("Bowl"));
    EXPECT_EQ(bowl()->worldPosition(), home);
}

TEST_F(TaiXiuResultView, TheBowlLiftsByItselfWhenAThirdOfTheWaitIsLeft)
{
    openSettled();
    press("BtnPeek");
    showResult(15);
    afterReveal();
    ASSERT_TRUE(shown("Bowl"));
    m_world->step(8.5);
    EXPECT_TRUE(shown("Bowl")) << "6 s left";
    EXPECT_EQ(text("Seconds"), QStringLiteral("6"));
    m_world->step(1.0);
    EXPECT_FALSE(shown("Bowl")) << "5 s left";
    EXPECT_TRUE(shown("Revealed"));
}

TEST_F(TaiXiuResultView, TheGameOverUncoversABowlStillClosed)
{
    openSettled();
    press("BtnPeek");
    showResult(30);
    afterReveal();
    ASSERT_TRUE(shown("Bowl"));
    pushUntil("TAIXIU.GAMEOVER", [](auto& p) { p.WriteByte(0); p.WriteByte(1); p.WriteByte(0); },
              [&] { return !shown("Bowl"); });
    EXPECT_TRUE(shown("Revealed"));
    EXPECT_TRUE(control()->result().bowlClosed()) << "ready for the next round";
}

TEST_F(TaiXiuResultView, PeekModeChangesOnlyBeforeBettingCloses)
{
    openSettled();
    pushUntil("TAIXIU.SELL_GATE", [](auto& p) { p.WriteByte(0); p.WriteByte(4); },
              [&] { return control()->phase() == QStringLiteral("sellGate"); });
    EXPECT_FALSE(node("BtnPeek")->getComponent<engine::Button>()->interactable());
}

// The betting screens, each laid out clean: a bet placed, the refund's note, the bowl half
// open, the payout.
TEST_F(TaiXiuResultView, EachBettingScreenLaysOutClean)
{
    services::AppState::instance().chipBalance = 98'765'432;
    openSettled();
    m_world->push("TAIXIU.UPDATE_POT", [](auto& p) {
        p.WriteByte(0); p.WriteInt(1'234); p.WriteInt(56'789); p.WriteLong(1'234'567'890); p.WriteLong(987'654'321);
    });
    control()->OpenVirtualKeyBoard(keys::kOpenTai);
    for (int key : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        control()->OpenVirtualKeyBoard(key);
    m_world->step(0.1);
    EXPECT_LAYOUT_CLEAN(m_world->engine(), rules(), "taixiu_keypad");
    control()->OpenVirtualKeyBoard(keys::kFixedPad);
    m_world->step(0.1);
    EXPECT_LAYOUT_CLEAN(m_world->engine(), rules(), "taixiu_amounts");
    press("Amounts/Amount5000000");
    press("Amounts/BtnConfirm");
    ASSERT_TRUE(m_world->stepUntil([&] { return text("OwnTai") == QStringLiteral("5,000,000"); }));
    services::AppState::instance().myName = QStringLiteral("nguoi_choi_thu");
    for (const char* line : {"Tài chắc luôn", "Cả nhà ơi, phiên này về xỉu hay tài đây? Mình đặt tài rồi nhé"}) {
        node("ChatInput")->getComponent<engine::InputField>()->setText(QString::fromUtf8(line));
        press("BtnSend");
    }
    m_world->step(TaiXiuChat::kScrollDelay + 0.1);
    EXPECT_LAYOUT_CLEAN(m_world->engine(), rules(), "taixiu_bet_placed");

    pushUntil("TAIXIU.REFUND", [](auto& p) { p.WriteByte(0); p.WriteLong(1'234'567); p.WriteByte(0); },
              [&] { return shown("Note"); });
    m_world->step(0.1);
    EXPECT_LAYOUT_CLEAN(m_world->engine(), rules(), "taixiu_refund");

    press("BtnPeek");
    showResult(15);
    afterReveal();
    dragBowl(QPointF(60, 0), true);
    m_world->step(0.1);
    EXPECT_LAYOUT_CLEAN(m_world->engine(), rules(), "taixiu_bowl_half_open");

    pushUntil("TAIXIU.DIVIDE_CHIP", [](auto& p) { p.WriteByte(0); p.WriteInt(1'234'567); },
              [&] { return text("NoteText") == QStringLiteral("+ 1,234,567"); });
    pushUntil("TAIXIU.GAMEOVER", [](auto& p) { p.WriteByte(0); p.WriteByte(1); p.WriteByte(0); },
              [&] { return !shown("Bowl"); });
    services::AppState::instance().raiseBalanceChanged(QStringLiteral("chip"), 100'000'000);
    m_world->step(WindowBalance::kCountSeconds / 2 + 0.1);
    EXPECT_LAYOUT_CLEAN(m_world->engine(), rules(), "taixiu_payout");
}

} // namespace
} // namespace minigames::taixiu::test
