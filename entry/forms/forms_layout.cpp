#include "entry/forms/forms_layout.h"

#include "engine/layout.h"
#include "entry/forms/form_widgets.h"
#include "entry/shell_style.h"

namespace entry {

FormsLayout buildFormsLayout(engine::Node* parent)
{
    FormsLayout out;
    engine::Layout root(parent, QStringLiteral("AccountForms"));
    root.stretch();
    out.root = root.node();
    out.errorColor = style::kErrorLabel; // the shell's one error colour
    // Later siblings draw on top: the forms, the recovery and activation panels, the frames.
    buildLoginForm(root, out);
    buildRegistrationForm(root, out);
    buildAccountPanels(root, out);
    return out;
}

} // namespace entry
