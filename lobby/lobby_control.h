#pragma once

#include "core/net/packet_handler.h"
#include "core/ui/balance_text.h"
#include "engine/component.h"
#include "lobby/layout/lobby_layout.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lobby {

class CountryLookup;
class LoginRoad;
class StartupChecks;

// The controller of the scene "Lobby": the road from a cold start to a logged-in player.
// One lives at a time; other code reaches it only through instance(). It registers itself
// before it sends anything, so the first replies already find it.
//
// The lobby's other parts (pots, slides, lasting handlers, game entry, panel openers) live in
// their own files and plug into its steps through `hooks`, set from their components' awake
// (components added to the lobby's node after this one awake after it).
class LobbyControl : public engine::Component {
public:
    struct Hooks {
        // Before the first frame, after the lobby's own steps; `loggedIn` tells the branch.
        std::vector<std::function<void(bool loggedIn)>> firstFrame;
        // At the end of afterLogin, right after "PLAYER_PROFILE" is sent (registerLobbyHandlers).
        std::vector<std::function<void()>> afterLogin;
        // The reply handler of "PLAYER_PROFILE".
        net::PacketHandler onPlayerProfile;
        // Stops the placeholder pot animations of an anonymous player (afterLogin step 1).
        std::function<void()> stopPlaceholderPots;
        // Steps of the user-name and social login replies.
        std::function<void()> openTopSlide;
        std::function<void()> openTaiXiu;
        std::function<void(std::int32_t count)> showUnreadBadge;
        // Once the socket is open, after the country and lost-password requests.
        std::vector<std::function<void()>> afterConnect;
    };

    explicit LobbyControl(LobbyLayout layout);
    ~LobbyControl() override;

    static LobbyControl* instance();

    const LobbyLayout& layout() const { return m_layout; }
    Hooks hooks;

    // --- connect and log in ---
    void DoLogin(const QString& user, const QString& password, bool remember);
    void DoReg(const QString& user, const QString& password);
    void loginFacebook();
    void CallbackFromWebGL(const QString& token);
    void PlayNow();
    // "reg" opens the registration form, "log" the login form, after asking for the country
    // and the lost-password address.
    void showLogPanel(const QString& which);
    // The phone-activation offer in the shell's confirm dialog.
    void doAuthen();
    LoginRoad& login() { return *m_login; }
    CountryLookup& country() { return *m_country; }
    StartupChecks& checks() { return *m_checks; }

    // The steps that follow a successful login; also run before the first frame when the
    // player is already logged in.
    void afterLogin();
    void showExchangeButtons(bool show);
    void showLoginButtons(bool show);

    QString countryCode;
    QString countryLookupText;
    QString forgetPassURL;
    QString socialToken;
    QString versionFileUrl;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    // A live lobby already registered: this one destroys itself and answers false.
    bool registerInstance();
    void connectServer();
    void afterConnect();
    void plugForms();
    void setUpSocialLogin();
    void bindButtons();

    LobbyLayout m_layout;
    std::unique_ptr<LoginRoad> m_login;
    std::unique_ptr<CountryLookup> m_country;
    std::unique_ptr<StartupChecks> m_checks;
    // The header's balance: the money service's shown chips, counting to each new balance.
    ui::BalanceTexts m_balance;
    bool m_registered = false;
};

} // namespace lobby
