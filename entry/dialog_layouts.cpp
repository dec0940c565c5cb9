#include "entry/dialog_layouts.h"

#include "engine/layout.h"
#include "entry/dialog_anim.h"
#include "entry/shell_layout.h"
#include "entry/shell_style.h"

namespace entry {

namespace {

const QString kNotice = QStringLiteral("Thông báo");
const QString kConfirmTitle = QStringLiteral("Xác nhận");

struct MessagePanel {
    engine::Node* panel;
    engine::Text* text;
};

// A titled panel with a text filling its middle.
MessagePanel addMessagePanel(engine::Layout& parent, const QString& name, double w, double h)
{
    engine::Layout panel = style::addTitledPanel(parent, name, w, h, kNotice);
    engine::Text* text = style::addBodyText(panel, 10, w - 80, h - 230);
    return {panel, text};
}

} // namespace

void buildErrorPopups(engine::Layout& parent, ShellLayout& out)
{
    // Landscape: wide and low; portrait: narrow and tall.
    MessagePanel wide = addMessagePanel(parent, QStringLiteral("ErrorPanel"), 900, 440);
    engine::Layout widePanel(wide.panel);
    out.errorPanel = wide.panel;
    out.errorText = wide.text;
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
    out.checkVerPanel = wide.panel;
    out.checkVerText = wide.text;
    out.checkVerUpdate = style::addButton(widePanel, QStringLiteral("BtnUpdate"), update, -150, -185, style::kOkButton);
    out.checkVerClose = style::addButton(widePanel, QStringLiteral("BtnClose"), close, 150, -185, style::kCancelButton);

    MessagePanel tall = addMessagePanel(parent, QStringLiteral("CheckVerPanel2"), 680, 700);
    engine::Layout tallPanel(tall.panel);
    out.checkVerPanel2 = tall.panel;
    out.checkVerText2 = tall.text;
    out.checkVerUpdate2 = style::addButton(tallPanel, QStringLiteral("BtnUpdate"), update, -150, -285, style::kOkButton);
    out.checkVerClose2 = style::addButton(tallPanel, QStringLiteral("BtnClose"), close, 150, -285, style::kCancelButton);
}

void buildConfirmDialog(engine::Layout& parent, ShellLayout& out)
{
    parent.add(QStringLiteral("BlackPanel")).stretch().rect(style::kDim).active(false).keep(out.blackPanel);
    engine::Layout dialog = style::addTitledPanel(parent, QStringLiteral("ConfirmDialog"), 1000, 520, kConfirmTitle);
    dialog.keep(out.confirmDialog);
    out.confirmDialogAnim = dialog.component<DialogAnim>();
    // The offers shown here are several lines of bullets: left aligned.
    out.confirmText = style::addBodyText(dialog, 20, 900, 300, int(Qt::AlignLeft | Qt::AlignVCenter));
    out.btnDoConfirm = style::addButton(dialog, QStringLiteral("BtnDoConfirm"), QStringLiteral("Đồng ý"), -150, -185,
                                        style::kOkButton);
    out.confirmClose = style::addButton(dialog, QStringLiteral("BtnClose"), QStringLiteral("Đóng"), 150, -185,
                                        style::kCancelButton);
}

void buildQuestionDialog(engine::Layout& parent, ShellLayout& out)
{
    engine::Layout dialog = parent.add(QStringLiteral("QuestionDialog"));
    dialog.stretch().rect(style::kDim).active(false).keep(out.questionDialog);
    engine::Layout box = style::addTitledPanel(dialog, QStringLiteral("Box"), 900, 440, kConfirmTitle);
    box.active(true);
    out.questionText = style::addBodyText(box, 20, 800, 200);
    out.questionButton = style::addButton(box, QStringLiteral("BtnYes"), QStringLiteral("Đồng ý"), -150, -155,
                                          style::kOkButton);
    out.questionClose = style::addButton(box, QStringLiteral("BtnNo"), QStringLiteral("Đóng"), 150, -155,
                                         style::kCancelButton);
}

} // namespace entry
