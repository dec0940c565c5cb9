#pragma once

// A scripted game server on loopback with the client's connection opened to it, for the
// shell tests that go over the real socket (plain ws or TLS).
#include "tools/scripted_server/scripted_server.h"

#include <QString>
#include <memory>

namespace entry::test {

class ShellWorld;

quint16 codeOf(const char* command);

class ServerLink {
public:
    explicit ServerLink(bool tls);
    ~ServerLink();

    // Starts the server (unless it runs), makes a new current connection and opens it from a screen node of
    // the world; false when any step fails.
    bool connect(ShellWorld& world);
    testsupport::ScriptedServer& server() { return *m_server; }
    QString failures() const;

private:
    bool m_tls;
    std::unique_ptr<testsupport::ScriptedServer> m_server;
};

} // namespace entry::test
