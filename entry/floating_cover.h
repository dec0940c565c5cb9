#pragma once

#include "engine/component.h"
#include "engine/object.h"

#include <vector>

namespace engine {
class Node;
}

namespace entry {

// Put on a screen's panel that dims what lies under it (the table list's create-table panel).
// The shell's floating buttons (the chat shortcut, the events button, the VIP button) lie
// above every scene, so they would shine through the dimming: while the panel is shown they
// step aside, and each one that was up comes back when the panel goes.
class FloatingCover : public engine::Component {
protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<engine::Weak<engine::Node>> m_hidden;
};

} // namespace entry
