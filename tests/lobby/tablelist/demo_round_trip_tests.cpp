// The client against the whole demo on this machine, its game rules and its web side: from a
// cold start through "Chơi ngay", a Tiến lên table and back to the lobby, the client asks Qt's
// network for no address off this machine, and what the lobby fetches over HTTP (the country,
// the version file) comes from the demo.
#include "core/net/http_fetch.h"
#include "core/net/operator_settings.h"
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/node_paths.h"
#include "engine/widgets/button.h"
#include "games/table/placeholder_table_scene.h"
#include "lobby/lobby_control.h"
#include "lobby/lobby_scene.h"
#include "lobby/tablelist/table_list.h"
#include "lobby/tablelist/table_list_layout.h"
#include "lobby/tablelist/table_list_scene.h"
#include "tests/qt_print.h"
#include "tests/support/shell_test_world.h"
#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_web.h"
#include "tools/demo_server/demo_world.h"

#include <gtest/gtest.h>

#include <QNetworkProxyFactory>

#include <memory>
#include <mutex>

namespace lobby::tablelist::test {
namespace {

// Qt asks the application's proxy factory about every socket and request of the process, from
// any thread, except those to this machine, which go straight. The factory records each host
// and sends it to a proxy on loopback where nothing listens, so no outside host is looked up.
struct AskedHosts {
    std::mutex mutex;
    QStringList hosts;
};

class RecordingProxies : public QNetworkProxyFactory {
public:
    explicit RecordingProxies(std::shared_ptr<AskedHosts> asked) : m_asked(std::move(asked)) {}
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString host = query.url().isValid() && !query.url().host().isEmpty() ? query.url().host()
                                                                                   : query.peerHostName();
        std::lock_guard lock(m_asked->mutex);
        m_asked->hosts.append(host);
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9)};
    }

private:
    std::shared_ptr<AskedHosts> m_asked;
};

bool press(testsupport::ShellTestWorld& world, const QString& path)
{
    engine::Node* node = engine::findScriptPath(world.engine().root(), path);
    engine::Button* button = node ? node->getComponent<engine::Button>() : nullptr;
    if (!button || !node->activeInHierarchy())
        return false;
    button->invoke();
    return true;
}

TEST(DemoRoundTrip, EveryAddressTheClientAsksForIsOnThisMachine)
{
    auto asked = std::make_shared<AskedHosts>();
    QNetworkProxyFactory::setApplicationProxyFactory(new RecordingProxies(asked));
    const std::shared_ptr<void> restore(nullptr, [](void*) { QNetworkProxyFactory::setApplicationProxyFactory(nullptr); });
    const auto hostsAsked = [asked] {
        std::lock_guard lock(asked->mutex);
        return asked->hosts;
    };

    testsupport::ShellTestWorld world;
    {
        // The recorder hears a fetch off this machine.
        net::HttpFetch outside(QUrl(QStringLiteral("http://country.invalid/country")), 64);
        ASSERT_TRUE(world.stepUntil([&] { return outside.finished(); }));
        ASSERT_EQ(hostsAsked(), QStringList{QStringLiteral("country.invalid")});
        std::lock_guard lock(asked->mutex);
        asked->hosts.clear();
    }
    demo::DemoWeb web;
    ASSERT_TRUE(web.start(0)) << web.errorString().toStdString();
    auto demoWorld = std::make_shared<demo::DemoWorld>(demo::TableSettings{1, demo::Pace::Normal, 0, 3});
    demoWorld->setWebRoot(web.root());
    demo::addAllRules(world.server(), demoWorld);
    ASSERT_TRUE(world.server().start());
    // As scripts/run-client.sh starts the client.
    net::ServerConnection::setGameServerHost(world.server().url().toString());
    ASSERT_TRUE(net::OperatorSettings::useGameDataAddressForRun(web.root().toString() + "/gamedata/"));
    const std::shared_ptr<void> forget(nullptr, [](void*) { net::OperatorSettings::useGameDataAddressForRun({}); });
    engine::SceneManager& scenes = world.engine().scenes();
    scenes.registerScene(QStringLiteral("Lobby"), [](engine::Node& root) { buildLobbyScene(root); });
    scenes.registerScene(QStringLiteral("TableList"), [](engine::Node& root) { buildTableListScene(root); });
    games::registerTableScenes(scenes);

    world.startShell();
    const auto fetched = [&web](const char* path) { return web.requestedPaths().count(path); };
    ASSERT_TRUE(world.stepUntil([&] { return LobbyControl::instance() && fetched("/gamedata/version.txt") == 1; }));
    LobbyControl::instance()->PlayNow();
    // The table list needs the player's name, which the profile after the login gives.
    ASSERT_TRUE(world.stepUntil([] { return !services::AppState::instance().myName.isEmpty(); }, 10000));
    EXPECT_EQ(LobbyControl::instance()->countryCode, QStringLiteral("VN"));
    EXPECT_GE(fetched("/country"), 1);

    ASSERT_TRUE(press(world, QStringLiteral("Lobby/LobbyScreen/Layer1/GameList/Game_tlmn")));
    TableList* list = nullptr;
    ASSERT_TRUE(world.stepUntil([&] {
        list = TableList::instance();
        return list && !list->betAmounts().empty();
    }));
    // The bet buttons take presses once the list's transition is over.
    ASSERT_TRUE(world.stepUntil([&] { return !list->layout().transPanel || !list->layout().transPanel->activeSelf(); }));
    list->layout().betAmtButtonList.at(0)->invoke();
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == QStringLiteral("TLMN"); }, 10000));
    ASSERT_TRUE(world.stepUntil([&] { return press(world, QStringLiteral("TLMN/LeaveButton")); }));
    ASSERT_TRUE(world.stepUntil([&] { return world.shownScene() == QStringLiteral("TableList") && TableList::instance(); },
                                10000));
    ASSERT_TRUE(world.stepUntil([&] { return press(world, QStringLiteral("TableList/TopBar/Back")); }));
    // The lobby comes back and reads the version file again.
    ASSERT_TRUE(world.stepUntil([&] { return LobbyControl::instance() && fetched("/gamedata/version.txt") == 2; }, 10000));

    EXPECT_EQ(hostsAsked(), QStringList()) << "hosts off this machine";
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join('\n').toStdString();
}

} // namespace
} // namespace lobby::tablelist::test
