#pragma once

#include "engine/routine.h"

#include <QString>
#include <functional>

namespace protocol {
class InPacket;
}

namespace lobby {

class LobbyControl;

// The road from a connected but anonymous client to a logged-in player: the user-name,
// social and quick logins, the captcha that guards the quick login, and the registration.
// Every reply handler runs on success only: an error reply (shown by the connection) ends
// the chain where it is.
class LoginRoad {
public:
    static constexpr double kRegisterDelaySeconds = 0.5;
    static constexpr const char* kSocialCancelledText = "Bạn chưa đăng nhập Facebook";
    static constexpr const char* kSocialTokenErrorText = "Có lỗi khi đăng nhập Facebook";

    explicit LoginRoad(LobbyControl& lobby) : m_lobby(lobby) {}

    void DoLogin(const QString& user, const QString& password, bool remember);
    void DoReg(const QString& user, const QString& password);
    void loginFacebook();
    void CallbackFromWebGL(const QString& token);
    void PlayNow();
    // Replaces any lasting handler of "LOGIN_CAPTCHA.SUCCESS" with this lobby's.
    void checkSuccess();
    // "LOGIN_NOW.CAPTCHA"; `openPage` gets the captcha page's address when one is needed.
    void DoCaptcha(std::function<void(const QString& address)> openPage);
    // Asks for the country and the lost-password address, then opens the form ("reg", "log").
    void showLogPanel(const QString& which);
    void getForgetPassURL();

private:
    engine::Routine LoginRoutine(QString kind, QString user, QString password, bool remember);
    engine::Routine RegisterRoutine(QString user, QString password);
    engine::Routine PlayNowRoutine();
    void QuickLoginRoutine();
    // Makes a connection when there is none and opens its socket when it is closed.
    static engine::Routine openSocket();
    static bool socketOpen();
    void start(engine::Routine routine);

    void LoginResultHandler(protocol::InPacket& reply, const QString& kind, const QString& user, const QString& password,
                            bool remember);
    void CaptchaResultHandler(protocol::InPacket& reply, const std::function<void(const QString&)>& openPage);
    void onCaptchaSuccess(protocol::InPacket& reply);
    void onQuickLogin(protocol::InPacket& reply);
    void enterLoggedIn();

    LobbyControl& m_lobby;
    // Login requests waiting for their replies. Each press of "Chơi ngay" ends in a quick login
    // after a country lookup that may take long; a login on its way or done meanwhile is the
    // one the player asked for.
    int m_loginsWaiting = 0;
};

} // namespace lobby
