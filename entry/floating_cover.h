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
// step aside, and each one that was up comes back when the panel goes. The jackpot banner
// goes with them and shows no notice until the last dimming panel has gone.
class FloatingCover : public engine::Component {
public:
    FloatingCover();
    // Only the buttons of these shell slots step aside, and nothing dims: a table screen puts
    // the lobby's chat shortcut aside for its own chat button.
    explicit FloatingCover(std::vector<int> covered);

    // Whether a dimming panel is shown.
    static bool dimming();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<int> m_slots;
    bool m_dims = true;
    bool m_counted = false;
    std::vector<engine::Weak<engine::Node>> m_hidden;
};

} // namespace entry
