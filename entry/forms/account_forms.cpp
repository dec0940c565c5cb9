/*
 * Turns the buttons and inputs of the built layout into lobby calls, web pages and text messages.
 * awake() saves the error labels' scene texts and binds the handlers, and from then on control
 * mostly arrives through those handlers. Submitting a login or registration runs its check first,
 * then goes either to showError() or to the matching lobby function. Panels open and close through
 * pop(). Filling the login form is asynchronous, and m_fillRequest and m_loginTouched decide
 * whether a late answer is still wanted.
 */
#include "entry/forms/account_forms.h"

#include "engine/node.h"
#include "engine/panel_pop.h"
#include "engine/single_live.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "entry/forms/account_requests.h"
#include "entry/forms/account_settings.h"
#include "entry/forms/account_web_views.h"
#include "entry/forms/form_error_label.h"
#include "entry/forms/form_rules.h"
#include "entry/forms/lobby_link.h"
#include "entry/forms/remembered_login.h"
#include "entry/shell.h"
#include "entry/shell_log.h"
#include "platform/services.h"

namespace entry {

namespace {

engine::SingleLive<AccountForms, engine::Newcomer::TakesThePlace> s_live;

// Gives the lobby's call table, or null after logging what it was wanted for. Single functions in
// the table can be unset too, so callers test both before calling.
const LobbyCalls* lobbyFor(const char* what)
{
    const LobbyCalls* calls = LobbyLink::calls();
    if (!calls)
        qCWarning(lcShell).noquote() << QStringLiteral("account forms: no lobby to ") + QLatin1String(what);
    return calls;
}

} // namespace

AccountForms* AccountForms::instance()
{
    return s_live.get();
}

const QString AccountForms::kPasswordNotKept = QStringLiteral("Không thể lưu mật khẩu trên máy này.");

void AccountForms::awake()
{
    s_live.claim(this);
    // The texts are read before a check can write an error over them, since showError() falls back
    // on them later. A slot without a label keeps an empty string.
    for (int slot = 0; slot < int(m_labelTexts.size()); ++slot)
        if (engine::Text* text = label(slot))
            m_labelTexts[size_t(slot)] = text->text();
    bindButtons();
}

void AccountForms::onDestroy()
{
    s_live.release(this);
}

void AccountForms::bindButtons()
{
    const FormsLayout& l = m_layout;
    l.loginButton->addOnClick([this] { DoLogin(); });
    l.loginPassword->addOnSubmit([this](const QString&) { DoLogin(); });
    l.loginClose->addOnClick([this] { showLogPanel(false); });
    l.loginToRegister->addOnClick([this] {
        showLogPanel(false);
        showRegPanel(true);
    });
    l.loginForgot->addOnClick([this] { openPassLostPanel(); });
    l.loginFacebook->addOnClick([this] { DoLoginFB(); });
    // The form's own fill changes them quietly: these hear the player.
    for (engine::InputField* field : {l.loginName, l.loginPassword})
        field->addOnValueChanged([this](const QString&) { m_loginTouched = true; });
    // Ticking counts as a change by the player, so a pending fill will not undo it, and the notice
    // has to follow the new state.
    l.rememberToggle->addOnValueChanged([this](bool) {
        m_loginTouched = true;
        showRememberNotice();
    });
    l.regButton->addOnClick([this] { DoReg(); });
    l.regRepeated->addOnSubmit([this](const QString&) { DoReg(); });
    l.regClose->addOnClick([this] { showRegPanel(false); });
    l.passLostSms->addOnClick([this] { DoPassLost(); });
    l.passLostWeb->addOnClick([this] { showPassLostPanel(true); });
    l.passLostClose->addOnClick([this] { showPassLostPanel(false); });
    l.authenButton->addOnClick([this] { DoAuthen(); });
    l.authenClose->addOnClick([this] { showAuthen(false); });
}

// Closing animates only a panel that is active, so closing one that is already down does nothing.
void AccountForms::pop(engine::Node* panel, bool show)
{
    if (show) {
        // Scenes loaded after the shell sit above it; the forms must cover them.
        if (LoadingControl* shell = LoadingControl::instance())
            shell->node()->setAsLastSibling();
        engine::panel::popIn(panel);
    } else if (panel->activeSelf()) {
        engine::panel::popOut(panel);
    }
}

// Maps a slot to its label, with null for an unknown slot. The slots are also indexes into
// m_labelTexts, so a new one must fit the size of that array.
engine::Text* AccountForms::label(int slot) const
{
    using namespace formlabel;
    switch (slot) {
    case kLoginName: return m_layout.loginNameError;
    case kLoginPassword: return m_layout.loginPasswordError;
    case kRegName: return m_layout.regNameError;
    case kRegPassword: return m_layout.regPasswordError;
    case kRegRepeated: return m_layout.regRepeatedError;
    case kRegMismatch: return m_layout.regMismatchError;
    default: return nullptr;
    }
}

void AccountForms::showError(const FormError& error)
{
    // A label another check wrote into gets its own text back.
    const bool known = error.label >= 0 && error.label < int(m_labelTexts.size());
    // The error's own text wins. An empty text for kRegName brings back the text saved from the
    // scene, while a slot of -1 is not known, so the empty text passes through and the array is
    // not indexed out of range.
    const QString text = !error.text.isEmpty() || !known ? error.text : m_labelTexts[size_t(error.label)];
    showFormError(label(error.label), error.fadeId, m_layout.errorColor, text);
}

void AccountForms::showLogPanel(bool show)
{
    if (show)
        fillLoginForm();
    pop(m_layout.loginForm, show);
}

void AccountForms::showLogPanel(const QString& which)
{
    if (which == QLatin1String("reg"))
        showRegPanel(true);
    else if (which == QLatin1String("log"))
        showLogPanel(true);
}

// If the form is opened twice in a row, the requests are numbered 1 and 2; the answer to 1 then
// finds m_fillRequest at 2 and is dropped.
void AccountForms::fillLoginForm()
{
    // The password comes back from the protected storage a moment later; only the newest
    // request fills the form.
    const int request = ++m_fillRequest;
    // Cleared before the load starts, so that a change made from here on counts as typing the
    // answer must not replace.
    m_loginTouched = false;
    engine::Weak<AccountForms> self(this);
    RememberedLogin::load([self, request](const RememberedLogin::Values& values) {
        AccountForms* forms = self.get();
        if (!forms || forms->m_fillRequest != request)
            return;
        if (forms->m_loginTouched) {
            qCDebug(lcShell).noquote() << QStringLiteral("account forms: the player typed first; the remembered login is not filled in");
            return;
        }
        const FormsLayout& l = forms->m_layout;
        l.rememberToggle->setIsOn(false, false);
        l.rememberToggle->setIsOn(values.remember, false);
        l.loginName->setText(values.user, false);
        l.loginPassword->setText(values.password, false);
        // The fill above is quiet, so the toggle's handler has not run and the notice must be
        // refreshed directly.
        forms->showRememberNotice();
    });
}

void AccountForms::showRememberNotice()
{
    engine::Text* notice = m_layout.rememberNotice;
    if (!notice)
        return;
    if (!m_layout.rememberToggle->isOn()) {
        notice->node()->setActive(false);
        return;
    }
    // The answer comes through a callback, so the forms, the notice and the toggle are looked up
    // again at that time: a box unticked in the meantime keeps the notice hidden.
    engine::Weak<AccountForms> self(this);
    platform::services().credentials().checkAvailable([self](bool available) {
        if (AccountForms* forms = self.get())
            if (engine::Text* shown = forms->m_layout.rememberNotice)
                shown->node()->setActive(!available && forms->m_layout.rememberToggle->isOn());
    });
}

void AccountForms::DoLogin()
{
    const QString name = m_layout.loginName->text();
    const QString password = m_layout.loginPassword->text();
    // A failed check or a missing lobby function returns while the form is still open, with the
    // input in place. Only after both tests does the form close and the processing display start,
    // ahead of the lobby call.
    if (const auto error = checkLogin(name, password)) {
        showError(*error);
        return;
    }
    const LobbyCalls* lobby = lobbyFor("log in");
    if (!lobby || !lobby->DoLogin)
        return;
    showLogPanel(false);
    if (LoadingControl* shell = LoadingControl::instance())
        shell->showProcessing(true);
    lobby->DoLogin(name, password, m_layout.rememberToggle->isOn());
}

void AccountForms::showRegPanel(bool show)
{
    if (show) {
        for (engine::InputField* field : {m_layout.regName, m_layout.regPassword, m_layout.regRepeated})
            field->setText(QString());
    }
    pop(m_layout.regForm, show);
}

void AccountForms::DoReg()
{
    const QString name = m_layout.regName->text();
    const QString password = m_layout.regPassword->text();
    // The repeated password serves the check alone; the lobby receives just the name and the
    // password. This method leaves the form open.
    if (const auto error = checkRegistration(name, password, m_layout.regRepeated->text())) {
        showError(*error);
        return;
    }
    if (const LobbyCalls* lobby = lobbyFor("register"); lobby && lobby->DoReg)
        lobby->DoReg(name, password);
}

void AccountForms::DoLoginFB()
{
    if (const LobbyCalls* lobby = lobbyFor("log in with Facebook"); lobby && lobby->loginFacebook)
        lobby->loginFacebook();
}

void AccountForms::showPassLostPanel(bool show)
{
    if (!show) {
        pop(m_layout.passLostPanel, false);
        return;
    }
    const LobbyCalls* lobby = lobbyFor("give the lost-password address");
    const QString address = lobby && lobby->forgetPassURL ? lobby->forgetPassURL() : QString();
    if (AccountWebViews* views = AccountWebViews::instance())
        views->openWebview(address, true);
}

void AccountForms::openPassLostPanel()
{
    // The name already typed in the login form is carried over, so the player need not enter it
    // again.
    m_layout.passLostName->setText(m_layout.loginName->text());
    pop(m_layout.passLostPanel, true);
}

// With the built-in keyword and number, the account "an&1" gives "sms:0000?body=MATKHAU%20an%261".
// The result is already encoded, hence fromEncoded().
QUrl AccountForms::passLostMessage(const QString& account)
{
    // The body is percent-encoded whole, so a blank, "&", "#" or a Vietnamese letter in the
    // account name stays part of the message instead of breaking the address.
    const QByteArray body = QUrl::toPercentEncoding(AccountSettings::recoveryKeyword() + u' ' + account);
    const QByteArray number = QUrl::toPercentEncoding(AccountSettings::recoveryShortNumber());
    return QUrl::fromEncoded("sms:" + number + "?body=" + body, QUrl::StrictMode);
}

void AccountForms::DoPassLost()
{
    showPassLostPanel(false);
    const QUrl message = passLostMessage(m_layout.passLostName->text());
    // Only the scheme is logged on failure, which keeps the account name in the message body out
    // of the log.
    if (!platform::services().addressOpener().open(message))
        qCWarning(lcShell) << "cannot open a" << message.scheme() << "address";
}

void AccountForms::showAuthen(bool show)
{
    pop(m_layout.authenPanel, show);
}

void AccountForms::DoAuthen()
{
    // The web views are looked up when the reply arrives, not captured now, so views that have
    // gone by then are simply skipped.
    accountrequests::requestActivationPage(this, [](const QString& address) {
        if (AccountWebViews* views = AccountWebViews::instance())
            views->openWebview(address, false);
    });
}

} // namespace entry
