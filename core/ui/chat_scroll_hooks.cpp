/*
 * Holds a single program-wide set of chat scroll hooks beside a weak reference to its owner;
 * setting replaces the whole set, and a hook runs only while that owner exists.
 */
#include "core/ui/chat_scroll_hooks.h"

#include "engine/object.h"

namespace ui {

namespace {
struct Registered {
    engine::Weak<engine::Object> owner;
    ChatScrollHooks hooks;
};

Registered& registered()
{
    static Registered r;
    return r;
}
} // namespace

void setChatScrollHooks(const engine::Object* owner, ChatScrollHooks hooks)
{
    registered() = Registered{engine::Weak<engine::Object>(const_cast<engine::Object*>(owner)), std::move(hooks)};
}

void clearChatScrollHooks()
{
    registered() = Registered{};
}

bool callChatScrollHook(int kind)
{
    Registered& r = registered();
    if (!r.owner)
        return false;
    // Copied: the hook may replace the hooks while it runs.
    const std::function<void()> hook = kind == 0 ? r.hooks.chatScrollViewChanged
                                     : kind == 1 ? r.hooks.chatPmScrollViewChanged
                                                 : std::function<void()>();
    // An unset hook and an unknown kind both end up as an empty function, which would throw if
    // called.
    if (!hook)
        return false;
    hook();
    return true;
}

} // namespace ui
