/*
 * Builds the shared pieces of the account panels, each as a named child of the layout passed in,
 * and returns a handle for the caller to keep. Positions are offsets from the parent's centre,
 * with y growing upwards. Panels and error labels are made inactive, while buttons, inputs and
 * toggles have no hiding of their own and appear with their panel.
 */
#include "entry/forms/form_widgets.h"

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "entry/shell_style.h"

namespace entry::formwidgets {

using engine::Layout;

const QColor kPanel(24, 38, 72);
const QColor kTitle(240, 200, 80);
const QColor kBody(235, 240, 250);
const QColor kGreen(46, 150, 84);
const QColor kBlue(52, 104, 196);
const QColor kRed(150, 60, 60);
const QColor kDim(0, 0, 0, 170);

namespace {
constexpr double kInputWidth = 580;
constexpr double kInputHeight = 70;
constexpr double kErrorWidth = 720;
} // namespace

Layout addPanel(Layout& parent, const QString& name, double w, double h, const QString& title)
{
    Layout panel = parent.add(name);
    panel.size(w, h).rect(kPanel, 24).active(false);
    // The 160 taken off the width keeps the title clear of the close button: in a panel 780 wide
    // the title ends at x = 310, and the button, centred at 345 and 64 wide, begins at 313.
    panel.add("Title").pos(0, h / 2 - 50).size(w - 160, 60).text(title, 36, kTitle);
    return panel;
}

engine::Button* addButton(Layout& parent, const QString& name, const QString& caption, double x, double y, double w,
                          double h, const QColor& color)
{
    Layout b = parent.add(name);
    b.pos(x, y).size(w, h).rect(color, 14);
    auto* button = b.component<engine::Button>();
    b.add("Caption").stretch().text(caption, 28, Qt::white);
    return button;
}

engine::Button* addCloseButton(Layout& panel, double w, double h)
{
    Layout b = panel.add("BtnClose");
    // A corner radius of 32, half the side, turns the square into a circle.
    b.pos(w / 2 - 45, h / 2 - 45).size(64, 64).rect(kRed, 32);
    auto* button = b.component<engine::Button>();
    b.add("Caption").stretch().text(QStringLiteral("X"), 30, Qt::white);
    return button;
}

engine::InputField* addInput(Layout& parent, const QString& name, const QString& placeholder, double y, bool password)
{
    Layout in = parent.add(name);
    in.pos(0, y).size(kInputWidth, kInputHeight);
    auto* field = in.component<engine::InputField>();
    field->setPlaceholder(placeholder);
    field->setFontSize(28);
    field->setPasswordMode(password);
    return field;
}

engine::Text* addErrorLabel(Layout& parent, const QString& name, const QString& text, double y)
{
    // Wider than the input and on one line, so the longest message never covers a field.
    Layout label = parent.add(name);
    label.pos(0, y).size(kErrorWidth, 36).plainText(text, 22, style::kErrorLabel);
    label.active(false);
    // The lookup relies on plainText above having given the node its Text component.
    auto* shown = label.node()->getComponent<engine::Text>();
    shown->setWrap(false);
    return shown;
}

engine::Toggle* addToggle(Layout& parent, const QString& name, const QString& caption, double x, double y)
{
    Layout box = parent.add(name);
    box.pos(x, y).size(44, 44).rect(kBody, 8);
    Layout mark = box.add("Checkmark");
    mark.size(28, 28).rect(kGreen, 6);
    auto* toggle = box.component<engine::Toggle>();
    toggle->setCheckmark(mark);
    // The caption's left edge falls at 140 - 110 = 30, which leaves 8 units after the box, whose
    // own edge is at 22.
    box.add("Caption").pos(140, 0).size(220, 44).text(caption, 24, kBody, int(Qt::AlignLeft | Qt::AlignVCenter));
    return toggle;
}

} // namespace entry::formwidgets
