#pragma once

#include "engine/object.h"

#include <QString>
#include <functional>

namespace entry {

// What the account forms hand over to the lobby, which talks to the server: the lobby
// plugs its operations in when it is created, bound to itself, and they are dropped when it
// goes. A call with no lobby plugged in is logged and does nothing.
struct LobbyCalls {
    // Logs in with a checked name and password, remembering the password when asked.
    std::function<void(const QString& user, const QString& password, bool remember)> DoLogin;
    // Registers a checked name and password (and logs in after it).
    std::function<void(const QString& user, const QString& password)> DoReg;
    std::function<void()> loginFacebook;
    // Refreshes the lobby's buttons after the activation page closed.
    std::function<void()> checkShowButton;
    // The lost-password address the server gave the lobby.
    std::function<QString()> forgetPassURL;
};

class LobbyLink {
public:
    LobbyLink() = delete;

    static void connect(const engine::Object* lobby, LobbyCalls calls);
    // Unplugs only when `lobby` is the one plugged in.
    static void disconnect(const engine::Object* lobby);
    // The calls of the living lobby, or null.
    static const LobbyCalls* calls();
};

} // namespace entry
