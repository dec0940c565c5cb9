#pragma once

namespace engine {
class Layout;
}

namespace entry {

struct ChatBoxLayout;
struct ChatFields;

// The table tab's pickers in the chat box: the emoticon button, the emoticon picker with its
// twenty buttons, and the quick-message area with its row template.
void buildBroadcastPickers(engine::Layout& box, ChatFields& fields, ChatBoxLayout& out);

} // namespace entry
