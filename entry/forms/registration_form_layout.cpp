/*
 * Builds the hidden registration panel, with separate labels for errors in the repeated password
 * itself and for a mismatch.
 */
#include "engine/layout.h"
#include "entry/forms/form_widgets.h"
#include "entry/forms/forms_layout.h"

namespace entry {

using namespace formwidgets;

void buildRegistrationForm(engine::Node* root, FormsLayout& out)
{
    constexpr double w = 780, h = 700;
    engine::Layout parent(root);
    engine::Layout form = addPanel(parent, QStringLiteral("RegisterPanel"), w, h, QStringLiteral("ĐĂNG KÝ"));
    out.regForm = form;
    out.regClose = addCloseButton(form, w, h);
    // Input rows are 120 apart (190, 70, -50) and each error label sits 57 below its input, which
    // leaves 4 units above the label and 10 below it before the next input.
    out.regName = addInput(form, QStringLiteral("InputName"), QStringLiteral("Tên tài khoản"), 190, false);
    // Starts empty because checkRegistration supplies the text for this field's failures; only the
    // mismatch label has its wording built in.
    out.regNameError = addErrorLabel(form, QStringLiteral("ErrorName"), QString(), 133);
    out.regPassword = addInput(form, QStringLiteral("InputPassword"), QStringLiteral("Mật khẩu"), 70, true);
    out.regPasswordError = addErrorLabel(form, QStringLiteral("ErrorPassword"), QString(), 13);
    out.regRepeated =
        addInput(form, QStringLiteral("InputRepeated"), QStringLiteral("Nhập lại mật khẩu"), -50, true);
    out.regRepeatedError = addErrorLabel(form, QStringLiteral("ErrorRepeated"), QString(), -107);
    out.regMismatchError = addErrorLabel(form, QStringLiteral("ErrorMismatch"),
                                         QStringLiteral("Mật khẩu nhập lại không khớp"), -147);
    out.regButton = addButton(form, QStringLiteral("BtnRegister"), QStringLiteral("Đăng ký"), 0, -250, 320, 76, kGreen);
}

} // namespace entry
