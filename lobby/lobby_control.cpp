/*
 * Runs the lobby from waking to a logged-in player. awake() claims the single instance, opens the
 * connection and wires up social login, the shell's forms and the buttons; start() then prepares
 * the first frame and goes straight to afterLogin() when the player is already logged in. Login
 * calls from buttons and forms are passed on to LoginRoad, and other lobby parts join in through
 * `hooks`. Callbacks handed to the socket, the social service and the shell hold a weak pointer,
 * since they may fire once this lobby is gone.
 */
#include "lobby/lobby_control.h"

#include "core/net/game_socket.h"
#include "core/net/operator_settings.h"
#include "core/net/server_connection.h"
#include "core/protocol/protocol_error.h"
#include "core/services/app_state.h"
#include "core/services/sound_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/forms/lobby_link.h"
#include "entry/shell.h"
#include "entry/verification_offer.h"
#include "lobby/after_login/buttons.h"
#include "lobby/after_login/requests.h"
#include "lobby/checks/startup_checks.h"
#include "lobby/lasting_handlers.h"
#include "lobby/lobby_log.h"
#include "lobby/login/country_lookup.h"
#include "lobby/login/login_frames.h"
#include "lobby/login/login_road.h"
#include "platform/services.h"

#include <QDebug>

namespace lobby {

namespace {

engine::SingleLive<LobbyControl, engine::Newcomer::DestroysItsNode> s_instance;

constexpr int kEventsButton = entry::shellslot::kEventsButton;
constexpr int kStartPanel = 30;
constexpr int kStartLayer = 31;

// Tolerates a slot the shell does not have, and leaves an already hidden node untouched.
void hideShellSlot(entry::LoadingControl& shell, int slot)
{
    if (shell.loadingGojList.has(slot) && shell.loadingGojList[slot]->activeSelf())
        shell.loadingGojList[slot]->setActive(false);
}

} // namespace

LobbyControl::LobbyControl(LobbyLayout layout)
    : m_layout(std::move(layout)), m_login(std::make_unique<LoginRoad>(*this)),
      m_country(std::make_unique<CountryLookup>(*this)), m_checks(std::make_unique<StartupChecks>(*this))
{
}

// Defined here because the header just forward-declares the three helper classes, and unique_ptr
// needs their full types to delete them.
LobbyControl::~LobbyControl() = default;

LobbyControl* LobbyControl::instance()
{
    return s_instance.get();
}

// The result is kept in m_registered, which start() and onDestroy() check so that a refused
// duplicate neither sets up the screen nor tears down the live lobby's links.
bool LobbyControl::registerInstance()
{
    m_registered = s_instance.claim(this);
    return m_registered;
}

void LobbyControl::awake()
{
    // First: a reply to anything sent below must already find this lobby.
    if (!registerInstance())
        return;
    connectServer();
    engine()->routines().start(this, m_checks->startupCheckRoutine());
    // An iPhone reads version_ios.txt; every other platform kind reads version.txt from the same
    // address.
    versionFileUrl = Utils::GameDataAddress()
                     + (platform::services().deviceInfo().platformKind() == platform::PlatformKind::IPhone
                            ? QStringLiteral("version_ios.txt")
                            : QStringLiteral("version.txt"));
    socialToken.clear();
    setUpSocialLogin();
    plugForms();
    bindButtons();
}

void LobbyControl::connectServer()
{
    // With a connection already up, for instance on a return to the lobby, nothing is opened, and
    // afterConnect() is not run from here.
    if (net::ServerConnection::connected())
        return;
    try {
        net::ServerConnection* connection = net::ServerConnection::CreateConnection();
        engine::Weak<LobbyControl> self(this);
        connection->GetSocket().Connect(this, [self] {
            if (LobbyControl* lobby = self.get())
                lobby->afterConnect();
        });
    } catch (const protocol::ProtocolError& error) {
        // A failed connection is logged and goes no further, so awake() carries on with the forms
        // and buttons.
        qCWarning(lcLobby) << "lobby: no connection:" << error.what();
    }
}

void LobbyControl::afterConnect()
{
    m_country->getCountryCodeURL();
    m_login->getForgetPassURL();
    for (const auto& step : hooks.afterConnect)
        step();
}

void LobbyControl::setUpSocialLogin()
{
    platform::SocialLogin& social = platform::services().socialLogin();
    // No social network on this device: nothing to set up, nor to fail at.
    if (!social.available())
        return;
    // An SDK that is already initialized is just activated again; the callbacks below are not
    // registered a second time.
    if (social.isInitialized()) {
        social.activateApp();
        return;
    }
    engine::Weak<LobbyControl> self(this);
    social.initialize(
        [self](bool ok) {
            LobbyControl* lobby = self.get();
            platform::SocialLogin& s = platform::services().socialLogin();
            if (!ok || !s.isInitialized()) {
                qCInfo(lcLobby) << "Failed to Initialize the Facebook SDK";
                return;
            }
            // Activation concerns the whole app and happens even if the lobby has gone; the token
            // needs a live lobby to be stored in.
            s.activateApp();
            if (lobby)
                lobby->socialToken = s.clientToken();
        },
        [self](bool covering) {
            // Freezes the game clock while the social dialog covers the app and restores normal
            // speed afterwards.
            if (LobbyControl* lobby = self.get())
                lobby->engine()->clock().setTimeScale(covering ? 0 : 1);
        });
}

// Gives the shell its way into the lobby without a direct dependency. Once the lobby is gone the
// calls that go through `self` do nothing, and forgetPassURL answers an empty string. onDestroy()
// undoes both connections made here.
void LobbyControl::plugForms()
{
    engine::Weak<LobbyControl> self(this);
    entry::LobbyCalls calls;
    calls.DoLogin = [self](const QString& user, const QString& password, bool remember) {
        if (LobbyControl* lobby = self.get())
            lobby->DoLogin(user, password, remember);
    };
    calls.DoReg = [self](const QString& user, const QString& password) {
        if (LobbyControl* lobby = self.get())
            lobby->DoReg(user, password);
    };
    calls.loginFacebook = [self] {
        if (LobbyControl* lobby = self.get())
            lobby->loginFacebook();
    };
    calls.checkShowButton = [] { AfterLoginButtons::checkShowButton(); };
    calls.forgetPassURL = [self] {
        LobbyControl* lobby = self.get();
        return lobby ? lobby->forgetPassURL : QString();
    };
    entry::LobbyLink::connect(this, std::move(calls));
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->phoneVerificationOffer = [self] {
            if (LobbyControl* lobby = self.get())
                lobby->doAuthen();
        };
}

void LobbyControl::bindButtons()
{
    const LobbyLayout& l = m_layout;
    // Layout pointers may be null, so each button is bound only if it was built.
    if (l.button_PlayNow)
        l.button_PlayNow->addOnClick([this] { PlayNow(); });
    if (l.button_Reg)
        l.button_Reg->addOnClick([this] { showLogPanel(QStringLiteral("reg")); });
    if (l.button_Loggin)
        l.button_Loggin->addOnClick([this] { showLogPanel(QStringLiteral("log")); });
}

void LobbyControl::start()
{
    // A duplicate refused in awake() must not bind the balance, run the shell's start routine or
    // call the hooks.
    if (!m_registered)
        return;
    m_balance.bind(m_layout.lobbyTxtList[LobbyLayout::kBalanceTxt],
                   {.balance = ui::Balance::ShownChip, .format = ui::BalanceFormat::Money});
    m_balance.listen(this);
    engine()->routines().start(this, entry::LoadingControl::_start());
    if (engine::Node* games = m_layout.lobbyGojList[LobbyLayout::kGameListGoj])
        games->setActive(true);
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    if (shell) {
        hideShellSlot(*shell, kStartLayer);
        hideShellSlot(*shell, kStartPanel);
    }
    if (engine::Text* notice = m_layout.lobbyTxtList[LobbyLayout::kNoticeTxt])
        notice->setText(QString());
    const services::AppState& state = services::AppState::instance();
    // Read once, so the firstFrame hooks are told the branch actually taken, even if afterLogin()
    // were to change the state.
    const bool loggedIn = state.isLoggedIn;
    if (loggedIn) {
        // The shell's events button follows eventInfoReceived, and is left as it was unless the
        // event is open.
        if (state.eventOpen && shell && shell->loadingGojList.has(kEventsButton))
            shell->loadingGojList[kEventsButton]->setActive(state.eventInfoReceived);
        showLoginButtons(false);
        afterLogin();
    } else {
        showExchangeButtons(false);
    }
    // Runs last among the layout steps, so a hook finds the game list shown and, for a logged-in
    // player, afterLogin() finished.
    for (const auto& step : hooks.firstFrame)
        step(loggedIn);
    services::SoundManager::instance().PlayBackgroundSound(QStringLiteral("background"));
}

// Placeholder pots stop first, then the profile is requested, then the other parts' hooks run.
// Without a current connection the request and the handler registration are skipped, but the hooks
// still run.
void LobbyControl::afterLogin()
{
    if (hooks.stopPlaceholderPots)
        hooks.stopPlaceholderPots();
    // The exchange buttons stay as they are: the bonus-button reply shows them.
    if (net::ServerConnection* connection = net::ServerConnection::Current()) {
        // A part may supply its own profile handler; otherwise the default one is used.
        net::PacketHandler onProfile = hooks.onPlayerProfile ? hooks.onPlayerProfile : AfterLoginRequests::onPlayerProfile;
        connection->request(frames::playerProfile(services::AppState::instance().myUserId), onProfile,
                            {.owner = this});
        // They serve the whole run; registering again replaces the earlier ones.
        LastingHandlers::registerLobbyHandlers();
    }
    for (const auto& step : hooks.afterLogin)
        step();
}

void LobbyControl::showExchangeButtons(bool show)
{
    if (m_layout.button_DoiThuong)
        m_layout.button_DoiThuong->node()->setActive(show);
    if (m_layout.button_MoneyTransfer)
        m_layout.button_MoneyTransfer->node()->setActive(show);
}

// Switches the log-in button's parent, so everything else in that group is shown or hidden with
// it.
void LobbyControl::showLoginButtons(bool show)
{
    if (m_layout.button_Loggin)
        if (engine::Node* group = m_layout.button_Loggin->node()->parent())
            group->setActive(show);
}

void LobbyControl::DoLogin(const QString& user, const QString& password, bool remember)
{
    m_login->DoLogin(user, password, remember);
}

void LobbyControl::DoReg(const QString& user, const QString& password)
{
    m_login->DoReg(user, password);
}

void LobbyControl::loginFacebook()
{
    m_login->loginFacebook();
}

void LobbyControl::CallbackFromWebGL(const QString& token)
{
    m_login->CallbackFromWebGL(token);
}

void LobbyControl::PlayNow()
{
    m_login->PlayNow();
}

void LobbyControl::showLogPanel(const QString& which)
{
    m_login->showLogPanel(which);
}

void LobbyControl::doAuthen()
{
    entry::VerificationOffer::open();
}

// Undoes what awake() set up outside this object: the link to the forms, the shell's verification
// callback and the instance slot. The slot is released last, so instance() still answers during
// the earlier steps.
void LobbyControl::onDestroy()
{
    if (!m_registered)
        return;
    entry::LobbyLink::disconnect(this);
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->phoneVerificationOffer = nullptr;
    s_instance.release(this);
}

} // namespace lobby
