#pragma once

#include <QString>
#include <functional>

namespace engine {
class Node;
}

namespace entry {

// The stand-in for a panel whose subsystem is not built yet: a titled panel saying
// "Đang phát triển" with a close button, in the shell's panel layer. One panel per title,
// made on first use and shown again afterwards. `onClose` runs after the panel hides, so a
// sliding opener can slide its screen back. Returns the panel, null without a shell.
engine::Node* showPlaceholderPanel(const QString& title, std::function<void()> onClose = {});

} // namespace entry
