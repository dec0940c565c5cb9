// The Tài xỉu window against the demo server at instant pace: it follows whole rounds, is
// closed mid-round with no round handler left, and reopened shows the round as it stands.
#include "core/net/game_socket.h"
#include "core/net/handler_tables.h"
#include "core/net/server_connection.h"
#include "core/protocol/command_key.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/game_catalog.h"
#include "entry/openers/window_openers.h"
#include "entry/shell.h"
#include "entry/shell_layout.h"
#include "lobby/lasting_handlers.h"
#include "minigames/taixiu/amount_keys.h"
#include "core/services/money_format.h"
#include "minigames/taixiu/taixiu_feed.h"
#include "minigames/taixiu/taixiu_messages.h"
#include "minigames/taixiu/taixiu_window.h"
#include "minigames/windows/mini_game_windows.h"
#include "tests/support/shell_test_world.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace demo {
namespace {

using minigames::taixiu::TXControl;

// Both tests start a shell world, join it to a demo world, open the window through its opener and
// step time until a condition holds. The first counts the messages of the feed over several
// rounds, then closes and reopens the window. The second bets through the window's keypad and
// compares the note, the window's balance and the app's balance with the server's ledger after
// each change. Both save the shared game catalogue before the world starts and put it back once
// the world is gone.
QString shown(engine::Node* window, const char* name)
{
    engine::Node* n = window->findChild(QString::fromLatin1(name));
    engine::Text* t = n ? n->getComponent<engine::Text>() : nullptr;
    return t ? t->shownText() : QString();
}

// A command is looked up by the key of a packet that has only its header. The current connection
// is used without a check, so this may be called only while a connected world is alive.
int lastingRoundHandlers()
{
    const net::HandlerTables& tables = net::ServerConnection::Current()->GetSocket().Tables();
    int n = 0;
    for (const char* command : minigames::taixiu::kRoundCommands)
        n += tables.HasLasting(protocol::CommandKey(protocol::OutPacket::HeaderOnly(QString::fromLatin1(command)))) ? 1
                                                                                                                   : 0;
    return n;
}

TEST(TaiXiuDemo, TheWindowFollowsRoundsAndComesBackMidRound)
{
    // The catalogue is one instance for the whole process. The inner block destroys the world
    // before the rows are put back, so nothing in it can still be using them.
    const std::vector<entry::GameRow> saved = entry::GameCatalog::instance().rows();
    {
        minigames::registerShellWindows();
        testsupport::ShellTestWorld world;
        world.startShell(3);
        auto demoWorld = std::make_shared<DemoWorld>(TableSettings{7, Pace::Instant});
        addAllRules(world.server(), demoWorld);
        ASSERT_TRUE(world.connect());
        // No login is played in this test, so the flag is set by hand.
        services::AppState::instance().isLoggedIn = true;

        engine::Node* window = world.shell().loadingGojList[27];
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(entry::WindowOpeners::instance()->open(QStringLiteral("taixiu")));
        ASSERT_TRUE(world.stepUntil([&] { return window->activeInHierarchy(); }));
        // What the feed hands on, heard beside the window: each phase of three whole rounds.
        using namespace minigames::taixiu;
        TaiXiuFeed* feed = TaiXiuFeed::instance();
        ASSERT_NE(feed, nullptr);
        // Counts are kept by the message's index in its variant, so reordering the alternatives of
        // RoundMessage would change what the numbers below refer to.
        std::map<std::size_t, int> heard;
        qint64 biggestPot = 0;
        const TaiXiuFeed::Token token = feed->subscribe(nullptr, [&](const RoundMessage& m) {
            ++heard[m.index()];
            if (const auto* pot = std::get_if<PotUpdate>(&m))
                biggestPot = std::max(biggestPot, pot->pots[kTai] + pot->pots[kXiu]);
        });
        // Three rounds ended, and the window shows the bets of a later one.
        const auto sessionShown = [&] { return shown(window, "Session").mid(1).remove(u',').toInt(); };
        // The label loses its first character and its commas before it is read as a number, so a
        // mark followed by 1,234 gives 1234. Once three rounds have ended the window has to be at
        // session 4 or later, which shows that it moves on and doesn't stay at an earlier round.
        ASSERT_TRUE(world.stepUntil([&] { return heard[7] >= 3 && sessionShown() >= 4; }, 10000))
            << heard[7] << " rounds ended, the window shows session " << sessionShown();
        // At least three is asked for, not exactly three, because the rounds keep running until
        // the condition above is noticed.
        for (std::size_t kind : {1u, 2u, 3u, 6u})
            EXPECT_GE(heard[kind], 3) << "message kind " << kind;
        EXPECT_GT(biggestPot, 0) << "the bots' bets grew the pots";
        // The callback writes to locals of this block, so it has to be gone before they are.
        feed->unsubscribe(token);

        TXControl* control = window->getComponent<TXControl>();
        control->Close();
        // The extra tenth of a second carries the step past the end of the closing time, and the
        // handlers are counted only after that.
        world.step(TXControl::kCloseSeconds + 0.1);
        EXPECT_EQ(lastingRoundHandlers(), 0);
        ASSERT_TRUE(world.waitFor("TAIXIU.EXIT"));
        world.step(0.2); // the rounds go on without the window

        ASSERT_TRUE(entry::WindowOpeners::instance()->open(QStringLiteral("taixiu")));
        ASSERT_TRUE(world.stepUntil([&] { return window->activeInHierarchy(); }));
        // An active window may still be blank, so the test waits for both the session text and the
        // phase before judging either.
        ASSERT_TRUE(world.stepUntil([&] { return !shown(window, "Session").isEmpty() && !control->phase().isEmpty(); }));
        // The rounds went on while the window was closed, so any of the four phases can be the
        // right one.
        EXPECT_TRUE(QStringList({"prepare", "bet", "sellGate", "showResult"}).contains(control->phase()))
            << control->phase().toStdString();
        // Each round command has its handler again, just as none had one after closing.
        EXPECT_EQ(lastingRoundHandlers(), int(std::size(minigames::taixiu::kRoundCommands)));
    }
    entry::GameCatalog::instance().clear();
    for (const entry::GameRow& row : saved)
        entry::GameCatalog::instance().add(entry::GameRow(row));
}

} // namespace
} // namespace demo

namespace demo {
namespace {

// A player at the demo: a bet on Tài each round, its part given back at the balancing, until a
// round is won; the notes and the window's balance as the ledger has them.
TEST(TaiXiuDemo, APlayerBetsIsRefundedInPartAndIsPaid)
{
    const std::vector<entry::GameRow> saved = entry::GameCatalog::instance().rows();
    {
        using namespace minigames::taixiu;
        minigames::registerShellWindows();
        testsupport::ShellTestWorld world;
        world.startShell(3);
        // Rounds run on a clock here, unlike the instant pace of the test above, because the bet
        // has to be entered while the bet phase is still open.
        auto demoWorld = std::make_shared<DemoWorld>(TableSettings{.seed = 2, .pace = Pace::Fast, .roundSecondMs = 60});
        addAllRules(world.server(), demoWorld);
        ASSERT_TRUE(world.connect());
        lobby::LastingHandlers::registerLobbyHandlers();
        services::AppState& state = services::AppState::instance();
        state.isLoggedIn = true;
        // Opening an account that exists leaves its balance alone and returns it, so this can be
        // called again and again to read the current figure.
        const auto ledger = [&] { return demoWorld->ledger().open(kDemoPlayerName, kDemoOpeningChips); };
        // With no login played, the app's balance has to be given its starting figure here.
        state.chipBalance = ledger();

        engine::Node* window = world.shell().loadingGojList[27];
        ASSERT_TRUE(entry::WindowOpeners::instance()->open(QStringLiteral("taixiu")));
        ASSERT_TRUE(world.stepUntil([&] { return window->activeInHierarchy(); }));
        TXControl* control = window->getComponent<TXControl>();
        TaiXiuFeed* feed = TaiXiuFeed::instance();
        // The result and the division are separate messages, so each is kept until both are in.
        std::optional<ShowResult> result;
        std::optional<qint32> divided;
        const TaiXiuFeed::Token token = feed->subscribe(nullptr, [&](const RoundMessage& m) {
            if (const auto* r = std::get_if<ShowResult>(&m))
                result = *r;
            if (const auto* d = std::get_if<DivideChip>(&m))
                divided = d->amount;
        });
        const auto note = [&] { return shown(window->find(u"Note"), "NoteText"); };
        // The window and the app state each keep a balance, and neither may lag behind the ledger.
        const auto balanceIsTheLedgers = [&] { return control->balance() == ledger() && state.chipBalance == ledger(); };

        constexpr qint64 kStake = 500'000;
        bool won = false;
        // A lost round is no failure: its figures are checked like a won one's, and the loop goes
        // on until the first win or the eighth round.
        for (int round = 0; round < 8 && !won; ++round) {
            SCOPED_TRACE(round);
            // At least eight seconds must be left, so the phase can't close between opening the
            // keypad and the bet being taken.
            ASSERT_TRUE(world.stepUntil([&] { return control->phase() == u"bet" && control->secondsLeft() >= 8; }, 10000));
            // Without the reset, the wait further down would be met at once by the messages of the
            // round before.
            result.reset();
            divided.reset();
            const qint64 before = ledger();
            // The keypad takes its actions and its amounts through the same call: choose the gate,
            // switch to the fixed amounts, press the amount itself, confirm.
            control->OpenVirtualKeyBoard(keys::kOpenTai);
            control->OpenVirtualKeyBoard(keys::kFixedPad);
            control->OpenVirtualKeyBoard(int(kStake));
            control->OpenVirtualKeyBoard(keys::kConfirm);
            // On failure the message gives the error on screen, how many bets reached the server
            // and the balance, which tells a bet never sent from one refused.
            ASSERT_TRUE(world.stepUntil([&] { return control->ownBet(kTai) == kStake; }))
                << world.shell().layout().errorText->shownText().toStdString() << " / "
                << world.receivedCommands({QStringLiteral("TAIXIU.BET")}).size() << " / " << control->balance();
            ASSERT_TRUE(world.stepUntil(balanceIsTheLedgers));
            EXPECT_EQ(ledger(), before - kStake);

            // The bots' gate is far smaller: part of the stake comes back.
            ASSERT_TRUE(world.stepUntil([&] { return note().startsWith(u"Trả lại"); }, 5000));
            // Read only after the note has appeared, since until the refund the own bet is still
            // the full stake. If 200,000 stays, the note says 300,000 and the ledger stands
            // 200,000 below where the round began.
            const qint64 remaining = control->ownBet(kTai);
            EXPECT_GT(remaining, 0);
            EXPECT_LT(remaining, kStake);
            EXPECT_EQ(note(), QStringLiteral("Trả lại ") + Utils::FormatMoney(kStake - remaining, false)
                                  + QStringLiteral(" GOLD\ncửa TÀI"));
            EXPECT_EQ(shown(window, "OwnTai"), Utils::FormatMoney(remaining, false));
            ASSERT_TRUE(world.stepUntil(balanceIsTheLedgers));
            EXPECT_EQ(ledger(), before - remaining);

            ASSERT_TRUE(world.stepUntil([&] { return divided.has_value() && result.has_value(); }, 5000));
            won = result->gate == kTai;
            const QString payout = won ? QStringLiteral("+ ") + Utils::FormatMoney(remaining, false)
                                       : QStringLiteral("- ") + Utils::FormatMoney(remaining, false);
            ASSERT_TRUE(world.stepUntil([&] { return note() == payout; }));
            ASSERT_TRUE(world.stepUntil(balanceIsTheLedgers));
            // With 200,000 left in play, a win credits 400,000 to a ledger already 200,000 down,
            // which ends 200,000 up. A loss credits nothing and stays 200,000 down.
            EXPECT_EQ(ledger(), won ? before + remaining : before - remaining);
            // The count ends on the ledger's figure.
            world.step(minigames::WindowBalance::kCountSeconds);
            // The shown balance counts towards its new value, so its text is compared only after
            // the full counting time has been stepped.
            EXPECT_EQ(shown(window, "Balance"), Utils::FormatMoney(ledger(), false));
        }
        EXPECT_TRUE(won) << "no round on Tài was won";
        feed->unsubscribe(token);
    }
    // The same restoring as in the first test, again after the world's block has closed.
    entry::GameCatalog::instance().clear();
    for (const entry::GameRow& row : saved)
        entry::GameCatalog::instance().add(entry::GameRow(row));
}

} // namespace
} // namespace demo
