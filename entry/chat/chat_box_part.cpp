/*
 * Puts the chat area together in one pass: the layout builder makes the nodes and fills the
 * fields, the shell's slots receive the private-message panel and its title, and the shortcut goes
 * in beneath the box.
 */
#include "entry/chat/chat_box_part.h"

#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_art.h"
#include "entry/chat/chat_box.h"
#include "entry/chat/chat_box_layout.h"
#include "entry/chat/chat_fields.h"
#include "entry/chat/chat_shortcut.h"
#include "entry/shell.h"

namespace entry {

void buildChatBox(engine::Node& overlay, LoadingControl& shell)
{
    ChatArt::registerPainters();
    ChatFields fields;
    const ChatBoxLayout layout = buildChatBoxLayout(&overlay, fields);
    shell.loadingGojList.set(ChatBox::kPmPanelSlot, layout.pmPanel);
    shell.ldTextList.set(ChatBox::kPmTitleSlot, layout.pmPanelTitle);
    // Under the box: the box, when open, covers it.
    ChatShortcut::build(*layout.root, shell)->setSiblingIndex(0);
    // Goes last, because the fields are moved into the controller here and must not be used
    // afterwards.
    layout.root->addComponent<ChatBox>(std::move(fields), layout, shell);
}

} // namespace entry
