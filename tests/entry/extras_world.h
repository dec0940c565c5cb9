#pragma once

// The world the extras tests run in: an engine with the scenes "Main" (which creates the
// shell, as the application's does) and "Lobby", the mini-game windows and the settings panel
// registered with the shell, a temporary preference file, seeded randomness and a test store;
// optionally a scripted game server with the connection open to it over the real socket.
#include "engine/engine.h"
#include "entry/loading_control.h"
#include "platform/test_store.h"
#include "tools/scripted_server/scripted_server.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace entry::test {

class ExtrasWorld {
public:
    enum class Store { Test, Desktop };

    explicit ExtrasWorld(Store store = Store::Test);
    ~ExtrasWorld();
    ExtrasWorld(const ExtrasWorld&) = delete;
    ExtrasWorld& operator=(const ExtrasWorld&) = delete;

    engine::Engine& engine() { return m_engine; }
    LoadingControl& shell();
    // Null with the desktop store.
    platform::TestStore* store() { return m_store; }

    // Steps frames of `frame` seconds for `seconds`, processing Qt events between them.
    void step(double seconds, double frame = 1.0 / 60);
    bool stepUntil(const std::function<bool()>& done, int timeoutMs = 5000);

    // Starts a scripted server and opens the current connection to it; false when it fails.
    bool connect();
    testsupport::ScriptedServer& server() { return *m_server; }

    // The text of the error dialog when it is open, else the empty text.
    QString shownError();

private:
    QTemporaryDir m_prefsDir;
    engine::Engine m_engine;
    platform::TestStore* m_store = nullptr;
    std::unique_ptr<testsupport::ScriptedServer> m_server;
};

// The command code of a command name.
quint16 codeOf(const char* command);

} // namespace entry::test
