#pragma once

#include <functional>

namespace engine {
class Object;
}

namespace ui {

// The shell's end-of-drag hooks of its chat lists: the line list's (`chatScrollViewChanged`)
// and the private-message list's (`chatPmScrollViewChanged`). The shell sets them while it
// lives; once the owner is gone they are not called.
struct ChatScrollHooks {
    std::function<void()> chatScrollViewChanged;
    std::function<void()> chatPmScrollViewChanged;
};

void setChatScrollHooks(const engine::Object* owner, ChatScrollHooks hooks);
void clearChatScrollHooks();
// Kind 0 the line list, 1 the message list; false when nothing was called.
bool callChatScrollHook(int kind);

} // namespace ui
