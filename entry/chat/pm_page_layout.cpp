#include "entry/chat/pm_page_layout.h"

#include "core/ui/chat_list_drag_hook.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "entry/avatar_art.h"
#include "entry/chat/chat_art.h"
#include "entry/chat/chat_box_layout.h"
#include "entry/chat/chat_fields.h"
#include "entry/shell_style.h"

namespace entry {

namespace {

using namespace ChatGeometry;

const QColor kRow(30, 48, 90);
const QColor kState(170, 182, 205);

// A row: its own picture and toggle; then, in this order, the avatar (picture 1), the
// selection mark (2), the online dot (3), the name (text 0) and the online state (text 1).
void buildRowTemplate(engine::Layout& content, ChatFields& fields)
{
    engine::Layout row = content.add(QStringLiteral("Row"));
    row.size(270, 84).rect(kRow, 10).active(false);
    auto* toggle = row.component<engine::Toggle>();
    toggle->setTargetGraphic(row.node()->getComponent<engine::Image>());
    row.add(QStringLiteral("Avatar")).anchor(0, 0.5).pos(44, 0).size(64, 64).image(AvatarArt::loadingSprite());
    // The selected row is marked by a stripe and keeps its colour though it takes no clicks.
    toggle->look().setDisabledColor(Qt::white);
    engine::Layout mark = row.add(QStringLiteral("Selected"));
    mark.anchor(0, 0.5).pos(5, 0).size(6, 70).rect(style::kTitle, 3);
    mark.node()->getComponent<engine::Image>()->setRaycastTarget(false);
    toggle->setCheckmark(mark);
    row.add(QStringLiteral("Dot")).anchor(0, 0.5).pos(70, -24).size(18, 18).image(ChatArt::offlineDot());
    row.add(QStringLiteral("Name"))
        .anchor(0, 0.5)
        .pivot(0, 0.5)
        .pos(88, 16)
        .size(172, 36)
        .plainText(QString(), 22, style::kBody, Qt::AlignLeft | Qt::AlignVCenter);
    row.add(QStringLiteral("State"))
        .anchor(0, 0.5)
        .pivot(0, 0.5)
        .pos(88, -20)
        .size(172, 30)
        .plainText(QString(), 20, kState, Qt::AlignLeft | Qt::AlignVCenter);
    fields.pmElementUser.set(0, row);
}

} // namespace

void buildPmPage(engine::Layout& bar, ChatFields& fields)
{
    // Covers the line list while the private tab is current.
    bar.add(QStringLiteral("Page")).pos(0, kListY).size(kListWidth, kListHeight).rect(style::kPanel, 10);
    engine::Layout rows = ChatPieces::addList(bar, QStringLiteral("Conversations"), -310, kListY, 300, kListHeight);
    rows.node()->getComponent<ui::MyScrollView>()->setType(-1); // paging only on the messages
    engine::Layout rowContent(rows.node()->findChild(u"Content"));
    buildRowTemplate(rowContent, fields);

    engine::Layout messages = ChatPieces::addList(bar, QStringLiteral("Messages"), 160, kListY, 620, kListHeight);
    messages.node()->getComponent<ui::MyScrollView>()->setType(1);
    fields.chatScrollView.set(1, messages.node()->getComponent<engine::ScrollView>());
    engine::Layout messageContent(messages.node()->findChild(u"Content"));
    fields.pmElementText = ChatPieces::addLineTemplate(messageContent, QStringLiteral("Message"), 22);
}

void buildPmPanel(engine::Layout& area, ChatBoxLayout& out)
{
    engine::Layout panel = style::addTitledPanel(area, QStringLiteral("PmPanel"), 760, 420, QStringLiteral("TIN NHẮN"));
    out.pmPanel = panel;
    // Callers name the panel; drawn as they wrote it.
    out.pmPanelTitle = panel.node()->findChild(u"Title")->getComponent<engine::Text>();
    out.pmPanelTitle->setRichText(false);
    engine::Text* hint = style::addBodyText(panel, 40, 660, 160);
    hint->setText(QStringLiteral("Gửi tin nhắn cho BQT trong mục Tin nhắn của hộp chat."));
    out.pmPanelOpenChat = style::addButton(panel, QStringLiteral("OpenChat"), QStringLiteral("Mở tin nhắn"), -130, -140,
                                           style::kOkButton, 240);
    out.pmPanelClose = style::addButton(panel, QStringLiteral("Close"), QStringLiteral("Đóng"), 130, -140,
                                        style::kCancelButton, 240);
}

} // namespace entry
