#pragma once

// The world of the lobby road tests: an engine with the scenes "Main" (the shell), "Lobby"
// (a pot panel and the lasting handlers, as the lobby registers them; or the real lobby),
// "TLMN" (a live test table in the table registry) and "TableList", a temporary preference
// file, and a scripted game server with the client's connection open to it.
#include "engine/engine.h"
#include "entry/table_interface.h"
#include "tools/scripted_server/scripted_server.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace net {
class OutPacket;
}

namespace lobby::test {

// A table that records what reaches it.
class RecordingTable : public entry::TableInterface {
public:
    struct Balance {
        std::int32_t slot;
        std::int64_t chip;
        std::int64_t second;
        friend bool operator==(const Balance&, const Balance&) = default;
    };
    static std::vector<Balance>& received();

    bool regQuit() const override { return false; }
    void setRegQuit(bool) override {}
    void showChatPanels(const QString&, const QString&, const QString&, const QString&) override {}
    void showChatBox() override {}
    void showPlayerInfo(int) override {}
    void balanceChanged(std::int32_t slotId, std::int64_t chip, std::int64_t second) override
    {
        received().push_back({slotId, chip, second});
    }

protected:
    void awake() override;
};

// Field encoders for expected frames, written independently of the client's writer.
namespace wire {
quint16 code(const char* command);
QByteArray byte(int value);
QByteArray int32(qint32 value);
QByteArray int64(qint64 value);
QByteArray ascii(const QByteArray& text);
QByteArray str(const QString& text);
} // namespace wire

class RoadWorld {
public:
    enum class Lobby { Stub, Real };
    explicit RoadWorld(Lobby lobby = Lobby::Stub);
    ~RoadWorld();
    RoadWorld(const RoadWorld&) = delete;
    RoadWorld& operator=(const RoadWorld&) = delete;

    engine::Engine& engine() { return m_engine; }
    testsupport::ScriptedServer& server() { return *m_server; }
    // Starts the server and opens the connection; false when a step fails.
    bool connect();
    void loadScene(const QString& name);
    bool stepUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    void step(double seconds);
    // Pushes a frame of the command with the fields `write` adds, and waits until the client
    // has run its handler (`done`).
    bool push(const char* command, const std::function<void(net::OutPacket&)>& write,
              const std::function<bool()>& done);
    // How many times the lobby scene registered the lasting handlers.
    static int registrations();
    // The commands received so far, in order, keeping only those named.
    QStringList received(const QStringList& only) const;
    // Pumps until a frame of the command has arrived and been answered; its fields.
    std::optional<QByteArray> waitFor(const char* command, int timeoutMs = 5000);

private:
    QTemporaryDir m_prefsDir;
    engine::Engine m_engine;
    std::unique_ptr<testsupport::ScriptedServer> m_server;
};

} // namespace lobby::test
