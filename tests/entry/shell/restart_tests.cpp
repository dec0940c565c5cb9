// The disconnect panel's button: the restart through the scene "Main", over the real socket.
#include "core/protocol/command_key.h"
#include "core/net/game_socket.h"
#include "core/net/handler_tables.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "core/net/shell_port.h"
#include "core/services/app_state.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "tests/support/shell_world.h"
#include "tests/support/test_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace entry::test {

using testsupport::ShellWorld;
using testsupport::Shown;
using testsupport::shownDialogs;
namespace {

// A bundle that notes what became of it.
class NotedBundle : public LoadedBundle {
public:
    // The list is held by reference and written to from the destructor as well, so it has to
    // outlive the bundle.
    NotedBundle(int slot, QStringList& notes) : m_slot(slot), m_notes(notes) {}
    ~NotedBundle() override { m_notes.append(QStringLiteral("dropped %1").arg(m_slot)); }
    void unload(bool withLoadedObjects) override
    {
        // The flag is printed as a number: slot 0 unloaded together with its objects gives "unload
        // 0 1".
        m_notes.append(QStringLiteral("unload %1 %2").arg(m_slot).arg(withLoadedObjects));
    }

private:
    int m_slot;
    QStringList& m_notes;
};

// Adds one per frame and never returns, so the count stops only when something stops the routine.
// The counter is a reference kept across frames and must outlive it.
engine::Routine countFrames(int& ticks)
{
    for (;;) {
        ++ticks;
        co_await engine::NextFrame{};
    }
}

// One way of reaching the panel. The name is used as the test's name, so it may hold only letters,
// digits and underscores and must be unique.
struct Case {
    const char* name;
    bool tls;
    bool serverDrops; // the server cuts the client; else the panel is opened while connected
};

class ShellRestartTest : public ::testing::TestWithParam<Case> {};

TEST_P(ShellRestartTest, ClearsTheConnectionAndItsHandlersAndStartsAgain)
{
    const Case& c = GetParam();
    ShellWorld world(testsupport::testServerOptions(c.tls));
    // The server takes the request but sends no answer, so its one-shot handler is still waiting
    // when the restart comes.
    world.server().on(ShellWorld::codeOf("PLAYER_PROFILE"), [](const testsupport::ReceivedFrame&, testsupport::Session&) {});
    ASSERT_TRUE(world.connect());
    LoadingControl* old = &world.shell();
    net::ServerConnection* connection = net::ServerConnection::Current();
    const QString chatKey = QStringLiteral("CHAT.MSG");
    // Fills the lasting table, as the request below fills the one-shot table. Both keys are looked
    // up again after the restart.
    connection->AddPersistentHandler(protocol::OutPacket::HeaderOnly(chatKey), [](protocol::InPacket&) {}, chatKey);
    connection->request(protocol::OutPacket::HeaderOnly(QStringLiteral("PLAYER_PROFILE")), [](protocol::InPacket&) {});
    // Waits until the frame has reached the server, which shows that the request really went out
    // over the socket.
    ASSERT_TRUE(world.server().pumpForFrame(ShellWorld::codeOf("PLAYER_PROFILE"), 5000));

    services::AppState& state = services::AppState::instance();
    // Values other than the defaults, so that the reset can be seen.
    state.myUserId = 77;
    state.isLoggedIn = true;
    QStringList notes;
    // Three slots are filled because the restart treats them differently: 0 and 1 are unloaded, 2
    // is only destroyed along with the shell.
    for (int slot : {0, 1, 2})
        old->asbs[size_t(slot)] = std::make_unique<NotedBundle>(slot, notes);
    // A child of the root and not of the shell, so its tween cannot end merely because the shell's
    // nodes go away.
    engine::Node* lobbyThing = world.engine().root().createChild(QStringLiteral("Moving"));
    bool tweenCompleted = false;
    // Long enough that no wait for the drop, however slow, lets it finish.
    engine::tween::move(lobbyThing, QPointF(500, 0), 3600).onComplete([&] { tweenCompleted = true; });
    int ticks = 0;
    // The old shell is the routine's owner, so the count must stand still once that shell is gone.
    world.engine().routines().start(old, countFrames(ticks));

    if (c.serverDrops) {
        world.server().dropClients();
        // The drop arrives over a real socket after an unknown number of frames, so the test steps
        // until the panel is up instead of waiting a fixed time.
        ASSERT_TRUE(world.stepUntil([&] { return old->layout().disconnectPanel->activeSelf(); }));
    } else {
        old->showDisconnectPanel(true);
    }
    world.step(0.3);
    ASSERT_EQ(shownDialogs(*old), (QList<Shown>{{QStringLiteral("disconnect"), QStringLiteral("Mất kết nối, vui lòng thử lại.")}}));

    // The player's click, through the input, lands on the panel's button above everything.
    ASSERT_TRUE(world.engine().input().clickNode(old->layout().disconnectButton->node()));
    // No frame has been stepped since the click, so all the checks up to the scene change describe
    // what the click itself did.
    EXPECT_EQ(LoadingControl::instance(), nullptr) << "the old shell counts as gone at once";
    EXPECT_EQ(net::shellPort(), nullptr);
    EXPECT_EQ(net::ServerConnection::Current(), nullptr);
    EXPECT_FALSE(net::ServerConnection::connected());
    EXPECT_EQ(state.myUserId, 0);
    EXPECT_FALSE(state.isLoggedIn);
    EXPECT_FALSE(engine::tween::isTweening(lobbyThing)) << "every tween is killed";
    EXPECT_FALSE(tweenCompleted) << "without completing";
    // Kept before the next frame; a single further tick would show that the routine outlived the
    // restart.
    const int ticksAtRestart = ticks;
    // The order matters: each bundle is unloaded and then destroyed before the next slot is
    // touched.
    EXPECT_EQ(notes, (QStringList{QStringLiteral("unload 0 1"), QStringLiteral("dropped 0"),
                                  QStringLiteral("unload 1 1"), QStringLiteral("dropped 1")}));
    // Waits until the server counts no connection. In the case where the panel was opened while
    // connected, only the restart can have closed the socket.
    EXPECT_TRUE(world.server().pumpForConnections(0, 5000)) << "the socket is closed";

    // Exactly one frame: it loads "Main" and makes the new shell, and the next one already goes on
    // to "Lobby". The old pointer must not be used from here on.
    world.step(1.0 / 60);
    EXPECT_EQ(world.engine().scenes().activeScene(), QStringLiteral("Main"));
    LoadingControl* fresh = LoadingControl::instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(net::shellPort(), fresh);
    EXPECT_EQ(world.shellCount(), 1);
    EXPECT_EQ(ticks, ticksAtRestart) << "the shell's routines stopped";
    // The click left four notes, an unload and a drop for slots 0 and 1; the fifth comes when the
    // old shell is destroyed with bundle 2 in it.
    EXPECT_EQ(notes.size(), 5) << "bundle 2 went with the old shell, never unloaded";
    world.step(1.0 / 60);
    EXPECT_EQ(world.engine().scenes().activeScene(), QStringLiteral("Lobby")) << "start-up ran again";
    EXPECT_EQ(world.push().calls().size(), 6);
    EXPECT_TRUE(shownDialogs(*fresh).isEmpty());

    // The next lobby's connection starts with empty handler tables.
    ASSERT_TRUE(world.connect());
    const net::HandlerTables& tables = net::ServerConnection::Current()->GetSocket().Tables();
    // Both keys are built from the same headers that filled the tables before, so a handler left
    // over from the old connection would be found here.
    EXPECT_FALSE(tables.HasLasting(protocol::CommandKey(protocol::OutPacket::HeaderOnly(chatKey))));
    EXPECT_FALSE(tables.HasOneShot(protocol::CommandKey(protocol::OutPacket::HeaderOnly(QStringLiteral("PLAYER_PROFILE")))));
    EXPECT_TRUE(net::ServerConnection::connected());
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ways, ShellRestartTest,
                         ::testing::Values(Case{"ServerDropsPlain", false, true}, Case{"ServerDropsTls", true, true},
                                           Case{"OpenWhileConnected", false, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace entry::test
