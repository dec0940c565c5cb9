/*
 * Builds the running shell that the notice tests act on. The constructor installs the recording
 * and fixed-value platform doubles first, then starts the shell, then connects, and keeps the
 * result of connecting for the test to assert. The constructor and the destructor both clear the
 * process-wide event flag, so an event panel opened in one test leaves no trace in the next.
 */
#include "tests/entry/chat/chat_info_world.h"

#include "core/services/app_state.h"
#include "engine/widgets/text.h"
#include "platform/doubles/recording_push_service.h"
#include "platform/services.h"
#include "tests/support/install_double.h"

#include <algorithm>

namespace entry::test {

quint16 noticeCode(const char* command)
{
    return testsupport::ShellTestWorld::codeOf(command);
}

QByteArray noticeFields(const std::function<void(protocol::OutPacket&)>& write)
{
    // Any command will do: without its header the packet is the fields alone.
    protocol::OutPacket packet(QStringLiteral("PONG"));
    write(packet);
    return packet.ToBytes();
}

int FixedRandom::integer(int min, int max)
{
    // The upper bound is exclusive: a value of 9 asked for within 0 and 5 gives 4. An empty or
    // reversed range gives min, because std::clamp must not get a low bound above its high one.
    return max <= min ? min : std::clamp(value, min, max - 1);
}

NoticeWorld::NoticeWorld()
{
    platform::services().setPush(std::make_unique<platform::RecordingPushService>());
    m_opener = testsupport::install<platform::RecordingAddressOpener>(&platform::Services::setAddressOpener);
    m_random = testsupport::install<FixedRandom>(&platform::Services::setRandom);
    services::AppState::instance().eventOpen = false;
    startShell();
    m_connected = connect();
}

NoticeWorld::~NoticeWorld()
{
    services::AppState::instance().eventOpen = false;
}

int NoticeWorld::framesOf(const char* command)
{
    const quint16 code = noticeCode(command);
    const auto frames = server().receivedFrames();
    return int(std::count_if(frames.begin(), frames.end(),
                             [code](const testsupport::ReceivedFrame& f) { return f.code == code; }));
}

QString NoticeWorld::errorShown()
{
    const ShellLayout& l = shell().layout();
    return l.errorPanel->activeSelf() ? l.errorText->text() : QString();
}

void NoticeWorld::closeError()
{
    shell().showErrorPanel(false);
    step(0.4);
}

} // namespace entry::test
