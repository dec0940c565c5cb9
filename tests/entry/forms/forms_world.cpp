/*
 * Puts the platform doubles and the web hosts in place, starts the shell on them and plugs in a
 * lobby whose calls write to a shared record. A test drives the forms through forms() and views(),
 * steps the engine, then reads the record, the doubles or the open dialogs. Both accessors look
 * their instance up at each call and throw when there is none, so a test stops with a reason
 * instead of using a null pointer.
 */
#include "tests/entry/forms/forms_world.h"

#include "engine/widgets/text.h"
#include "entry/forms/account_settings.h"
#include "platform/doubles/recording_push_service.h"
#include "platform/services.h"
#include "tests/support/install_double.h"

#include <QHostAddress>
#include <QTcpServer>
#include <stdexcept>

namespace entry::test {

FormsWorld::FormsWorld(testsupport::ServerOptions serverOptions) : ShellTestWorld(std::move(serverOptions))
{
    // The doubles and hosts come before startShell(), so the shell already finds them when it
    // starts.
    platform::services().setPush(std::make_unique<platform::RecordingPushService>());
    m_opener = testsupport::install<platform::RecordingAddressOpener>(&platform::Services::setAddressOpener);
    m_credentials = testsupport::install<platform::MemoryCredentialStore>(&platform::Services::setCredentials);
    AccountSettings::setWebHosts({QStringLiteral("127.0.0.1"), QStringLiteral("account.portal.invalid")});
    startShell();
    plugLobby();
}

FormsWorld::~FormsWorld()
{
    LobbyLink::disconnect(m_lobbyNode);
}

void FormsWorld::plugLobby()
{
    // The node is made once; plugging in again after unplugLobby() reuses it.
    if (!m_lobbyNode)
        m_lobbyNode = engine().root().createChild(QStringLiteral("StandInLobby"));
    // The lambdas share ownership of the record through this copy and hold no pointer to the
    // world, so the record lives as long as the link keeps the calls.
    std::shared_ptr<LobbyRecord> record = m_lobby;
    LobbyCalls calls;
    calls.DoLogin = [record](const QString& user, const QString& password, bool remember) {
        record->calls.append(QStringLiteral("DoLogin %1 %2 %3").arg(user, password, remember ? "true" : "false"));
    };
    calls.DoReg = [record](const QString& user, const QString& password) {
        record->calls.append(QStringLiteral("DoReg %1 %2").arg(user, password));
    };
    calls.loginFacebook = [record] { record->calls.append(QStringLiteral("loginFacebook")); };
    calls.checkShowButton = [record] { record->calls.append(QStringLiteral("checkShowButton")); };
    calls.forgetPassURL = [record] { return record->forgetPassURL; };
    LobbyLink::connect(m_lobbyNode, std::move(calls));
}

void FormsWorld::unplugLobby()
{
    LobbyLink::disconnect(m_lobbyNode);
}

AccountForms& FormsWorld::forms()
{
    AccountForms* forms = AccountForms::instance();
    if (!forms)
        throw std::logic_error("no account forms");
    return *forms;
}

AccountWebViews& FormsWorld::views()
{
    AccountWebViews* views = AccountWebViews::instance();
    if (!views)
        throw std::logic_error("no account web views");
    return *views;
}

QStringList openDialogs(const LoadingControl& shell)
{
    const ShellLayout& l = shell.layout();
    QStringList out;
    if (l.errorPanel->activeSelf())
        out.append(QStringLiteral("error: ") + l.errorText->text());
    if (l.errorPanel2->activeSelf())
        out.append(QStringLiteral("error2: ") + l.errorText2->text());
    return out;
}

QString deadOperatorPage(const QString& path)
{
    QTcpServer probe;
    // listen() without a port lets the system pick a free one; after close() nothing listens
    // there, so a connection is refused instead of timing out.
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(path);
}

} // namespace entry::test
