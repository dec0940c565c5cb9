/*
 * Builds the hidden login panel and stores its widgets in the FormsLayout passed in, so that
 * controllers need not look nodes up by name. The offsets are worked out by hand from the sizes
 * fixed in the form widgets, so a change of size there shifts the gaps here.
 */
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/forms/account_forms.h"
#include "entry/forms/form_widgets.h"
#include "entry/forms/forms_layout.h"

namespace entry {

using namespace formwidgets;

void buildLoginForm(engine::Node* root, FormsLayout& out)
{
    constexpr double w = 780, h = 640;
    engine::Layout parent(root);
    engine::Layout form = addPanel(parent, QStringLiteral("LoginPanel"), w, h, QStringLiteral("ĐĂNG NHẬP"));
    out.loginForm = form;
    out.loginClose = addCloseButton(form, w, h);
    out.loginName = addInput(form, QStringLiteral("InputName"), QStringLiteral("Tên tài khoản"), 160, false);
    // The input above spans y 125 to 195 and this label 87 to 123, which fits it between that
    // input and the next one, whose top is at 80.
    out.loginNameError =
        addErrorLabel(form, QStringLiteral("ErrorName"), QStringLiteral("Vui lòng nhập tên tài khoản"), 105);
    out.loginPassword = addInput(form, QStringLiteral("InputPassword"), QStringLiteral("Mật khẩu"), 45, true);
    out.loginPasswordError =
        addErrorLabel(form, QStringLiteral("ErrorPassword"), QStringLiteral("Vui lòng nhập mật khẩu"), -10);
    // At x = -268 the 44-wide box starts at -290, in line with the left edge of the 580-wide
    // inputs.
    out.rememberToggle = addToggle(form, QStringLiteral("ToggleRemember"), QStringLiteral("Nhớ mật khẩu"), -268, -70);
    out.rememberNotice = addErrorLabel(form, QStringLiteral("RememberNotice"), AccountForms::kPasswordNotKept, -110);
    // The fill is fully transparent, so only the caption shows.
    out.loginForgot =
        addButton(form, QStringLiteral("BtnForgot"), QStringLiteral("Quên mật khẩu?"), 170, -70, 260, 48, QColor(0, 0, 0, 0));
    out.loginForgot->caption()->setFontSize(24);
    out.loginForgot->caption()->setColor(kTitle);
    out.loginButton = addButton(form, QStringLiteral("BtnLogin"), QStringLiteral("Đăng nhập"), -140, -165, 260, 72, kGreen);
    out.loginToRegister =
        addButton(form, QStringLiteral("BtnRegister"), QStringLiteral("Đăng ký"), 140, -165, 260, 72, kBlue);
    // The 540 width matches the pair above, which runs from -270 to 270 with a gap of 20.
    out.loginFacebook = addButton(form, QStringLiteral("BtnFacebook"), QStringLiteral("Đăng nhập bằng Facebook"), 0,
                                  -260, 540, 64, QColor(59, 89, 152));
}

} // namespace entry
