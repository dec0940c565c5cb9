#include "tests/entry/extras_world.h"

#include "tests/support/engine_steps.h"
#include "core/net/command_table.h"
#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "engine/preferences.h"
#include "engine/widgets/text.h"
#include "minigames/windows/mini_game_windows.h"
#include "payment/settings/payment_windows.h"
#include "platform/recording_address_opener.h"
#include "platform/recording_push_service.h"
#include "platform/seeded_random.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <stdexcept>

namespace entry::test {

quint16 codeOf(const char* command)
{
    return quint16(net::CommandTable::GetInstance().CodeOf(QString::fromLatin1(command)));
}

ExtrasWorld::ExtrasWorld(Store store)
{
    engine::Preferences::useFile(m_prefsDir.filePath(QStringLiteral("prefs.ini")));
    platform::Services& s = platform::services();
    s.setAddressOpener(std::make_unique<platform::RecordingAddressOpener>());
    s.setPush(std::make_unique<platform::RecordingPushService>());
    s.setRandom(std::make_unique<platform::SeededRandom>(7));
    if (store == Store::Test) {
        auto test = std::make_unique<platform::TestStore>();
        m_store = test.get();
        s.setStore(std::move(test));
    }
    services::AppState::instance().resetAppState();
    minigames::registerShellWindows();
    payment::registerShellWindows();
    m_engine.scenes().registerScene(QStringLiteral("Main"), [](engine::Node& root) {
        root.createChild(QStringLiteral("Main"));
        LoadingControl::create(root);
    });
    m_engine.scenes().registerScene(QStringLiteral("Lobby"),
                                    [](engine::Node& root) { root.createChild(QStringLiteral("Lobby")); });
    m_engine.scenes().load(QStringLiteral("Main"));
    m_engine.step(1.0 / 60); // builds "Main"
    m_engine.step(1.0 / 60); // the shell's start, which loads "Lobby"
    m_engine.step(1.0 / 60);
}

ExtrasWorld::~ExtrasWorld()
{
    net::ServerConnection::Reset();
    net::ServerConnection::setGameServerHost(QString());
    if (m_server)
        m_server->stop();
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        m_engine.step(1.0 / 60);
    }
    services::AppState::instance().resetAppState();
    platform::services().restoreDefaults();
    engine::Preferences::useFile(QString());
}

LoadingControl& ExtrasWorld::shell()
{
    LoadingControl* shell = LoadingControl::instance();
    if (!shell)
        throw std::logic_error("no shell");
    return *shell;
}

void ExtrasWorld::step(double seconds, double frame)
{
    testsupport::stepFor(m_engine, seconds, frame);
}

bool ExtrasWorld::stepUntil(const std::function<bool()>& done, int timeoutMs)
{
    return testsupport::stepUntil(m_engine, done, timeoutMs);
}

bool ExtrasWorld::connect()
{
    m_server = std::make_unique<testsupport::ScriptedServer>();
    if (!m_server->start())
        return false;
    net::ServerConnection::setGameServerHost(m_server->url().toString());
    net::ServerConnection* connection = net::ServerConnection::CreateConnection();
    auto opened = std::make_shared<bool>(false);
    engine::Node* screen = m_engine.root().createChild(QStringLiteral("Screen"));
    connection->GetSocket().Connect(screen, [opened] { *opened = true; });
    return stepUntil([&] { return *opened; }) && m_server->pumpForConnections(1, 5000);
}

QString ExtrasWorld::shownError()
{
    const ShellLayout& l = shell().layout();
    return l.errorPanel->activeSelf() ? l.errorText->text() : QString();
}

} // namespace entry::test
