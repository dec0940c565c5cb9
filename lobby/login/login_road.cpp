#include "lobby/login/login_road.h"

#include "core/net/game_socket.h"
#include "core/net/log_hook.h"
#include "core/net/server_connection.h"
#include "core/protocol/out_packet.h"
#include "core/protocol/protocol_error.h"
#include "core/services/app_state.h"
#include "core/services/shell_dialogs.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "entry/forms/account_forms.h"
#include "entry/forms/account_web_views.h"
#include "entry/forms/remembered_login.h"
#include "entry/shell.h"
#include "lobby/lobby_control.h"
#include "lobby/lobby_log.h"
#include "lobby/login/country_lookup.h"
#include "lobby/login/login_frames.h"
#include "lobby/login/login_reply.h"
#include "platform/services.h"

#include <QDebug>

namespace lobby {

namespace {

constexpr int kFloatingShortcut = entry::shellslot::kFloatingShortcut;
const char* const kCaptchaSuccess = "LOGIN_CAPTCHA.SUCCESS";

void showSpinner(bool show)
{
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showProcessing(show);
}

net::ServerConnection* connection()
{
    return net::ServerConnection::connected() ? net::ServerConnection::Current() : nullptr;
}

} // namespace

bool LoginRoad::socketOpen()
{
    net::ServerConnection* c = connection();
    return c && c->GetSocket().IsOpen();
}

engine::Routine LoginRoad::openSocket()
{
    if (socketOpen())
        co_return;
    net::ServerConnection* c = connection();
    if (!c) {
        try {
            c = net::ServerConnection::CreateConnection();
        } catch (const protocol::ProtocolError& error) {
            qCWarning(lcLobby) << "lobby: no connection:" << error.what();
            co_return;
        }
    }
    co_await c->GetSocket().Connect();
}

void LoginRoad::start(engine::Routine routine)
{
    if (m_lobby.isActiveAndEnabled())
        m_lobby.engine()->routines().start(&m_lobby, std::move(routine));
}

void LoginRoad::DoLogin(const QString& user, const QString& password, bool remember)
{
    start(LoginRoutine(QStringLiteral("log"), user, password, remember));
}

void LoginRoad::DoReg(const QString& user, const QString& password)
{
    start(RegisterRoutine(user, password));
}

engine::Routine LoginRoad::LoginRoutine(QString kind, QString user, QString password, bool remember)
{
    services::AppState::instance().loginKind = kind;
    showSpinner(true);
    QByteArray frame;
    try {
        frame = frames::login(kind, user, password, m_lobby.socialToken, m_lobby.countryCode);
    } catch (const protocol::ProtocolError& error) {
        qCWarning(lcLobby) << "lobby: login not sent:" << error.what();
        showSpinner(false);
        co_return;
    }
    co_await openSocket();
    net::ServerConnection* c = connection();
    if (!c || !c->GetSocket().IsOpen())
        co_return; // the socket's own failure step has shown the disconnect panel
    ++m_loginsWaiting;
    c->request(
        frame,
        [this, kind, user, password, remember](protocol::InPacket& reply) {
            --m_loginsWaiting;
            LoginResultHandler(reply, kind, user, password, remember);
        },
        {.owner = &m_lobby, .onError = [this](const QString&) { --m_loginsWaiting; }});
}

void LoginRoad::enterLoggedIn()
{
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        if (shell->loadingGojList.has(kFloatingShortcut))
            shell->loadingGojList[kFloatingShortcut]->setActive(true);
    m_lobby.showLoginButtons(false);
}

void LoginRoad::LoginResultHandler(protocol::InPacket& reply, const QString& kind, const QString& user,
                                   const QString& password, bool remember)
{
    const LoginReply result = LoginReply::readLogin(reply);
    Utils::Log(QStringLiteral("LOG"), QStringLiteral("red"));
    result.store();
    enterLoggedIn();
    const bool social = kind == u"fb";
    entry::RememberedLogin::save(social ? QString() : user, social ? QString() : password, !social && remember);
    Utils::Log(QStringLiteral("[RECV] LOGIN"), QStringLiteral("white"));
    showSpinner(false);
    const LobbyControl::Hooks& hooks = m_lobby.hooks;
    if (hooks.openTopSlide)
        hooks.openTopSlide();
    m_lobby.afterLogin();
    if (hooks.openTaiXiu)
        hooks.openTaiXiu();
    if (hooks.showUnreadBadge)
        hooks.showUnreadBadge(result.unreadCount);
}

engine::Routine LoginRoad::RegisterRoutine(QString user, QString password)
{
    showSpinner(true);
    co_await engine::WaitSeconds{kRegisterDelaySeconds};
    QByteArray frame;
    try {
        frame = frames::registerAccount(user, password);
    } catch (const protocol::ProtocolError& error) {
        qCWarning(lcLobby) << "lobby: registration not sent:" << error.what();
        showSpinner(false);
        co_return;
    }
    co_await openSocket();
    net::ServerConnection* c = connection();
    if (!c || !c->GetSocket().IsOpen())
        co_return;
    c->request(
        frame,
        [this, user, password](protocol::InPacket&) {
            showSpinner(true);
            if (entry::AccountForms* forms = entry::AccountForms::instance())
                forms->showRegPanel(false);
            DoLogin(user, password, true);
        },
        {.owner = &m_lobby});
}

void LoginRoad::loginFacebook()
{
    engine::Preferences::setString(QStringLiteral("clickFB"), QStringLiteral("true"));
    if (!m_lobby.socialToken.isEmpty()) {
        start(LoginRoutine(QStringLiteral("fb"), QString(), QString(), false));
        return;
    }
    engine::Weak<LobbyControl> lobby(&m_lobby);
    platform::services().socialLogin().logIn(
        {QStringLiteral("public_profile"), QStringLiteral("email")},
        [lobby](const platform::SocialLogin::Result& result) {
            LobbyControl* live = lobby.get();
            if (!live)
                return;
            switch (result.outcome) {
            case platform::SocialLogin::Outcome::Cancelled:
                Utils::ShowError(QString::fromUtf8(kSocialCancelledText));
                break;
            case platform::SocialLogin::Outcome::Unavailable:
                Utils::ShowError(result.message);
                break;
            case platform::SocialLogin::Outcome::LoggedIn:
                live->socialToken = result.accessToken;
                live->login().start(live->login().LoginRoutine(QStringLiteral("fb"), QString(), QString(), false));
                break;
            }
        });
}

void LoginRoad::CallbackFromWebGL(const QString& token)
{
    if (token.isEmpty()) {
        Utils::ShowError(QString::fromUtf8(kSocialTokenErrorText));
        return;
    }
    m_lobby.socialToken = token;
    start(LoginRoutine(QStringLiteral("fb"), QString(), QString(), false));
}

void LoginRoad::PlayNow()
{
    start(PlayNowRoutine());
}

engine::Routine LoginRoad::PlayNowRoutine()
{
    // Opened first, so the captcha handler lands on the socket the answer will come through.
    co_await openSocket();
    if (!socketOpen())
        co_return;
    checkSuccess();
    m_lobby.country().getCountryCodeURL();
    getForgetPassURL();
    DoCaptcha([](const QString& address) {
        if (entry::AccountWebViews* views = entry::AccountWebViews::instance())
            views->openWebview(address, false);
    });
}

void LoginRoad::checkSuccess()
{
    net::ServerConnection* c = connection();
    if (!c)
        return;
    const QByteArray key = protocol::OutPacket::HeaderOnly(QString::fromLatin1(kCaptchaSuccess));
    c->RemovePersistentHandler(key);
    c->AddPersistentHandler(
        key, [this](protocol::InPacket& reply) { onCaptchaSuccess(reply); }, QString::fromLatin1(kCaptchaSuccess),
        &m_lobby);
}

void LoginRoad::onCaptchaSuccess(protocol::InPacket& reply)
{
    Utils::Log(QStringLiteral("RECV [LOGIN_CAPTCHA.SUCCESS]"), QStringLiteral("white"));
    if (reply.ReadByte() != 0)
        return;
    // Used once: a repeated push must not log in a second time.
    if (net::ServerConnection* c = connection())
        c->RemovePersistentHandler(protocol::OutPacket::HeaderOnly(QString::fromLatin1(kCaptchaSuccess)));
    if (entry::AccountWebViews* views = entry::AccountWebViews::instance()) {
        views->CloseWebViewLostPass();
        views->CloseWebViewAuthen();
    }
    QuickLoginRoutine();
}

void LoginRoad::DoCaptcha(std::function<void(const QString& address)> openPage)
{
    net::ServerConnection* c = connection();
    if (!c)
        return;
    c->request(frames::loginNowCaptcha(),
               [this, openPage](protocol::InPacket& reply) { CaptchaResultHandler(reply, openPage); },
               {.owner = &m_lobby});
}

void LoginRoad::CaptchaResultHandler(protocol::InPacket& reply, const std::function<void(const QString&)>& openPage)
{
    Utils::Log(QStringLiteral("[RECV] LOGIN_NOW.CAPTCHA"), QStringLiteral("white"));
    const qint32 code = reply.ReadInt();
    const QString text = reply.ReadString();
    qCInfo(lcLobby) << "captcha:" << code << text;
    if (code == 0) {
        // A failed lookup must not strand the player: the quick login goes with the code kept.
        m_lobby.country().getCountryCodeURL([this](const QString&) { QuickLoginRoutine(); }, true);
        return;
    }
    if (openPage)
        openPage(text);
}

void LoginRoad::QuickLoginRoutine()
{
    // A login on its way or done meanwhile (another press, the form) would log the player in a
    // second time, long after they saw the first.
    if (m_loginsWaiting > 0 || services::AppState::instance().isLoggedIn) {
        qCDebug(lcLobby) << "lobby: quick login skipped, the player is logged in or on the way";
        return;
    }
    net::ServerConnection* c = connection();
    if (!c)
        return;
    ++m_loginsWaiting;
    c->request(frames::loginNow(m_lobby.countryCode), [this](protocol::InPacket& reply) { onQuickLogin(reply); },
               {.owner = &m_lobby, .onError = [this](const QString&) { --m_loginsWaiting; }});
}

void LoginRoad::onQuickLogin(protocol::InPacket& reply)
{
    --m_loginsWaiting;
    const LoginReply result = LoginReply::readQuickLogin(reply);
    Utils::Log(QStringLiteral("BBBBBB"), QStringLiteral("white"));
    showSpinner(false);
    result.store();
    enterLoggedIn();
    Utils::Log(QStringLiteral("[RECV] LOGIN"), QStringLiteral("white"));
    m_lobby.afterLogin();
    if (m_lobby.hooks.openTaiXiu)
        m_lobby.hooks.openTaiXiu();
}

void LoginRoad::showLogPanel(const QString& which)
{
    m_lobby.country().getCountryCodeURL();
    getForgetPassURL();
    if (entry::AccountForms* forms = entry::AccountForms::instance())
        forms->showLogPanel(which);
}

void LoginRoad::getForgetPassURL()
{
    net::ServerConnection* c = connection();
    if (!c)
        return;
    c->request(
        frames::lostPasswordUrl(),
        [this](protocol::InPacket& reply) {
            m_lobby.forgetPassURL = reply.ReadString();
            qCDebug(lcLobby).noquote() << QStringLiteral("fpu: ") + m_lobby.forgetPassURL;
        },
        {.owner = &m_lobby});
}

} // namespace lobby
