/*
 * Forwards the end of a drag to callChatScrollHook, with the component's type as the hook's kind.
 */
#include "core/ui/chat_list_drag_hook.h"

#include "core/ui/chat_scroll_hooks.h"

namespace ui {

void MyScrollView::onEndDrag(const engine::PointerEvent&)
{
    if (m_type == 0 || m_type == 1)
        callChatScrollHook(m_type);
}

} // namespace ui
