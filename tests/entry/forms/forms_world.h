#pragma once

// The world the account-form tests run in: an engine with the real shell (scene "Main"), a
// temporary preference file, a recording address opener and push service, a credential store
// in memory, and a stand-in lobby that records what the forms hand over.
#include "engine/engine.h"
#include "entry/forms/account_forms.h"
#include "entry/forms/account_web_views.h"
#include "entry/forms/lobby_link.h"
#include "entry/shell.h"
#include "platform/doubles/memory_credential_store.h"
#include "platform/doubles/recording_address_opener.h"
#include "tests/qt_print.h"
#include "tests/support/shell_test_world.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

inline void PrintTo(const QUrl& url, std::ostream* os)
{
    *os << url.toString().toStdString();
}

namespace entry::test {

// What the forms handed to the lobby, one line a call: "DoLogin name pass true", ...
struct LobbyRecord {
    QStringList calls;
    QString forgetPassURL;
};

class FormsWorld : public testsupport::ShellTestWorld {
public:
    // `serverOptions` are those of the scripted server (TLS, for one).
    explicit FormsWorld(testsupport::ServerOptions serverOptions = {});
    ~FormsWorld() override;

    LoadingControl& shell() { return ShellTestWorld::shell(); }
    AccountForms& forms();
    AccountWebViews& views();
    const FormsLayout& layout() { return forms().layout(); }
    platform::RecordingAddressOpener& opener() { return *m_opener; }
    platform::MemoryCredentialStore& credentials() { return *m_credentials; }
    LobbyRecord& lobby() { return *m_lobby; }

    // Plugs the stand-in lobby in (done by the constructor) or takes it away.
    void plugLobby();
    void unplugLobby();

    // Lets the credential store's answers and other queued events arrive.
    void settle() { step(0.05); }

private:
    platform::RecordingAddressOpener* m_opener = nullptr;
    platform::MemoryCredentialStore* m_credentials = nullptr;
    std::shared_ptr<LobbyRecord> m_lobby = std::make_shared<LobbyRecord>();
    engine::Node* m_lobbyNode = nullptr;
};

// The shell dialog texts open now ("error: text").
QStringList openDialogs(const LoadingControl& shell);

// An https address on the loopback host that nothing answers: a page there fails at once.
QString deadOperatorPage(const QString& path);

} // namespace entry::test
