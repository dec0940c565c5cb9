#pragma once

// The world most client tests start from: a temporary preference file, a fresh app state, an
// engine whose scene "Main" creates the real shell (as the application's does) with stand-ins
// for "Lobby" and "TableList", and, on demand, a scripted game server with the client's
// connection open to it. A test world of an area derives from it, installs the platform
// services it records, registers its own scenes and then starts the shell.
#include "engine/engine.h"
#include "tools/scripted_server/scripted_server.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace entry {
class LoadingControl;
}

namespace protocol {
class OutPacket;
}

namespace testsupport {

class ShellTestWorld {
public:
    // `serverOptions` are those of the scripted server; with TLS the client trusts the test CA
    // while the world lives.
    explicit ShellTestWorld(ServerOptions serverOptions = {});
    virtual ~ShellTestWorld();
    ShellTestWorld(const ShellTestWorld&) = delete;
    ShellTestWorld& operator=(const ShellTestWorld&) = delete;

    engine::Engine& engine() { return m_engine; }
    // The live shell; throws when there is none.
    entry::LoadingControl& shell();
    QString prefsFile() const { return m_prefsDir.filePath(QStringLiteral("prefs.ini")); }

    // Loads "Main" and steps `frames` frames: the first builds it, the second runs the
    // shell's start (which loads "Lobby"), later ones let that load happen.
    void startShell(int frames = 2);
    // A scene that only holds one node named after it.
    void registerStandIn(const QString& scene);
    // Loads a scene and runs the frame that builds it (and `frames` - 1 more).
    void loadScene(const QString& name, int frames = 1);
    // The name of the first root node that does not survive loads: the scene shown.
    QString shownScene();

    // Steps frames of `frame` seconds for `seconds`, processing Qt events between them.
    void step(double seconds, double frame = 1.0 / 60);
    // Steps and processes events until `done` holds or the real time is up.
    bool stepUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

    // The scripted server, made on first use.
    ScriptedServer& server();
    // Starts the server and opens the client's connection to it; false when a step fails.
    bool connect();
    // Pushes a frame of the command with the fields `write` adds.
    void push(const char* command, const std::function<void(protocol::OutPacket&)>& write = {});
    // The next frame of this command the client sent, waited for while stepping.
    std::optional<ReceivedFrame> nextFrame(const char* command, int timeoutMs = 5000);
    // The same frame's fields, after the code.
    std::optional<QByteArray> waitFor(const char* command, int timeoutMs = 5000);
    // A request and its reply, both ways behind everything sent before, waited for with the
    // clock held: once it returns true the server has every frame the client sent earlier and
    // the client has handled every frame the server sent earlier. A reply that itself sends a
    // request is not waited for further.
    [[nodiscard]] bool roundTrip();
    // The names of the commands the server received so far, in order; with `only`, just those.
    QStringList receivedCommands(const QStringList& only = {});

    static quint16 codeOf(const char* command);
    // A success reply to a request: the command's header, status 0 and the fields `write` adds.
    static QByteArray reply(const char* command, const std::function<void(protocol::OutPacket&)>& write = {});

private:
    QTemporaryDir m_prefsDir;
    engine::Engine m_engine;
    ServerOptions m_serverOptions;
    std::unique_ptr<ScriptedServer> m_server;
};

} // namespace testsupport
