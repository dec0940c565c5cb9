#pragma once

#include "engine/component.h"
#include "entry/forms/form_rules.h"
#include "entry/forms/forms_layout.h"

#include <QString>
#include <QUrl>
#include <array>

namespace engine {
class Text;
}

namespace entry {

// The login and registration forms, the password recovery panel and the phone-activation
// panel of the shell: they check what the player typed, show the form errors and hand valid
// input to the lobby (LobbyLink). One per shell; reach it through instance().
class AccountForms : public engine::Component {
public:
    explicit AccountForms(const FormsLayout& layout) : m_layout(layout) {}

    static AccountForms* instance();
    const FormsLayout& layout() const { return m_layout; }

    // true: fills the form from the remembered credentials and pops it open; false: closes it.
    void showLogPanel(bool show);
    // "reg" opens the registration form, "log" the login form; any other text does nothing.
    void showLogPanel(const QString& which);
    void DoLogin();
    // true: empties the three inputs and pops the form open; false: closes it.
    void showRegPanel(bool show);
    void DoReg();
    void DoLoginFB();
    // true: the password-recovery page; false: closes the recovery panel and opens no page.
    void showPassLostPanel(bool show);
    // The recovery panel, from the login form's "forgotten" button.
    void openPassLostPanel();
    // Asks for a new password by text message, for the account typed in the recovery panel.
    void DoPassLost();
    void showAuthen(bool show);
    // Asks the server for the activation page and opens it.
    void DoAuthen();

    // The text message of the password recovery.
    static QUrl passLostMessage(const QString& account);

    // Shown under "Nhớ mật khẩu" while it is ticked on a device that cannot keep a password.
    static const QString kPasswordNotKept;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void bindButtons();
    void showError(const FormError& error);
    engine::Text* label(int slot) const;
    void pop(engine::Node* panel, bool show);
    void fillLoginForm();
    // Shows kPasswordNotKept when the toggle is on and the protected storage cannot keep the
    // password, hides it otherwise.
    void showRememberNotice();

    FormsLayout m_layout;
    int m_fillRequest = 0;
    // The player changed the login form since it was last asked to be filled: a late answer
    // of the protected storage must not replace what was typed.
    bool m_loginTouched = false;
    // The error labels' own texts (from the scene), by slot, for the checks that name none.
    std::array<QString, formlabel::kRegMismatch + 1> m_labelTexts;
};

} // namespace entry
