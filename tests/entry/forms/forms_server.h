#pragma once

// A scripted game server on loopback (TLS, with the test CA trusted) and the client's
// connection opened to it, for the account requests that go over the real socket.
#include "tools/scripted_server/scripted_server.h"

#include <memory>

namespace entry::test {

class FormsWorld;

quint16 commandCode(const char* command);

class FormsServer {
public:
    FormsServer();
    ~FormsServer();

    // Starts the server, makes a new current connection and opens it; false when any step fails.
    bool connect(FormsWorld& world);
    testsupport::ScriptedServer& server() { return *m_server; }

private:
    std::unique_ptr<testsupport::ScriptedServer> m_server;
};

} // namespace entry::test
