#pragma once

#include "engine/object.h"
#include "entry/shell_slots.h"

#include <QColor>
#include <QString>

namespace engine {
class Node;
class ScrollView;
} // namespace engine

namespace entry {

// The shell's chat fields, filled by the chat box's layout; the indexes are the ones every
// screen uses. A slot nobody filled (or whose object is gone) reads as null and is logged.
struct ChatFields {
    engine::Weak<engine::Node> chatBox;                           // the chat window
    SlotList<engine::Toggle> chatTogList{"chatTogList"};          // tabs: 0 general, 1 private, 2 table
    SlotList<engine::Node> chatBotPanelList{"chatBotPanelList"};  // each tab's own bar, same indexes
    SlotList<engine::InputField> chatPanelIpfList{"chatPanelIpfList"}; // 0 the main text input
    SlotList<engine::ScrollView> chatScrollView{"chatScrollView"};     // 0 the lines, 1 the messages
    // 0 the emoticon picker, 1-20 its buttons, 21 the table tab's emoticon button, 22 the
    // quick-message area.
    SlotList<engine::Node> chatEmoPanel{"chatEmoPanel"};
    // Pictures: 0 online dot, 1 offline dot, 2-21 the emoticons ("ico_emo_" and the code).
    ValueSlots<QString> chatSpritesList;
    engine::Weak<engine::Node> lineChatContent; // template of a chat line
    // 0 template of a conversation row, 2 template of a quick-message row.
    SlotList<engine::Node> pmElementUser{"pmElementUser"};
    engine::Weak<engine::Node> pmElementText; // template of a private-message line
    // 0 the selected tab and lines naming "admin", 1 the other tabs and others' messages,
    // 2 the player's own lines.
    ValueSlots<QColor> colorList;
};

} // namespace entry
