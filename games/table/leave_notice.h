#pragma once

#include "engine/delayed_calls.h"

namespace engine {
class Component;
class Node;
class Text;
} // namespace engine

namespace games::table {

// The short notice of a leave registered or taken back: its text, the leave button's icon
// mirrored while the leave is registered, the notice up for kShownSeconds (a new notice starts
// them again). Without the notice or an engine only the text and the icon change.
class LeaveNotice {
public:
    static constexpr double kShownSeconds = 2;

    struct Widgets {
        engine::Node* notice = nullptr;
        engine::Text* text = nullptr;
        engine::Node* icon = nullptr;
    };

    explicit LeaveNotice(engine::Component* owner) : m_owner(owner) {}

    void show(const Widgets& widgets, bool registered);

private:
    engine::Component* m_owner;
    engine::DelayId m_hide = 0;
};

} // namespace games::table
