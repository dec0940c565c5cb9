/*
 * Asks the server about maintenance and then about a new version, and passes the answer to one of
 * the callbacks given. startupCheckRoutine chains the two: the version check is the "nothing"
 * callback of the maintenance check, so it runs only after a reply that reports no maintenance.
 * Both handlers are owned by the lobby.
 */
#include "lobby/checks/startup_checks.h"

#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "lobby/checks/version_dialogs.h"
#include "lobby/lobby_control.h"
#include "lobby/login/login_frames.h"

namespace lobby {

namespace {

bool socketOpen()
{
    // Current() is asked for only once connected() holds; until then the result is false and the
    // routine goes on waiting, with no time limit.
    net::ServerConnection* connection = net::ServerConnection::connected() ? net::ServerConnection::Current() : nullptr;
    return connection && connection->GetSocket().IsOpen();
}

} // namespace

engine::Routine StartupChecks::startupCheckRoutine()
{
    co_await engine::WaitSeconds{kDelaySeconds};
    co_await engine::WaitUntil{[] { return socketOpen(); }};
    checkMaintain([this] { checkNewUpdate({}, VersionDialogs::showUpdate, VersionDialogs::showRequiredUpdate); },
                  VersionDialogs::showMaintain, VersionDialogs::showRequiredMaintain);
}

void StartupChecks::checkMaintain(std::function<void()> nothing, TextCall notice, TextCall required)
{
    // Without a connection no callback runs, not even "nothing", so the version check that hangs
    // on it is not made either.
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return;
    connection->request(
        frames::appMaintain(),
        [nothing, notice, required](protocol::InPacket& reply) {
            // Flag "1" with kind "0" calls notice; "1" with any other kind, even an empty one,
            // calls required; any other flag calls nothing.
            const QString flag = reply.ReadString();
            const QString kind = reply.ReadString();
            const QString text = reply.ReadString();
            if (flag != u"1") {
                if (nothing)
                    nothing();
            } else if (kind == u"0") {
                if (notice)
                    notice(text);
            } else if (required) {
                required(text);
            }
        },
        {.owner = &m_lobby});
}

void StartupChecks::checkNewUpdate(std::function<void()> current, UpdateCall offered, UpdateCall required)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return;
    connection->request(
        frames::appNewVersion(),
        [current, offered, required](protocol::InPacket& reply) {
            // Decided as in checkMaintain, with the address as a fourth field: "1" and "0" offer
            // the update, "1" and "1" require it.
            const QString flag = reply.ReadString();
            const QString kind = reply.ReadString();
            const QString text = reply.ReadString();
            const QString address = reply.ReadString();
            if (flag != u"1") {
                // startupCheckRoutine passes an empty function here, and calling an empty
                // std::function throws, hence the test before each call.
                if (current)
                    current();
            } else if (kind == u"0") {
                if (offered)
                    offered(text, address);
            } else if (required) {
                required(text, address);
            }
        },
        {.owner = &m_lobby});
}

} // namespace lobby
