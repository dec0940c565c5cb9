#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Node;
}

namespace entry {

// Fits the disconnect panel's content to the screen each time the panel opens: three
// quarters of its size in portrait, full size otherwise.
class DisconnectControl : public engine::Component {
public:
    static constexpr double kPortraitScale = 0.75;

    explicit DisconnectControl(engine::Node* content = nullptr) : goj(content) {}

    engine::Weak<engine::Node> goj; // the panel's content

protected:
    void onEnable() override;
};

} // namespace entry
