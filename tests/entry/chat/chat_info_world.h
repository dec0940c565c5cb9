#pragma once

// The world the tests of the notices and player panels run in: an engine with the real shell
// (scene "Main"), a temporary preference file, a recording address opener, a random source
// whose integers the test sets, and a scripted game server on loopback with the connection
// open to it over the real socket.
#include "core/protocol/out_packet.h"
#include "engine/engine.h"
#include "entry/shell.h"
#include "platform/random_source.h"
#include "platform/doubles/recording_address_opener.h"
#include "tests/support/shell_test_world.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace entry::test {

quint16 noticeCode(const char* command);

// The fields of a frame (no code), written as the server writes them.
QByteArray noticeFields(const std::function<void(protocol::OutPacket&)>& write);

// Every integer asked for is `value` (kept within the range asked).
class FixedRandom : public platform::RandomSource {
public:
    int value = 0;
    int integer(int min, int max) override;
    double real(double min, double) override { return min; }
};

class NoticeWorld : public testsupport::ShellTestWorld {
public:
    NoticeWorld();
    ~NoticeWorld() override;

    bool connected() const { return m_connected; }
    LoadingControl& shell() { return ShellTestWorld::shell(); }
    platform::RecordingAddressOpener& opener() { return *m_opener; }
    FixedRandom& random() { return *m_random; }

    // Steps frames of 1/60 s for `seconds` of engine time, letting Qt events through.
    void step(double seconds) { ShellTestWorld::step(seconds); }
    // The engine's clock, and stepping until it reads `time`.
    double now() { return engine().clock().time(); }
    void stepTo(double time) { step(time - now()); }
    // How many frames of this command the server has received so far.
    int framesOf(const char* command);
    // Lets what is on the wire arrive and be handled: a round trip behind it.
    [[nodiscard]] bool settle() { return roundTrip(); }
    // The error dialog's text while it is open, else empty; closeError() closes it.
    QString errorShown();
    void closeError();

private:
    platform::RecordingAddressOpener* m_opener = nullptr;
    FixedRandom* m_random = nullptr;
    bool m_connected = false;
};

} // namespace entry::test
