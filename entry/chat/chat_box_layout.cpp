/*
 * Builds the chat window's node tree in code and hands its parts to the controller by two routes:
 * numbered slots in ChatFields, and the ChatBoxLayout it returns. buildChatBoxLayout creates the
 * hidden box, then lets one builder per part add tabs, line list, bars, input and pickers to it.
 * The slot numbers are a contract with ChatBox, which looks its controls up by the same indices.
 * The ChatPieces functions make the scroll lists and row templates.
 */
#include "entry/chat/chat_box_layout.h"

#include "core/ui/chat_list_drag_hook.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/list_layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/toggle_group.h"
#include "entry/chat/broadcast_layout.h"
#include "entry/chat/chat_art.h"
#include "entry/chat/chat_fields.h"
#include "entry/chat/pm_page_layout.h"
#include "entry/shell_style.h"

namespace entry {

namespace {

using namespace ChatGeometry;

const QColor kListBack(14, 24, 50);
const QColor kTabOff(36, 56, 100);
const QColor kTabOn(60, 96, 165);
const QColor kSelected = style::kTitle;
const QColor kUnselected(170, 182, 205);
const QColor kOwnLine(120, 220, 140);

void buildTabs(engine::Layout& box, ChatFields& fields)
{
    const QString captions[] = {QStringLiteral("Kênh chung"), QStringLiteral("Tin nhắn"), QStringLiteral("Trong bàn")};
    auto* group = box.component<engine::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        engine::Layout tab = box.add(QStringLiteral("Tab%1").arg(i));
        // Centres fall at -345, -45 and 255; with a width of 290 and a step of 300, neighbours
        // stand 10 apart and the last ends at 400, clear of the close button.
        tab.pos(-345 + 300 * i, 385).size(290, 64).rect(kTabOff, 12);
        auto* toggle = tab.component<engine::Toggle>();
        engine::Layout on = tab.add(QStringLiteral("On"));
        on.stretch().rect(kTabOn, 12);
        tab.add(QStringLiteral("Label")).stretch().text(captions[i], 28, i == 0 ? kSelected : kUnselected);
        toggle->setTargetGraphic(tab.node()->getComponent<engine::Image>());
        toggle->setCheckmark(on);
        // The general tab is the current one until the box is first opened elsewhere.
        toggle->setIsOn(i == 0, false);
        toggle->setGroup(group);
        fields.chatTogList.set(i, toggle);
    }
}

void buildLineList(engine::Layout& box, ChatFields& fields)
{
    engine::Layout list = ChatPieces::addList(box, QStringLiteral("Lines"), 0, kListY, kListWidth, kListHeight);
    list.node()->getComponent<ui::MyScrollView>()->setType(0);
    fields.chatScrollView.set(0, list.node()->getComponent<engine::ScrollView>());
    // addList returns the viewport, so the rows' parent is found by its name, which must match the
    // one addList gives it.
    engine::Layout content(list.node()->findChild(u"Content"));
    // Despite its name, this field receives the hidden row template, not the content node around
    // it.
    fields.lineChatContent = ChatPieces::addLineTemplate(content, QStringLiteral("Line"), 24);
}

// Each tab's own bar; the private tab's holds its whole page.
void buildBars(engine::Layout& box, ChatFields& fields, ChatBoxLayout& out)
{
    for (int i = 0; i < 3; ++i) {
        engine::Layout bar = box.add(QStringLiteral("Bar%1").arg(i));
        // The general bar starts active to match ChatBox's initial m_currentChatTab. A tab change
        // switches off just the bar of the tab it leaves, so a second active bar would stay on
        // screen.
        bar.stretch().active(i == 0);
        if (i == 1)
            buildPmPage(bar, fields);
        out.sendButtons[size_t(i)] =
            style::addButton(bar, QStringLiteral("Send"), QStringLiteral("Gửi"), kSendX, kInputRowY, style::kOkButton, 200);
        fields.chatBotPanelList.set(i, bar);
    }
}

void buildInput(engine::Layout& box, ChatFields& fields)
{
    // A child of the box, not of a bar, so it stays when the tabs change. It spans x from -460 to
    // 140, leaving room for the emoticon button at 190 and the send button at 360.
    engine::Layout input = box.add(QStringLiteral("Input"));
    input.pos(-160, kInputRowY).size(600, 70);
    auto* field = input.component<engine::InputField>();
    field->setPlaceholder(QStringLiteral("Nhập nội dung chat..."));
    field->setFontSize(26);
    fields.chatPanelIpfList.set(0, field);
}

void fillPicturesAndColours(ChatFields& fields)
{
    fields.chatSpritesList.set(0, ChatArt::onlineDot());
    fields.chatSpritesList.set(1, ChatArt::offlineDot());
    // Slots 0 and 1 hold the dots, so the emoticon with code n sits in slot n + 1: code 1 in slot
    // 2, code 20 in slot 21.
    for (int k = 0; k < ChatArt::kEmoticonCount; ++k)
        fields.chatSpritesList.set(k + 2, ChatArt::emoticon(k + 1));
    fields.colorList.set(0, kSelected);
    fields.colorList.set(1, kUnselected);
    fields.colorList.set(2, kOwnLine);
}

} // namespace

namespace ChatPieces {

engine::Layout addList(engine::Layout& parent, const QString& name, double x, double y, double w, double h)
{
    engine::Layout view = parent.add(name);
    view.pos(x, y).size(w, h).rect(kListBack, 10).clip();
    auto* scroll = view.component<engine::ScrollView>();
    scroll->setScrollSensitivity(60);
    view.component<ui::MyScrollView>();
    engine::Layout content = view.add(QStringLiteral("Content"));
    // Anchored and pivoted at the viewport's top edge, so the content grows downward and rests at
    // y 0 when scrolled to the top; ChatBox::chatScrollViewChanged relies on that to detect the
    // top.
    content.anchors(0, 1, 1, 1).pivot(0.5, 1).pos(0, 0);
    content.node()->setSizeDelta(QSizeF(0, h));
    auto* stack = content.component<engine::ListLayout>();
    stack->setPadding(QMarginsF(14, 10, 14, 10));
    stack->setSpacing(4);
    stack->setFitToContent(true);
    return view;
}

engine::Node* addLineTemplate(engine::Layout& content, const QString& name, int fontSize)
{
    engine::Layout line = content.add(name);
    // Uses plainText, unlike the fixed captions, because these rows show what players typed.
    line.size(100, 50).plainText(QString(), fontSize, style::kBody, Qt::AlignLeft | Qt::AlignVCenter).active(false);
    return line;
}

} // namespace ChatPieces

// Must run before the ChatBox is constructed, since that takes the filled fields and the returned
// layout by value.
ChatBoxLayout buildChatBoxLayout(engine::Node* overlay, ChatFields& fields)
{
    ChatBoxLayout out;
    engine::Layout area(overlay, QStringLiteral("Chat"));
    area.stretch();
    out.root = area;

    engine::Layout box = area.add(QStringLiteral("ChatBox"));
    box.size(kBoxWidth, kBoxHeight).rect(style::kPanel, 24).active(false);
    fields.chatBox = box.node();
    buildTabs(box, fields);
    engine::Layout close = box.add(QStringLiteral("Close"));
    close.pos(462, 395).size(60, 60).rect(style::kCancelButton, 30);
    out.closeButton = close.component<engine::Button>();
    close.add(QStringLiteral("X")).stretch().text(QStringLiteral("X"), 30, Qt::white);

    buildLineList(box, fields);
    buildBars(box, fields, out);
    buildInput(box, fields);
    // Receives `out` along with the fields, as buildPmPanel does below: ChatBox::bindControls uses
    // the buttons in it without a null test, so they must all be set by the time this function
    // returns.
    buildBroadcastPickers(box, fields, out);
    fillPicturesAndColours(fields);
    // Placed under the area, which stays active, and not under the box, so the private-message
    // panel can show while the box is hidden.
    buildPmPanel(area, out);
    return out;
}

} // namespace entry
