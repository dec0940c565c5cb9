// Betting in the Tài xỉu window: the keypad's amount sent on its gate and confirmed on that
// gate alone, the controls waiting while a bet is out, a refusal (the server's or the
// window's own) unlocking them, refunds and payouts in one note at a time, and the balance
// following the session both ways.
#include "core/services/app_state.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "entry/shell_layout.h"
#include "minigames/taixiu/amount_keys.h"
#include "tests/minigames/taixiu/taixiu_window_fixture.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace minigames::taixiu::test {
namespace {

// The defaults, amount 0 and gate -1, stand for no readable bet, so a missing one fails the
// comparison instead of passing as a real bet.
struct SentBet {
    qint64 amount = 0;
    int gate = -1;
};

// Adds to the window fixture a rich player and a server that confirms bets. Tests that need
// another balance or a silent server change it before open().
class TaiXiuBetting : public TaiXiuWindow {
protected:
    void SetUp() override
    {
        TaiXiuWindow::SetUp();
        services::AppState::instance().chipBalance = 1'000'000;
        answerBets(true);
    }
    // The server confirms every bet, or leaves it waiting for the test to answer.
    void answerBets(bool confirm)
    {
        // A later call replaces the answer given to the same command. The empty handler takes the
        // bet and sends nothing, so it stays out until the test pushes a reply.
        if (confirm)
            m_world->server().on(ShellTestWorld::codeOf("TAIXIU.BET"),
                                 testsupport::replyWith(ShellTestWorld::reply("TAIXIU.BET")));
        else
            m_world->server().on(ShellTestWorld::codeOf("TAIXIU.BET"),
                                 [](const testsupport::ReceivedFrame&, testsupport::Session&) {});
    }
    void keys(std::initializer_list<int> pressed)
    {
        // Goes to the controller key by key, without the buttons, so keys can also be pressed when
        // no pad is shown.
        for (int key : pressed)
            control()->OpenVirtualKeyBoard(key);
    }
    SentBet nextBet()
    {
        // Waits for the next bet to reach the server. Its fields are 9 bytes: the amount as a
        // big-endian 64-bit number, then the gate as one signed byte. Another size gives the
        // default SentBet.
        const std::optional<QByteArray> fields = m_world->waitFor("TAIXIU.BET");
        if (!fields || fields->size() != 9)
            return {};
        return {qFromBigEndian<qint64>(fields->constData()), int(qint8((*fields)[8]))};
    }
    bool locked(const char* path)
    {
        engine::Node* n = window()->find(QString::fromLatin1(path));
        // A path that is not found counts as not locked. One that is found must lead to a node
        // with a Button.
        return n && !n->getComponent<engine::Button>()->interactable();
    }
    QString shownError() { return m_world->shell().layout().errorText->shownText(); }
    void pushRefusal(const char* text)
    {
        m_world->push("TAIXIU.BET", [text](auto& p) {
            // A first byte of 1 marks a refusal, with its reason as a string after it; the
            // confirmations in these tests send 0.
            p.WriteByte(1);
            p.WriteString(QString::fromLatin1(text));
        });
    }
};

TEST_F(TaiXiuBetting, TheKeypadsAmountGoesOnItsGateAndIsConfirmedThere)
{
    open();
    keys({keys::kOpenXiu, 5});
    EXPECT_EQ(text("EntryXiu"), QStringLiteral("5"));
    keys({0});
    EXPECT_EQ(text("EntryXiu"), QStringLiteral("50"));
    // The key appends three zeros to what is typed: 50 becomes 50,000.
    keys({keys::kThreeZeros});
    EXPECT_EQ(text("EntryXiu"), QStringLiteral("50,000"));
    EXPECT_EQ(text("EntryTai"), TaiXiuBets::kEntryIdle);
    press("Keypad/BtnConfirm");
    // Confirming empties the entry and closes the pad at once, before the server has answered.
    EXPECT_EQ(text("EntryXiu"), TaiXiuBets::kEntryIdle);
    EXPECT_FALSE(shown("Keypad"));
    const SentBet bet = nextBet();
    EXPECT_EQ(bet.amount, 50'000);
    EXPECT_EQ(bet.gate, kXiu);
    // The gate's own amount changes only when the reply arrives, so the test steps until it shows.
    ASSERT_TRUE(m_world->stepUntil([&] { return text("OwnXiu") == QStringLiteral("50,000"); }));

    // A bet on the other gate shows there, and only there.
    keys({keys::kOpenTai, keys::kFixedPad});
    EXPECT_TRUE(shown("Amounts"));
    press("Amounts/Amount1000");
    EXPECT_EQ(text("EntryTai"), QStringLiteral("1,000"));
    press("Amounts/BtnConfirm");
    EXPECT_EQ(nextBet().amount, 1'000);
    ASSERT_TRUE(m_world->stepUntil([&] { return text("OwnTai") == QStringLiteral("1,000"); }));
    EXPECT_EQ(text("OwnXiu"), QStringLiteral("50,000")) << "each gate's own bets alone";
    // 50'000 on one gate and 1'000 on the other.
    EXPECT_EQ(control()->ownBetTotal(), 51'000);
}

TEST_F(TaiXiuBetting, KeysOutsideTheBetPhaseDoNothing)
{
    // Set before open(), because the window takes its phase from the reply to its entering.
    replyToEnter({.phase = "sellGate", .seconds = 3});
    open();
    keys({keys::kOpenTai, 5});
    EXPECT_FALSE(shown("Keypad"));
    EXPECT_EQ(text("EntryTai"), TaiXiuBets::kEntryIdle);
}

TEST_F(TaiXiuBetting, WhileABetIsOutTheControlsWaitAndARefusalFreesThem)
{
    // With the server silent, the bet stays out long enough for the locked controls to be seen.
    answerBets(false);
    open();
    keys({keys::kOpenTai, 7, keys::kThreeZeros});
    press("Keypad/BtnConfirm");
    ASSERT_EQ(nextBet().amount, 7'000);
    // Both gates wait, not just the one that was bet on, since one bet may be out at a time.
    EXPECT_TRUE(locked("BetTai"));
    EXPECT_TRUE(locked("BetXiu"));
    EXPECT_TRUE(locked("Keypad/BtnConfirm"));
    // The server's word for the reason is turned into the window's own message, checked below.
    pushRefusal("NotEnoughAmount");
    ASSERT_TRUE(m_world->stepUntil([&] { return !locked("BetTai"); }));
    EXPECT_FALSE(locked("Keypad/BtnConfirm"));
    EXPECT_EQ(shownError(), TaiXiuBets::kNotEnough);
    EXPECT_EQ(control()->ownBet(kTai), 0) << "nothing confirmed";
    EXPECT_EQ(text("OwnTai"), QStringLiteral("0"));
    EXPECT_FALSE(control()->bets().board().inFlight());
}

TEST_F(TaiXiuBetting, ABetAboveTheBalanceIsRefusedBeforeSendingAndTheNextGoes)
{
    services::AppState::instance().chipBalance = 10'000;
    open();
    // Types 50,000 against a balance of 10,000.
    keys({keys::kOpenTai, 5, 0, keys::kThreeZeros});
    press("Keypad/BtnConfirm");
    EXPECT_EQ(shownError(), TaiXiuBets::kNotEnough);
    // The window refused this one itself, so there is no reply to wait for and nothing may stay
    // locked.
    EXPECT_FALSE(control()->bets().locked());
    keys({keys::kOpenTai, 5, keys::kThreeZeros, keys::kConfirm});
    const SentBet bet = nextBet();
    EXPECT_EQ(bet.amount, 5'000) << "the refused one never went";
    EXPECT_EQ(bet.gate, kTai);
    // The count proves that the refused bet was not sent: one command reached the server in the
    // whole test.
    EXPECT_EQ(m_world->receivedCommands({QStringLiteral("TAIXIU.BET")}).size(), 1);
}

TEST_F(TaiXiuBetting, AWindowDestroyedWithABetOutHearsNothingOfIt)
{
    answerBets(false);
    open();
    keys({keys::kOpenXiu, 4, keys::kConfirm});
    ASSERT_EQ(nextBet().amount, 4);
    window()->destroy();
    // A frame for the destruction to take effect before the reply is pushed.
    m_world->step(0.05);
    m_world->push("TAIXIU.BET", [](auto& p) { p.WriteByte(0); });
    ASSERT_TRUE(m_world->roundTrip()); // reaches nothing destroyed (the sanitizers would say)
    EXPECT_EQ(m_world->receivedCommands({QStringLiteral("TAIXIU.EXIT")}).size(), 1);
}

TEST_F(TaiXiuBetting, AReplyFromBeforeANewRoundIsDropped)
{
    answerBets(false);
    open();
    keys({keys::kOpenTai, 9, keys::kConfirm});
    ASSERT_EQ(nextBet().amount, 9);
    // The new round arrives while the bet is still out. Waiting for its caption makes sure it was
    // handled before the late reply is sent.
    pushUntil("TAIXIU.PREPARE", [](auto& p) { p.WriteByte(0); p.WriteByte(5); },
              [&] { return text("Caption") == QStringLiteral("CHUẨN BỊ"); });
    EXPECT_FALSE(locked("BetTai")) << "a new round frees the controls";
    m_world->push("TAIXIU.BET", [](auto& p) { p.WriteByte(0); });
    // Nothing visible is expected from the dropped reply, so the round trip makes sure it has
    // arrived before the amounts are checked.
    ASSERT_TRUE(m_world->roundTrip());
    EXPECT_EQ(control()->ownBet(kTai), 0);
    EXPECT_EQ(text("OwnTai"), QStringLiteral("0"));
}

TEST_F(TaiXiuBetting, ARefundLeavesTheRemainderOnItsGateAndNotesOneAtATime)
{
    // The 700 already stands on the other gate at entering, to show that the refund leaves it
    // alone.
    replyToEnter({.phase = "bet", .seconds = 40, .ownXiu = 700});
    open();
    keys({keys::kOpenTai, 5, keys::kThreeZeros, keys::kConfirm});
    ASSERT_TRUE(m_world->stepUntil([&] { return text("OwnTai") == QStringLiteral("5,000"); }));
    // The long is what remains on the gate, and the last byte names the gate, here Tài. The note
    // shows the difference: 5,000 - 3,000 = 2,000.
    pushUntil("TAIXIU.REFUND", [](auto& p) { p.WriteByte(0); p.WriteLong(3'000); p.WriteByte(0); },
              [&] { return shown("Note"); });
    EXPECT_EQ(text("NoteText"), QStringLiteral("Trả lại 2,000 GOLD\ncửa TÀI"));
    EXPECT_EQ(text("OwnTai"), QStringLiteral("3,000"));
    EXPECT_EQ(text("OwnXiu"), QStringLiteral("700"));
    EXPECT_EQ(control()->ownBet(kTai), 3'000);

    // The payout's note comes before the refund's would end: it keeps its own 3 s.
    m_world->step(3.0);
    pushUntil("TAIXIU.DIVIDE_CHIP", [](auto& p) { p.WriteByte(0); p.WriteInt(2'500); },
              [&] { return text("NoteText") == QStringLiteral("+ 2,500"); });
    // Now 4.5 s after the refund, past the end of its note, but 1.5 s into the payout's.
    m_world->step(1.5);
    EXPECT_TRUE(shown("Note")) << "the refund's timer was stopped";
    // In all 3.2 s after the payout, so its own 3 s are over.
    m_world->step(1.7);
    EXPECT_FALSE(shown("Note"));
}

TEST_F(TaiXiuBetting, ARefundGivingNothingBackShowsNoNote)
{
    replyToEnter({.phase = "sellGate", .seconds = 3, .ownTai = 2'000});
    open();
    // The remainder equals the bet, so 2'000 - 2'000 = 0 comes back. This condition already holds
    // before the message is handled, which is why another message follows it.
    pushUntil("TAIXIU.REFUND", [](auto& p) { p.WriteByte(0); p.WriteLong(2'000); p.WriteByte(0); },
              [&] { return text("OwnTai") == QStringLiteral("2,000") && control()->ownBet(kTai) == 2'000; });
    // A whole message after it shows it was handled.
    pushUntil("TAIXIU.UPDATE_POT",
              [](auto& p) { p.WriteByte(0); p.WriteInt(1); p.WriteInt(1); p.WriteLong(9); p.WriteLong(9); },
              [&] { return text("PotTai") == QStringLiteral("9"); });
    EXPECT_FALSE(shown("Note"));
}

struct PayoutCase {
    qint32 amount;
    const char* note;
};

// Combines the betting fixture with a parameter, so each amount gets a window and a server of its
// own.
class TaiXiuPayoutNote : public TaiXiuBetting, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(TaiXiuPayoutNote, SaysWonOrLost)
{
    open();
    // Copied, and captured by value, so the message does not depend on the parameter's lifetime.
    const PayoutCase c = GetParam();
    pushUntil("TAIXIU.DIVIDE_CHIP", [c](auto& p) { p.WriteByte(0); p.WriteInt(c.amount); },
              [&] { return shown("Note"); });
    EXPECT_EQ(text("NoteText"), QString::fromUtf8(c.note));
}

// Only an amount above 0 counts as won: 0 is written with a minus. The sign stands apart from the
// number, which has at least two digits, so 1 reads "+ 01".
INSTANTIATE_TEST_SUITE_P(Amounts, TaiXiuPayoutNote,
                         ::testing::Values(PayoutCase{2'500, "+ 2,500"}, PayoutCase{-300, "- 300"},
                                           PayoutCase{0, "- 00"}, PayoutCase{1, "+ 01"}));

TEST_F(TaiXiuBetting, TheBalanceFollowsTheSessionDownAndUpEndingOnItsAmount)
{
    services::AppState::instance().chipBalance = 1'234'567;
    open();
    EXPECT_EQ(text("Balance"), QStringLiteral("1,234,567"));
    services::AppState& state = services::AppState::instance();
    // The new amount travels with the notice. After the full counting time the text must be
    // exactly that amount, with no rounding left from the steps between.
    state.raiseBalanceChanged(QStringLiteral("chip"), 1'000'001);
    m_world->step(WindowBalance::kCountSeconds);
    EXPECT_EQ(text("Balance"), QStringLiteral("1,000,001")) << "a fall shows too";
    EXPECT_EQ(control()->balance(), 1'000'001);
    state.raiseBalanceChanged(QStringLiteral("chip"), 2'718'281);
    // Partway through the count, the text must not be at its end yet.
    m_world->step(0.1);
    EXPECT_NE(text("Balance"), QStringLiteral("2,718,281")) << "counted, not jumped";
    m_world->step(WindowBalance::kCountSeconds);
    EXPECT_EQ(text("Balance"), QStringLiteral("2,718,281"));
    // The text's scale has to be back at 1 once the count is over.
    EXPECT_DOUBLE_EQ(node("Balance")->scale().x(), 1.0);

    // Closed, the window hears no more of it.
    close();
    // The notice still goes out, but balance() keeps the last amount heard while the window was
    // open.
    state.raiseBalanceChanged(QStringLiteral("chip"), 5);
    m_world->step(0.2);
    EXPECT_EQ(control()->balance(), 2'718'281);
}

TEST_F(TaiXiuBetting, TheGameOverCountsUpToAPayoutTheSessionKept)
{
    services::AppState::instance().chipBalance = 10'000;
    open();
    // The session's balance rose without a change being told (stored before anyone listened).
    services::AppState::instance().chipBalance = 12'345;
    // No change was announced, so the window has to read the session's balance itself at the
    // game's end. balance() takes the new amount first and the text counts up to it, hence the
    // extra step before the text is checked.
    pushUntil("TAIXIU.GAMEOVER", [](auto& p) { p.WriteByte(0); p.WriteByte(0); },
              [&] { return control()->balance() == 12'345; });
    m_world->step(WindowBalance::kCountSeconds);
    EXPECT_EQ(text("Balance"), QStringLiteral("12,345"));
}

TEST_F(TaiXiuBetting, TheChatShowsTheLineUnderThePlayersName)
{
    // A name with markup characters in it, for the escaping checked at the end.
    services::AppState::instance().myName = QStringLiteral("an<b>");
    open();
    TaiXiuChat& chat = control()->chat();
    chat.SendChat();
    EXPECT_EQ(chat.lineCount(), 0) << "an empty input adds nothing";
    node("ChatInput")->getComponent<engine::InputField>()->setText(QStringLiteral("xin chào"));
    press("BtnSend");
    ASSERT_EQ(chat.lineCount(), 1);
    // Sending empties the input, ready for the next line.
    EXPECT_EQ(node("ChatInput")->getComponent<engine::InputField>()->text(), QString());
    press("BtnQuick");
    EXPECT_TRUE(shown("QuickChat"));
    // A ready phrase is sent by its one press, which also closes the panel.
    press("QuickChat/Phrase0");
    EXPECT_FALSE(shown("QuickChat"));
    EXPECT_EQ(chat.lineCount(), 2);
    // A long list is scrolled to its newest line a moment after it is sent.
    engine::ScrollView* list = node("ChatList")->getComponent<engine::ScrollView>();
    for (int i = 0; i < 8; ++i) {
        node("ChatInput")->getComponent<engine::InputField>()->setText(QStringLiteral("dòng %1").arg(i));
        press("BtnSend");
    }
    // Moved away from the end on purpose: being at the bottom afterwards can then come only from
    // the delayed scroll. A normalized position of 0 is the bottom.
    list->scrollToTop();
    m_world->step(TaiXiuChat::kScrollDelay + 0.1);
    EXPECT_NEAR(list->verticalNormalizedPosition(), 0.0, 1e-6);
    // The name's "<" is escaped so that it cannot open a tag inside the coloured line; ">" alone
    // does no harm and stays.
    EXPECT_EQ(TaiXiuChat::lineMarkup(QStringLiteral("an<b>"), QStringLiteral("x")),
              QStringLiteral("<color=green>an&lt;b>: </color>x"));
}

} // namespace
} // namespace minigames::taixiu::test
