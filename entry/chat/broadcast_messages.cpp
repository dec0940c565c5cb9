/*
 * Sends and shows what players say at the table with emoticons and quick phrases. A picked phrase
 * goes into the main input field and a picked emoticon into m_pendingEmoticonCode, then sendSMG is
 * called; send builds the frame from one or the other, chosen by the input index. In the other
 * direction, showBroadcastMessage adds a chat line if its channel is the current one and passes
 * the message to the live tables. The click handlers capture this object, so it must outlive their
 * buttons.
 */
#include "entry/chat/broadcast_messages.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/list_template.h"
#include "engine/widgets/text.h"
#include "entry/chat/broadcast_frames.h"
#include "entry/chat/chat_art.h"
#include "entry/chat/chat_box.h"
#include "entry/chat/chat_requests.h"
#include "entry/quick_messages.h"
#include "entry/shell.h"
#include "entry/shell_log.h"
#include "entry/table_interface.h"
#include "entry/table_registry.h"

namespace entry {

namespace {

constexpr int kPicker = 0;
constexpr int kQuickArea = 22;
constexpr int kFirstEmoticon = 2; // in chatSpritesList; the buttons start at chatEmoPanel 1

bool onTableChannel(const ChatBox& box)
{
    return box.currentChannel() == LoadingControl::CHANNEL_TABLE;
}

} // namespace

void TableBroadcasts::buildQuickRows()
{
    engine::Node* templ = m_box.fields().pmElementUser[2];
    if (!templ || !templ->parent())
        return;
    // Rows from an earlier call go first, or the phrases would be listed twice. The list follows
    // the game that is current at the time of the call.
    engine::clearExceptTemplate(templ->parent(), templ, true);
    for (const QString& phrase : QuickMessages::forGame(services::AppState::instance().currentGameKey)) {
        engine::Node* row = engine::cloneFromTemplate(templ);
        auto* button = row ? row->getComponent<engine::Button>() : nullptr;
        if (!button)
            continue;
        button->setCaption(phrase);
        button->addOnClick([this, phrase] { sendQuickPhrase(phrase); });
        row->setActive(true);
    }
    if (engine::Node* area = m_box.fields().chatEmoPanel[kQuickArea])
        area->setActive(true);
}

void TableBroadcasts::sendQuickPhrase(const QString& phrase)
{
    // A phrase is for the table: off its channel it would go out as a general line.
    if (!onTableChannel(m_box)) {
        qCWarning(lcShell).noquote() << QStringLiteral("chat: quick phrase off the table channel, nothing sent");
        return;
    }
    engine::InputField* main = m_box.fields().chatPanelIpfList[0];
    if (!main)
        return;
    // The field has to hold the phrase before sendSMG, because send takes a quick message's text
    // from there.
    main->setText(phrase);
    m_box.closeChatPanel();
    m_box.sendSMG(0);
}

void TableBroadcasts::showEmoTiconPanel()
{
    engine::Node* picker = m_box.fields().chatEmoPanel[kPicker];
    if (!picker)
        return;
    // Calling this with the picker open closes it, so one button can do both.
    if (picker->activeSelf()) {
        picker->setActive(false);
        return;
    }
    for (int k = 0; k < ChatArt::kEmoticonCount; ++k) {
        engine::Node* cell = m_box.fields().chatEmoPanel[k + 1];
        auto* button = cell ? cell->getComponent<engine::Button>() : nullptr;
        if (!button)
            continue;
        engine::Node* icon = cell->findChild(u"Icon");
        // The cell's own image is used only when there is no Icon child; an Icon without an image
        // leaves the sprite as it is.
        if (auto* image = icon ? icon->getComponent<engine::Image>() : cell->getComponent<engine::Image>())
            image->setSprite(m_box.fields().chatSpritesList[k + kFirstEmoticon]);
        // The cells are reused at each opening; without this, a second opening would make one
        // click send twice.
        button->clearOnClick();
        // The first cell, k = 0 in chatEmoPanel 1, stands for chatSpritesList 2.
        const int picture = k + kFirstEmoticon;
        button->addOnClick([this, picture] { sendEmoticon(picture); });
    }
    picker->setActive(true);
}

void TableBroadcasts::sendEmoticon(int j)
{
    const QString picture = m_box.fields().chatSpritesList[j];
    // A name no longer than the prefix leaves no code to send.
    if (picture.size() <= ChatArt::kEmoticonPrefix.size()) {
        qCWarning(lcShell).noquote() << QStringLiteral("chat: emoticon %1 has no picture").arg(j);
        return;
    }
    // Set before sendSMG, which is given only the index; send reads the code from this member.
    m_pendingEmoticonCode = picture.mid(ChatArt::kEmoticonPrefix.size());
    m_box.sendSMG(kEmoticonInput);
    m_box.closeChatPanel();
}

void TableBroadcasts::send(int inputIndex)
{
    engine::InputField* main = m_box.fields().chatPanelIpfList[0];
    QString text;
    QString code;
    int kind = LoadingControl::TYPE_QUICK_MESSAGE;
    if (inputIndex == kEmoticonInput) {
        // Receivers print the text field in the chat line, so an emoticon's line shows its code.
        text = m_pendingEmoticonCode;
        code = m_pendingEmoticonCode;
        kind = LoadingControl::TYPE_EMOTICON;
    } else if (main) {
        text = main->text();
    } else {
        return;
    }
    // The lambda holds copies, so clearing the field below cannot change what is sent.
    ChatRequests::post([text, code, kind] { return BroadcastFrames::send(text, code, kind); });
    if (main)
        main->setText(QString());
}

QString TableBroadcasts::pictureOf(const QString& emoticonCode) const
{
    // A received code counts only if its picture is in the sprite list; for others the result is
    // empty, and the caller stops there.
    const QString wanted = ChatArt::kEmoticonPrefix + emoticonCode;
    for (int j = kFirstEmoticon; j < kFirstEmoticon + ChatArt::kEmoticonCount; ++j)
        if (m_box.fields().chatSpritesList[j] == wanted)
            return wanted;
    return {};
}

void TableBroadcasts::showBroadcastMessage(int kind, const QString& sender, const QString& text,
                                           const QString& emoticonCode, int channel)
{
    // The line depends on the current channel, but the table panels below do not. An empty sender
    // is never taken for the player, even if the player's own name is empty.
    if (channel == m_box.currentChannel())
        m_box.lines().appendChatLine(sender + QStringLiteral(": ") + text,
                                     !sender.isEmpty() && sender == ChatBox::myName());
    QString picture;
    if (kind == LoadingControl::TYPE_EMOTICON) {
        picture = pictureOf(emoticonCode);
        if (picture.isEmpty())
            return;
    } else if (kind != LoadingControl::TYPE_QUICK_MESSAGE) {
        return;
    }
    // A quick message is passed on with an empty code, whatever code came with it.
    const QString code = kind == LoadingControl::TYPE_EMOTICON ? emoticonCode : QString();
    // The live table of the current game, if any: none open, nobody is told.
    TableRegistry::instance().forEachLive(
        [&](TableInterface& table) { table.showChatPanels(sender, text, code, picture); });
}

} // namespace entry
