#pragma once

// The world the tests of the notices and player panels run in: an engine with the real shell
// (scene "Main"), a temporary preference file, a recording address opener, a random source
// whose integers the test sets, and a scripted game server on loopback with the connection
// open to it over the real socket.
#include "core/net/out_packet.h"
#include "engine/engine.h"
#include "entry/loading_control.h"
#include "platform/random_source.h"
#include "platform/recording_address_opener.h"
#include "tools/scripted_server/scripted_server.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace entry::test {

quint16 noticeCode(const char* command);

// The fields of a frame (no code), written as the server writes them.
QByteArray noticeFields(const std::function<void(net::OutPacket&)>& write);

// Every integer asked for is `value` (kept within the range asked).
class FixedRandom : public platform::RandomSource {
public:
    int value = 0;
    int integer(int min, int max) override;
    double real(double min, double) override { return min; }
};

class NoticeWorld {
public:
    NoticeWorld();
    ~NoticeWorld();
    NoticeWorld(const NoticeWorld&) = delete;
    NoticeWorld& operator=(const NoticeWorld&) = delete;

    bool connected() const { return m_connected; }
    engine::Engine& engine() { return m_engine; }
    LoadingControl& shell();
    testsupport::ScriptedServer& server() { return *m_server; }
    platform::RecordingAddressOpener& opener() { return *m_opener; }
    FixedRandom& random() { return *m_random; }

    // Steps frames of 1/60 s for `seconds` of engine time, letting Qt events through.
    void step(double seconds);
    // The engine's clock, and stepping until it reads `time`.
    double now() const { return m_engine.clock().time(); }
    void stepTo(double time) { step(time - now()); }
    bool stepUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    // The next frame of this command the client sent, waited for while stepping.
    std::optional<testsupport::ReceivedFrame> nextFrame(const char* command, int timeoutMs = 5000);
    // How many frames of this command the server has received so far.
    int framesOf(const char* command) const;
    // Lets what is on the wire arrive and be handled.
    void settle() { step(0.2); }

    // The error dialog's text while it is open, else empty; closeError() closes it.
    QString errorShown();
    void closeError();

private:
    QTemporaryDir m_prefsDir;
    engine::Engine m_engine;
    std::unique_ptr<testsupport::ScriptedServer> m_server;
    platform::RecordingAddressOpener* m_opener = nullptr;
    FixedRandom* m_random = nullptr;
    bool m_connected = false;
};

} // namespace entry::test
