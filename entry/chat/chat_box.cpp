/*
 * Runs the chat window: it switches tabs, subscribes channels, and routes typed and received
 * lines. Opening goes from showChatBox through selectChatTab to the toggles, whose change
 * callback, _changeChatTog, swaps the bars and calls loadChatData. Two fields steer the rest:
 * m_currentChatTab says which bar is up, and m_currentChannel decides where sendSMG sends and
 * whether an arriving line is appended. Line paging, private conversations and table broadcasts
 * are handed to three helper members that hold a reference back to the box.
 */
#include "entry/chat/chat_box.h"

#include "core/net/server_connection.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/ui/chat_scroll_hooks.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "entry/chat/chat_frames.h"
#include "entry/chat/chat_requests.h"
#include "entry/shell.h"
#include "entry/shell_log.h"

namespace entry {

namespace {
engine::SingleLive<ChatBox, engine::Newcomer::LivesUnregistered> s_live;
constexpr int kTabCount = 3;
} // namespace

ChatBox* ChatBox::instance()
{
    return s_live.get();
}

// The fields and the layout are declared ahead of the three helpers, so they are ready when those
// receive *this; the channel and tab members declared later are not yet set at that point.
ChatBox::ChatBox(ChatFields fields, const ChatBoxLayout& layout, LoadingControl& shell)
    : m_fields(std::move(fields)), m_layout(layout), m_shell(&shell), m_lines(*this), m_pm(*this), m_broadcasts(*this)
{
}

QString ChatBox::myName()
{
    return services::AppState::instance().myName;
}

void ChatBox::awake()
{
    s_live.claim(this);
    bindControls();
    // The scroll hooks hold the box weakly and test it when called, so a drag that ends after the
    // box is gone does nothing.
    engine::Weak<ChatBox> self(this);
    ui::setChatScrollHooks(this, ui::ChatScrollHooks{
                                     [self] {
                                         if (self)
                                             self->chatScrollViewChanged();
                                     },
                                     [self] {
                                         if (self)
                                             self->chatPmScrollViewChanged();
                                     },
                                 });
}

void ChatBox::onDestroy()
{
    s_live.release(this);
}

void ChatBox::bindControls()
{
    for (int i = 0; i < kTabCount; ++i)
        if (engine::Toggle* tab = m_fields.chatTogList[i])
            tab->addOnValueChanged([this, i](bool) { _changeChatTog(i); });
    // Every bar's button reads the same input, number 0; sendSMG picks the destination from
    // m_currentChannel, not from the button pressed.
    for (engine::Button* send : m_layout.sendButtons)
        send->addOnClick([this] { sendSMG(0); });
    m_layout.closeButton->addOnClick([this] { onCloseButton(); });
    m_layout.emoticonButton->addOnClick([this] { showEmoTiconPanel(); });
    m_layout.pmPanelClose->addOnClick([this] { m_layout.pmPanel->setActive(false); });
    m_layout.pmPanelOpenChat->addOnClick([this] {
        m_layout.pmPanel->setActive(false);
        m_pm.openWith(m_pmPanelPartner);
        showChatBox(LoadingControl::CHANNEL_PRIVATE);
    });
    // Enter in the main input sends, like the button.
    if (engine::InputField* input = m_fields.chatPanelIpfList[0])
        input->addOnSubmit([this](const QString&) { sendSMG(0); });
}

void ChatBox::showSlot(int slot, bool show)
{
    LoadingControl* shell = m_shell.get();
    if (shell && shell->loadingGojList.has(slot))
        shell->loadingGojList[slot]->setActive(show);
}

void ChatBox::setTabLabel(int tab, bool selected)
{
    engine::Toggle* toggle = m_fields.chatTogList[tab];
    if (!toggle)
        return;
    // Colours 0 and 1 are the selected and unselected caption colours put there by
    // fillPicturesAndColours.
    if (auto* label = toggle->node()->getComponentInChildren<engine::Text>(true))
        label->setColor(m_fields.colorList[selected ? 0 : 1]);
}

void ChatBox::showChatBox(int channel)
{
    if (m_miniGameChats.owner && m_miniGameChats.call) {
        // Copied: the hook may set itself again while it runs.
        const auto openChat = m_miniGameChats.call;
        openChat(QStringLiteral("chatBox"));
    }
    // Clears the inputs from 0 up to the first missing index, so text left unsent does not
    // reappear when the box is opened again.
    for (int i = 0; m_fields.chatPanelIpfList.has(i); ++i)
        m_fields.chatPanelIpfList[i]->setText(QString());
    for (int entry : {0, 22})
        if (engine::Node* picker = m_fields.chatEmoPanel[entry])
            picker->setActive(false);

    engine::Toggle* tableTab = m_fields.chatTogList[TableTab];
    if (channel == LoadingControl::CHANNEL_PRIVATE) {
        m_lobbyPreviewOn = false;
        selectChatTab(PrivateTab);
    } else if (channel == LoadingControl::CHANNEL_TABLE) {
        if (tableTab) {
            tableTab->node()->setActive(true);
            tableTab->setInteractable(true);
        }
        selectChatTab(TableTab);
        m_lobbyPreviewOn = false;
        // At a table, closing the box must keep the table's broadcasts coming.
        m_openedFromLobby = false;
        m_broadcasts.buildQuickRows();
    } else if (channel == LoadingControl::CHANNEL_GENERAL) {
        if (tableTab) {
            tableTab->node()->setActive(true);
            // On the general channel the table tab stays in view but cannot be clicked; opening on
            // the table channel unlocks it.
            tableTab->setInteractable(false);
        }
        selectChatTab(GeneralTab);
        m_lobbyPreviewOn = true;
    }
    // Selecting the tab may already have loaded the channel through the toggle's callback, and
    // this test avoids subscribing twice. It is still needed when the tab did not change: at first
    // m_currentChatTab is GeneralTab while m_currentChannel is -1, so _changeChatTog returns early
    // and the general channel is subscribed here.
    if (channel != m_currentChannel)
        loadChatData(channel, false);
}

void ChatBox::selectChatTab(int tab)
{
    for (int i = 0; i < kTabCount; ++i) {
        if (engine::Toggle* toggle = m_fields.chatTogList[i])
            toggle->setIsOn(i == tab);
        // Labels are set here too, because _changeChatTog returns before colouring them when the
        // tab is already the current one.
        setTabLabel(i, i == tab);
    }
    engine::Node* box = m_fields.chatBox.get();
    // The list goes back to position (0, 0) just when a hidden box is shown; a box already open
    // keeps its place.
    if (box && !box->activeSelf()) {
        box->setActive(true);
        if (engine::ScrollView* lines = m_fields.chatScrollView[0])
            lines->setNormalizedPosition(QPointF(0, 0));
    }
}

void ChatBox::_changeChatTog(int tab)
{
    if (tab < 0 || tab >= kTabCount || tab == m_currentChatTab)
        return;
    engine::Toggle* toggle = m_fields.chatTogList[tab];
    // A switch can report twice, from the tab going off and from the one going on. Asking the
    // toggle itself drops the first report, so the switch is handled once, for the tab that is now
    // on.
    if (!toggle || !toggle->isOn())
        return;
    if (m_currentChatTab >= 0) {
        if (engine::Node* bar = m_fields.chatBotPanelList[m_currentChatTab])
            bar->setActive(false);
        setTabLabel(m_currentChatTab, false);
    }
    m_currentChatTab = tab;
    setTabLabel(tab, true);
    if (engine::Node* bar = m_fields.chatBotPanelList[tab])
        bar->setActive(true);
    // Every picker of the table tab goes, the open emoticon picker too: it belongs to the tab
    // that was left.
    for (int entry : {0, 21, 22})
        if (engine::Node* picker = m_fields.chatEmoPanel[entry])
            picker->setActive(false);
    if (tab == TableTab) {
        loadChatData(LoadingControl::CHANNEL_TABLE, false);
        // Entries 21 and 22 were hidden just above and come back for this tab; entry 0, the open
        // picker, stays closed until the emoticon button is used.
        for (int entry : {21, 22})
            if (engine::Node* picker = m_fields.chatEmoPanel[entry])
                picker->setActive(true);
    } else if (tab == PrivateTab) {
        loadChatData(LoadingControl::CHANNEL_PRIVATE, false);
        // loadChatData returns early for private messages without touching m_currentChannel.
        // Without this line sendSMG would still see the previous channel and send a private text
        // there.
        m_currentChannel = LoadingControl::CHANNEL_PRIVATE;
    } else {
        loadChatData(LoadingControl::CHANNEL_GENERAL, false);
    }
}

void ChatBox::loadChatData(int channel, bool preview)
{
    if (channel == LoadingControl::CHANNEL_PRIVATE) {
        m_pm.open();
        return;
    }
    // A false preview leaves the flag as it was; it does not turn the preview off.
    if (preview)
        m_lobbyPreviewOn = true;
    if (channel == m_currentChannel) {
        m_lines.loadChatLines(false);
        return;
    }
    // Set before the reply comes, so a second call for the same channel takes the paging branch
    // above instead of subscribing again. The first lines are loaded once the reply arrives, in
    // onChatSubscribed.
    m_currentChannel = channel;
    engine::Weak<ChatBox> self(this);
    ChatRequests::request([channel] { return ChatFrames::subscribe(channel); },
                          [self](protocol::InPacket&) {
                              if (self)
                                  self->onChatSubscribed();
                          },
                          {.owner = this});
}

void ChatBox::onChatSubscribed()
{
    m_lines.loadChatLines(true);
}

void ChatBox::OpenChat()
{
    showSlot(kShortcutSlot, false);
    // The shortcut and the lobby's chat button both land here: hiding the shortcut alone
    // would leave the player with nothing to chat in.
    showChatBox(LoadingControl::CHANNEL_GENERAL);
    // Makes the close button go on to CloseChat, which brings the shortcut back. Opening on the
    // table channel resets it.
    m_openedFromLobby = true;
}

// Does not hide the box itself; onCloseButton calls closeChatPanel for that first.
void ChatBox::CloseChat()
{
    m_openedFromLobby = false;
    if (net::ServerConnection* connection = net::ServerConnection::Current())
        connection->RemovePersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("BROADCAST")));
    showSlot(kShortcutSlot, true);
}

void ChatBox::closeChatPanel()
{
    if (engine::Node* box = m_fields.chatBox.get())
        box->setActive(false);
}

void ChatBox::onCloseButton()
{
    closeChatPanel();
    // Opened from the lobby: no table's broadcasts to keep, and the shortcut comes back.
    if (m_openedFromLobby)
        CloseChat();
}

void ChatBox::sendSMG(int inputIndex)
{
    const bool emoticon = inputIndex == TableBroadcasts::kEmoticonInput;
    engine::InputField* main = m_fields.chatPanelIpfList[0];
    // An emoticon carries no typed text, so an empty input must not stop it; for the other sends,
    // empty text ends here on every channel.
    if (!emoticon && (!main || main->text().isEmpty()))
        return;
    if (m_currentChannel == LoadingControl::CHANNEL_TABLE) {
        m_broadcasts.send(inputIndex);
        return;
    }
    // The emoticon send has no input field of its own: it speaks only at a table.
    if (emoticon || !m_fields.chatPanelIpfList.has(inputIndex)) {
        qCWarning(lcShell).noquote() << QStringLiteral("chat: input %1 has no field on channel %2, nothing sent") .arg(inputIndex) .arg(m_currentChannel);
        return;
    }
    // The channel is -1 until one has been loaded, and then there is nowhere to send.
    if (m_currentChannel < 0)
        return;
    engine::InputField* field = m_fields.chatPanelIpfList[inputIndex];
    const QString text = field->text();
    // A private line goes to the conversation shown, never to a channel of everybody.
    if (m_currentChannel == LoadingControl::CHANNEL_PRIVATE) {
        if (m_pm.sendToPartner(text))
            field->setText(QString());
        return;
    }
    const int channel = m_currentChannel;
    // As with private lines, the input is emptied just when the send reports true; otherwise the
    // text stays for another try.
    if (ChatRequests::post([text, channel] { return ChatFrames::send(text, channel); }))
        field->setText(QString());
}

void ChatBox::chatMSGRecv(int channel, const QString& name, const QString& text)
{
    const QString line = name + QStringLiteral(": ") + text;
    // General lines are noted even while another channel is shown, so the preview keeps up; the
    // list below takes a line only if its channel is the current one.
    if (channel == LoadingControl::CHANNEL_GENERAL)
        m_lines.notePreviewLine(line);
    refreshLobbyChatPreview();
    if (channel == m_currentChannel)
        m_lines.appendChatLine(line, !name.isEmpty() && name == myName());
}

void ChatBox::refreshLobbyChatPreview()
{
    if (!m_lobbyPreviewOn)
        return;
    if (m_lobbyPreview.owner && m_lobbyPreview.call) {
        const auto show = m_lobbyPreview.call;
        show(m_lines.chatPreviewLines());
    }
}

void ChatBox::showBroadcastMessage(int kind, const QString& sender, const QString& text, const QString& emoticonCode,
                                   int channel)
{
    m_broadcasts.showBroadcastMessage(kind, sender, text, emoticonCode, channel);
}

void ChatBox::showEmoTiconPanel()
{
    m_broadcasts.showEmoTiconPanel();
}

void ChatBox::chatScrollViewChanged()
{
    engine::ScrollView* list = m_fields.chatScrollView[0];
    engine::Node* content = list ? list->content() : nullptr;
    // The content hangs from the top of the list, so y is 0 at the top and grows on scrolling
    // down. At 3 the next page is requested, at 40 nothing happens.
    if (!content || content->position().y() > 5)
        return;
    m_lines.loadChatLines(false);
}

void ChatBox::chatPmScrollViewChanged()
{
    m_pm.chatPmScrollViewChanged();
}

void ChatBox::showPmPanel(const QString& partner, const QString& title)
{
    LoadingControl* shell = m_shell.get();
    if (!shell)
        return;
    // Kept for the panel's button, whose handler is bound once in bindControls and reads this at
    // the click; a later call replaces the partner.
    m_pmPanelPartner = partner;
    if (!title.isEmpty())
        if (engine::Text* label = shell->ldTextList[kPmTitleSlot])
            label->setText(title);
    if (engine::Node* panel = shell->loadingGojList[kPmPanelSlot])
        panel->setActive(true);
}

// There is room for one hook: a later owner replaces the earlier. The owner is held weakly, and
// once it is gone showChatBox skips the call, so whatever the function captured from it is not
// used.
void ChatBox::setMiniGameChats(const engine::Object* owner, std::function<void(const QString&)> openChat)
{
    m_miniGameChats = {engine::Weak<const engine::Object>(owner), std::move(openChat)};
}

void ChatBox::setLobbyPreview(const engine::Object* owner, std::function<void(const QStringList&)> show)
{
    m_lobbyPreview = {engine::Weak<const engine::Object>(owner), std::move(show)};
}

} // namespace entry
