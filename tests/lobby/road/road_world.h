#pragma once

// The world of the lobby road tests: an engine with the scenes "Main" (the shell), "Lobby"
// (a pot panel and the lasting handlers, as the lobby registers them; or the real lobby),
// "TLMN" (a live test table in the table registry) and "TableList", a temporary preference
// file, and a scripted game server with the client's connection open to it.
#include "entry/table_interface.h"
#include "tests/support/shell_test_world.h"
#include "tests/support/wire_fields.h"

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace protocol {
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

// Field encoders for expected frames.
namespace wire {
using namespace testsupport::wire;
quint16 code(const char* command);
} // namespace wire

class RoadWorld : public testsupport::ShellTestWorld {
public:
    enum class Lobby { Stub, Real };
    explicit RoadWorld(Lobby lobby = Lobby::Stub);

    // Loads a scene and runs its first frame too.
    void loadScene(const QString& name) { ShellTestWorld::loadScene(name, 2); }
    using ShellTestWorld::push;
    // Pushes a frame of the command with the fields `write` adds, and waits until the client
    // has run its handler (`done`).
    bool push(const char* command, const std::function<void(protocol::OutPacket&)>& write,
              const std::function<bool()>& done);
    // How many times the lobby scene registered the lasting handlers.
    static int registrations();
    // The commands received so far, in order, keeping only those named.
    QStringList received(const QStringList& only) { return receivedCommands(only); }
};

} // namespace lobby::test
