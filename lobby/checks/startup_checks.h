#pragma once

#include "engine/routine.h"

#include <QString>
#include <functional>

namespace lobby {

class LobbyControl;

// The maintenance and version checks that run each time a lobby is created.
class StartupChecks {
public:
    static constexpr double kDelaySeconds = 1.0;

    explicit StartupChecks(LobbyControl& lobby) : m_lobby(lobby) {}

    // Waits at least kDelaySeconds and until the socket is open (a slow start must not skip
    // the checks), then "APP.MAINTAIN" and, when nothing is reported, "APP.NEW_VERSION".
    engine::Routine startupCheckRoutine();

    using TextCall = std::function<void(const QString& text)>;
    using UpdateCall = std::function<void(const QString& text, const QString& address)>;
    // An error reply runs none of the calls.
    void checkMaintain(std::function<void()> nothing, TextCall notice, TextCall required);
    void checkNewUpdate(std::function<void()> current, UpdateCall offered, UpdateCall required);

private:
    LobbyControl& m_lobby;
};

} // namespace lobby
