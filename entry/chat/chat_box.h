#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "entry/chat/broadcast_messages.h"
#include "entry/chat/chat_box_layout.h"
#include "entry/chat/chat_lines.h"
#include "entry/chat/chat_fields.h"
#include "entry/chat/pm_conversations.h"
#include "entry/shell_slot_numbers.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace entry {

class LoadingControl;

// The shell's one chat window, with three tabs: the general channel, private messages and
// the table channel. It subscribes a channel, pages its recent lines, adds the lines that
// arrive while it is open and sends what the player types; at a table it speaks through
// table broadcasts instead. One per shell; every screen reaches it through instance().
class ChatBox : public engine::Component {
public:
    // Tabs, in the order of chatTogList.
    enum Tab { GeneralTab = 0, PrivateTab = 1, TableTab = 2 };
    // The shell's fields used here: the private-message panel, its title, the lobby shortcut.
    static constexpr int kPmPanelSlot = 11;
    static constexpr int kPmTitleSlot = 8;
    static constexpr int kShortcutSlot = shellslot::kFloatingShortcut;

    static ChatBox* instance();

    ChatBox(ChatFields fields, const ChatBoxLayout& layout, LoadingControl& shell);

    ChatFields& fields() { return m_fields; }
    const ChatBoxLayout& layout() const { return m_layout; }

    // --- opening, tabs and closing ---
    // Opens the box on CHANNEL_GENERAL (the table list, the chess rooms), CHANNEL_TABLE (the
    // tables) or CHANNEL_PRIVATE; another channel than the one shown subscribes it afresh.
    void showChatBox(int channel);
    // Subscribes a channel, or pages it when it is already the current one; the private
    // channel subscribes the private messages and loads the conversations. `preview` also
    // lets general lines refresh the table list's preview.
    void loadChatData(int channel, bool preview);
    // A tab toggle changed (bound to each toggle with its index).
    void _changeChatTog(int tab);
    // The lobby's chat button and the floating shortcut: hides the shortcut and opens the box
    // on the general channel; closing it then shows the shortcut again.
    void OpenChat();
    // Drops the lasting "BROADCAST" handler and shows the floating shortcut again.
    void CloseChat();
    void closeChatPanel();

    // --- sending and receiving ---
    // The send button (0), a quick phrase (0) or an emoticon (100). On the private tab the
    // text goes to the selected conversation's partner ("PM.CREATE").
    void sendSMG(int inputIndex);
    // A chat line arrived (the lobby's "CHAT.MSG" handler, on the general channel).
    void chatMSGRecv(int channel, const QString& name, const QString& text);
    // While the preview is on, hands the table list's preview the newest general lines.
    void refreshLobbyChatPreview();
    // A table broadcast of kind TYPE_EMOTICON or TYPE_QUICK_MESSAGE arrived.
    void showBroadcastMessage(int kind, const QString& sender, const QString& text, const QString& emoticonCode,
                              int channel);
    // The table tab's emoticon button: opens or closes the picker.
    void showEmoTiconPanel();

    // --- paging, when a drag on a list ends ---
    void chatScrollViewChanged();
    void chatPmScrollViewChanged();

    // Shows the separate private-message panel, titled `title` unless it is empty; its button
    // opens the private tab on a conversation with `partner` (when not empty).
    void showPmPanel(const QString& partner, const QString& title);

    // --- state ---
    int currentChannel() const { return m_currentChannel; }
    int currentChatTab() const { return m_currentChatTab; }
    bool lobbyPreviewOn() const { return m_lobbyPreviewOn; }
    ChatLines& lines() { return m_lines; }
    PmConversations& privateMessages() { return m_pm; }
    TableBroadcasts& broadcasts() { return m_broadcasts; }
    // The player's own name, or empty when not logged in.
    static QString myName();

    // Hooks of neighbouring screens, each dropped once its owner is gone: the mini games'
    // chat windows (told "chatBox" when the box opens) and the table list's chat preview
    // (the newest general lines, oldest first, at most three).
    void setMiniGameChats(const engine::Object* owner, std::function<void(const QString& key)> openChat);
    void setLobbyPreview(const engine::Object* owner, std::function<void(const QStringList& lines)> show);

protected:
    void awake() override;
    void onDestroy() override;

private:
    template <class F>
    struct Hook {
        engine::Weak<const engine::Object> owner;
        F call;
    };

    void bindControls();
    void selectChatTab(int tab);
    void setTabLabel(int tab, bool selected);
    void showSlot(int slot, bool show);
    void onChatSubscribed();
    void onCloseButton();

    ChatFields m_fields;
    ChatBoxLayout m_layout;
    engine::Weak<LoadingControl> m_shell;
    ChatLines m_lines;
    PmConversations m_pm;
    TableBroadcasts m_broadcasts;

    int m_currentChannel = -1;
    bool m_lobbyPreviewOn = true;
    int m_currentChatTab = GeneralTab;
    bool m_openedFromLobby = false;
    QString m_pmPanelPartner;
    Hook<std::function<void(const QString&)>> m_miniGameChats;
    Hook<std::function<void(const QStringList&)>> m_lobbyPreview;
};

} // namespace entry
