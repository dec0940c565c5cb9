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

QString shown(engine::Node* window, const char* name)
{
    engine::Node* n = window->findChild(QString::fromLatin1(name));
    engine::Text* t = n ? n->getComponent<engine::Text>() : nullptr;
    return t ? t->shownText() : QString();
}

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
    const std::vector<entry::GameRow> saved = entry::GameCatalog::instance().rows();
    {
        minigames::registerShellWindows();
        testsupport::ShellTestWorld world;
        world.startShell(3);
        auto demoWorld = std::make_shared<DemoWorld>(TableSettings{7, Pace::Instant});
        addAllRules(world.server(), demoWorld);
        ASSERT_TRUE(world.connect());
        services::AppState::instance().isLoggedIn = true;

        engine::Node* window = world.shell().loadingGojList[27];
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(entry::WindowOpeners::instance()->open(QStringLiteral("taixiu")));
        ASSERT_TRUE(world.stepUntil([&] { return window->activeInHierarchy(); }));
        // What the feed hands on, heard beside the window: each phase of three whole rounds.
        using namespace minigames::taixiu;
        TaiXiuFeed* feed = TaiXiuFeed::instance();
        ASSERT_NE(feed, nullptr);
        std::map<std::size_t, int> heard;
        qint64 biggestPot = 0;
        const TaiXiuFeed::Token token = feed->subscribe(nullptr, [&](const RoundMessage& m) {
            ++heard[m.index()];
            if (const auto* pot = std::get_if<PotUpdate>(&m))
                biggestPot = std::max(biggestPot, pot->pots[kTai] + pot->pots[kXiu]);
        });
        // Three rounds ended, and the window shows the bets of a later one.
        const auto sessionShown = [&] { return shown(window, "Session").mid(1).remove(u',').toInt(); };
        ASSERT_TRUE(world.stepUntil([&] { return heard[7] >= 3 && sessionShown() >= 4; }, 10000))
            << heard[7] << " rounds ended, the window shows session " << sessionShown();
        for (std::size_t kind : {1u, 2u, 3u, 6u})
            EXPECT_GE(heard[kind], 3) << "message kind " << kind;
        EXPECT_GT(biggestPot, 0) << "the bots' bets grew the pots";
        feed->unsubscribe(token);

        TXControl* control = window->getComponent<TXControl>();
        control->Close();
        world.step(TXControl::kCloseSeconds + 0.1);
        EXPECT_EQ(lastingRoundHandlers(), 0);
        ASSERT_TRUE(world.waitFor("TAIXIU.EXIT"));
        world.step(0.2); // the rounds go on without the window

        ASSERT_TRUE(entry::WindowOpeners::instance()->open(QStringLiteral("taixiu")));
        ASSERT_TRUE(world.stepUntil([&] { return window->activeInHierarchy(); }));
        ASSERT_TRUE(world.stepUntil([&] { return !shown(window, "Session").isEmpty() && !control->phase().isEmpty(); }));
        EXPECT_TRUE(QStringList({"prepare", "bet", "sellGate", "showResult"}).contains(control->phase()))
            << control->phase().toStdString();
        EXPECT_EQ(lastingRoundHandlers(), int(std::size(minigames::taixiu::kRoundCommands)));
    }
    entry::GameCatalog::instance().clear();
    for (const entry::GameRow& row : saved)
        entry::GameCatalog::instance().add(entry::GameRow(row));
}

} // namespace
} // namespace demo
