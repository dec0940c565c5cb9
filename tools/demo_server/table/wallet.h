#pragma once

// The chips of each connected player as the demo's rounds move them, kept in the world's
// ledger under the player's account: every change is pushed to that player's connection as
// "BALANCE_CHANGED" (seat -1, the player's own), so the client shows it at once. Server thread.

#include <QtGlobal>

#include <memory>

namespace testsupport {
class ScriptedServer;
}

namespace demo {

class DemoWorld;

class Wallet {
public:
    Wallet(testsupport::ScriptedServer& server, std::shared_ptr<DemoWorld> world);

    qint64 balance(quint64 clientId) const;
    // Takes `amount` (above 0) when the player has it all; false, and nothing moved, otherwise.
    bool take(quint64 clientId, qint64 amount);
    // Pays `amount` (above 0) in.
    void give(quint64 clientId, qint64 amount);

private:
    void tell(quint64 clientId, qint64 balance) const;

    testsupport::ScriptedServer& m_server;
    std::shared_ptr<DemoWorld> m_world;
};

} // namespace demo
