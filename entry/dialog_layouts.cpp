/*
 * Builds the shell's shared dialogs and stores their nodes, texts and buttons in ShellLayout for
 * the code that shows them. The error and version dialogs go through addMessagePanel and come in
 * two shapes, a wide one and a tall one, each with its own slots. The confirm and question dialogs
 * are built directly, because each handles its dimming in its own way. Nothing is shown or wired
 * to a click here.
 */
#include "entry/dialog_layouts.h"

#include "engine/layout.h"
#include "engine/modal.h"
#include "engine/widgets/list_layout.h"
#include "entry/dialog_anim.h"
#include "entry/shell_layout.h"
#include "entry/shell_style.h"

namespace entry {

namespace {

const QString kNotice = QStringLiteral("Thông báo");
const QString kConfirmTitle = QStringLiteral("Xác nhận");
constexpr double kButtonGap = 80;

// Plain pointers into the node tree, which owns both; callers copy them into ShellLayout.
struct MessagePanel {
    engine::Node* panel;
    engine::Text* text;
};

// A titled panel with a text filling its middle. It is modal: while it is up, a dimming
// backdrop covers the screen and nothing beneath takes input.
MessagePanel addMessagePanel(engine::Layout& parent, const QString& name, double w, double h)
{
    // A sibling of the panel rather than its child, added ahead of it. It starts hidden and is
    // handed to the panel's Modal below.
    engine::Layout backdrop = parent.add(name + QStringLiteral("Backdrop"));
    backdrop.stretch().rect(style::kDim).active(false);
    engine::Layout panel = style::addTitledPanel(parent, name, w, h, kNotice);
    panel.component<engine::Modal>(backdrop.node());
    // The text leaves room for title and buttons: a 900 by 440 panel gets a text box of 820 by
    // 210.
    engine::Text* text = style::addBodyText(panel, 10, w - 80, h - 230);
    return {panel, text};
}

// The row of a dialog's buttons: those shown sit side by side, centred on the dialog, so a
// dialog left with one button shows it in the middle.
engine::Layout addButtonRow(engine::Layout& dialog, double y)
{
    engine::Layout row = dialog.add(QStringLiteral("Buttons"));
    // The width starts at 0 because the list below is told to fit itself to its buttons.
    row.pos(0, y).size(0, style::kButtonHeight);
    auto* list = row.component<engine::ListLayout>(engine::ListLayout::Direction::Horizontal);
    list->setSpacing(kButtonGap);
    list->setFitToContent(true);
    list->setExpandChildren(false);
    return row;
}

} // namespace

void buildErrorPopups(engine::Layout& parent, ShellLayout& out)
{
    // Landscape: wide and low; portrait: narrow and tall.
    MessagePanel wide = addMessagePanel(parent, QStringLiteral("ErrorPanel"), 900, 440);
    engine::Layout widePanel(wide.panel);
    out.errorPanel = wide.panel;
    out.errorText = wide.text;
    // The button's centre lies 65 units above the lower edge: 440 / 2 - 155. The tall panel keeps
    // the same distance with 620 / 2 - 245, so a change of height needs a new y as well.
    out.errorOk = style::addButton(widePanel, QStringLiteral("BtnOk"), QStringLiteral("OK"), 0, -155, style::kOkButton);

    MessagePanel tall = addMessagePanel(parent, QStringLiteral("ErrorPanel2"), 640, 620);
    engine::Layout tallPanel(tall.panel);
    out.errorPanel2 = tall.panel;
    out.errorText2 = tall.text;
    out.errorOk2 = style::addButton(tallPanel, QStringLiteral("BtnOk"), QStringLiteral("OK"), 0, -245, style::kOkButton);
}

void buildVersionDialogs(engine::Layout& parent, ShellLayout& out)
{
    const QString update = QStringLiteral("Cập nhật");
    const QString close = QStringLiteral("Đóng");

    MessagePanel wide = addMessagePanel(parent, QStringLiteral("CheckVerPanel"), 1000, 500);
    engine::Layout widePanel(wide.panel);
    // The 65 units from the lower edge hold here too: 500 / 2 - 185, and 700 / 2 - 285 for the
    // tall one.
    engine::Layout wideRow = addButtonRow(widePanel, -185);
    out.checkVerPanel = wide.panel;
    out.checkVerText = wide.text;
    // Buttons in a row are given 0, 0, since the list places them. The update button is added
    // first and so comes first in the row.
    out.checkVerUpdate = style::addButton(wideRow, QStringLiteral("BtnUpdate"), update, 0, 0, style::kOkButton);
    out.checkVerClose = style::addButton(wideRow, QStringLiteral("BtnClose"), close, 0, 0, style::kCancelButton);

    MessagePanel tall = addMessagePanel(parent, QStringLiteral("CheckVerPanel2"), 680, 700);
    engine::Layout tallPanel(tall.panel);
    engine::Layout tallRow = addButtonRow(tallPanel, -285);
    out.checkVerPanel2 = tall.panel;
    out.checkVerText2 = tall.text;
    out.checkVerUpdate2 = style::addButton(tallRow, QStringLiteral("BtnUpdate"), update, 0, 0, style::kOkButton);
    out.checkVerClose2 = style::addButton(tallRow, QStringLiteral("BtnClose"), close, 0, 0, style::kCancelButton);
}

void buildConfirmDialog(engine::Layout& parent, ShellLayout& out)
{
    // A separate node with its own slot, not tied to the dialog: showing the dialog alone does not
    // dim the screen.
    parent.add(QStringLiteral("BlackPanel")).stretch().rect(style::kDim).active(false).keep(out.blackPanel);
    engine::Layout dialog = style::addTitledPanel(parent, QStringLiteral("ConfirmDialog"), 1000, 520, kConfirmTitle);
    dialog.keep(out.confirmDialog);
    // Kept so that openers can play the opening and the roll-back; of the dialogs built here only
    // this one has the animation.
    out.confirmDialogAnim = dialog.component<DialogAnim>();
    // Its backdrop is the black panel, which its openers and closing switch themselves.
    dialog.component<engine::Modal>();
    // The offers shown here are several lines of bullets: left aligned.
    out.confirmText = style::addBodyText(dialog, 20, 900, 300, int(Qt::AlignLeft | Qt::AlignVCenter));
    engine::Layout row = addButtonRow(dialog, -185);
    out.btnDoConfirm = style::addButton(row, QStringLiteral("BtnDoConfirm"), QStringLiteral("Đồng ý"), 0, 0,
                                        style::kOkButton);
    out.confirmClose = style::addButton(row, QStringLiteral("BtnClose"), QStringLiteral("Đóng"), 0, 0,
                                        style::kCancelButton);
}

void buildQuestionDialog(engine::Layout& parent, ShellLayout& out)
{
    engine::Layout dialog = parent.add(QStringLiteral("QuestionDialog"));
    // The dialog node is itself the dimming layer, stretched over its parent, and the box is its
    // child. Switching this one node shows or hides both.
    dialog.stretch().rect(style::kDim).active(false).keep(out.questionDialog);
    dialog.component<engine::Modal>();
    engine::Layout box = style::addTitledPanel(dialog, QStringLiteral("Box"), 900, 440, kConfirmTitle);
    // The box stays active for good; left inactive, it would not appear when the outer node is
    // switched on.
    box.active(true);
    out.questionText = style::addBodyText(box, 20, 800, 200);
    // The two buttons have fixed places 150 units either side of the middle, not a row, so hiding
    // one would not centre the other.
    out.questionButton = style::addButton(box, QStringLiteral("BtnYes"), QStringLiteral("Đồng ý"), -150, -155,
                                          style::kOkButton);
    out.questionClose = style::addButton(box, QStringLiteral("BtnNo"), QStringLiteral("Đóng"), 150, -155,
                                         style::kCancelButton);
}

} // namespace entry
