#pragma once

// The world the extras tests run in: an engine with the scenes "Main" (which creates the
// shell, as the application's does) and "Lobby", the mini-game windows and the settings panel
// registered with the shell, a temporary preference file, seeded randomness and a test store;
// optionally a scripted game server with the connection open to it over the real socket.
#include "engine/engine.h"
#include "entry/shell.h"
#include "platform/doubles/test_store.h"
#include "tests/support/shell_test_world.h"

#include <QString>
#include <functional>
#include <memory>

namespace entry::test {

class ExtrasWorld : public testsupport::ShellTestWorld {
public:
    enum class Store { Test, Desktop };

    explicit ExtrasWorld(Store store = Store::Test);
    ~ExtrasWorld() override;

    LoadingControl& shell() { return ShellTestWorld::shell(); }
    // Null with the desktop store.
    platform::TestStore* store() { return m_store; }

    // The text of the error dialog when it is open, else the empty text.
    QString shownError();

private:
    platform::TestStore* m_store = nullptr;
};

// The command code of a command name.
quint16 codeOf(const char* command);

} // namespace entry::test
