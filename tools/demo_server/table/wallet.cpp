/*
 * Moves chips in the ledger entry named after the connection's account, then pushes the total that
 * the ledger's add() returned to that client.
 */
#include "tools/demo_server/table/wallet.h"

#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/scripted_server/scripted_server.h"

namespace demo {

Wallet::Wallet(testsupport::ScriptedServer& server, std::shared_ptr<DemoWorld> world)
    : m_server(server), m_world(std::move(world))
{
}

qint64 Wallet::balance(quint64 clientId) const
{
    const Account& account = m_world->visitor(clientId).account;
    return m_world->ledger().open(account.name, kDemoOpeningChips);
}

bool Wallet::take(quint64 clientId, qint64 amount)
{
    // The sign is checked first, since a negative amount would pass the comparison and turn the
    // withdrawal into a payment; balance() also opens a new account's chips before add() runs.
    if (amount <= 0 || amount > balance(clientId))
        return false;
    tell(clientId, m_world->ledger().add(m_world->visitor(clientId).account.name, -amount));
    return true;
}

void Wallet::give(quint64 clientId, qint64 amount)
{
    if (amount <= 0)
        return;
    balance(clientId); // opens the account's chips when they are new
    tell(clientId, m_world->ledger().add(m_world->visitor(clientId).account.name, amount));
}

void Wallet::tell(quint64 clientId, qint64 balance) const
{
    const Account& account = m_world->visitor(clientId).account;
    m_server.sendTo(clientId, frames::balanceChangedFrame({-1, balance, account.manBalance}));
}

} // namespace demo
