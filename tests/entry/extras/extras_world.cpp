/*
 * Builds the world of the extras tests by swapping recording and seeded doubles into the global
 * services, registering the window sets and then starting the shell. That order matters, because
 * the shell's start must already find them.
 */
#include "tests/entry/extras/extras_world.h"

#include "core/net/server_connection.h"
#include "engine/widgets/text.h"
#include "minigames/windows/mini_game_windows.h"
#include "payment/settings/payment_windows.h"
#include "platform/doubles/recording_address_opener.h"
#include "platform/doubles/recording_push_service.h"
#include "platform/doubles/seeded_random.h"
#include "platform/services.h"


namespace entry::test {

quint16 codeOf(const char* command)
{
    return testsupport::ShellTestWorld::codeOf(command);
}

ExtrasWorld::ExtrasWorld(Store store)
{
    platform::Services& s = platform::services();
    s.setAddressOpener(std::make_unique<platform::RecordingAddressOpener>());
    s.setPush(std::make_unique<platform::RecordingPushService>());
    s.setRandom(std::make_unique<platform::SeededRandom>(7));
    if (store == Store::Test) {
        auto test = std::make_unique<platform::TestStore>();
        // A plain pointer kept before ownership moves to the services, so store() can hand out the
        // double while they hold it.
        m_store = test.get();
        s.setStore(std::move(test));
    }
    minigames::registerShellWindows();
    payment::registerShellWindows();
    startShell(3); // builds "Main", runs the shell's start, lets it load "Lobby"
}

ExtrasWorld::~ExtrasWorld()
{
    // Let the windows see the connection go before the world is torn down.
    net::ServerConnection::Reset();
    step(2.0 / 60);
}

QString ExtrasWorld::shownError()
{
    // The dialog's text can outlast its closing, so the text counts only while the panel is
    // active.
    const ShellLayout& l = shell().layout();
    return l.errorPanel->activeSelf() ? l.errorText->text() : QString();
}

} // namespace entry::test
