#pragma once

#include "engine/component.h"
#include "engine/input.h"

#include <cstdint>

namespace ui {

// Put next to a scroll view: when a drag on the list ends it tells the shell's chat hooks,
// `type` 0 the chat line list's, 1 the private-message list's; other types do nothing.
class MyScrollView : public engine::Cloneable<MyScrollView>, public engine::EndDragHandler {
public:
    std::int32_t type() const { return m_type; }
    void setType(std::int32_t type) { m_type = type; }

    void onEndDrag(const engine::PointerEvent& event) override;

private:
    std::int32_t m_type = 0;
};

} // namespace ui
