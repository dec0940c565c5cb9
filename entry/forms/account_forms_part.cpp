/*
 * Assembles the account area in a fixed order: the layout is built first, its widgets are then
 * published in the shell's slot lists, and finally the two controllers are attached to the
 * layout's root. Slots and controllers therefore refer to the same widgets.
 */
#include "entry/forms/account_forms_part.h"

#include "engine/node.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "entry/forms/account_forms.h"
#include "entry/forms/account_web_views.h"
#include "entry/forms/form_rules.h"
#include "entry/shell.h"

namespace entry {

namespace {

// The slot numbers every screen uses for the account panels.
constexpr int kLoginFormSlot = 2;
constexpr int kRegFormSlot = 4;
constexpr int kAuthenPanelSlot = 19;
constexpr int kWebFrameSlot = 34;
constexpr int kWebFrameLostPassSlot = 35;

// Other code finds these widgets by number alone, so a changed number or order here has to be
// matched wherever the slot is read.
void registerSlots(const FormsLayout& l, ShellSlots& registry)
{
    registry.loadingGojList.set(kLoginFormSlot, l.loginForm);
    registry.loadingGojList.set(kRegFormSlot, l.regForm);
    registry.loadingGojList.set(kAuthenPanelSlot, l.authenPanel);
    registry.loadingGojList.set(kWebFrameSlot, l.webFrame);
    registry.loadingGojList.set(kWebFrameLostPassSlot, l.webFrameLostPass);

    using namespace formlabel;
    registry.ldTextList.set(kLoginName, l.loginNameError);
    registry.ldTextList.set(kLoginPassword, l.loginPasswordError);
    registry.ldTextList.set(kRegName, l.regNameError);
    registry.ldTextList.set(kRegPassword, l.regPasswordError);
    registry.ldTextList.set(kRegRepeated, l.regRepeatedError);
    registry.ldTextList.set(kRegMismatch, l.regMismatchError);

    // The inputs are numbered by their place in the list: loginName is 0, regName 2 and
    // passLostName 5. Inserting a field anywhere but at the end shifts those after it.
    int input = 0;
    for (engine::InputField* field :
         {l.loginName, l.loginPassword, l.regName, l.regPassword, l.regRepeated, l.passLostName})
        registry.ldIpfList.set(input++, field);
    registry.ldTogList.set(0, l.rememberToggle);
    registry.ldColorList.set(0, l.errorColor);
}

} // namespace

void buildAccountForms(engine::Node& overlay, LoadingControl& shell)
{
    const FormsLayout layout = buildFormsLayout(&overlay);
    registerSlots(layout, shell);
    layout.root->addComponent<AccountForms>(layout);
    layout.root->addComponent<AccountWebViews>(layout);
}

} // namespace entry
