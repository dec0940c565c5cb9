#pragma once

#include "engine/component.h"
#include "engine/object.h"

#include <vector>

namespace engine {
class Node;
}

namespace ui {

// A highlight that hides itself: each time this is enabled, the first object of `gojs` is
// hidden three seconds later.
class HighlightSmt : public engine::Cloneable<HighlightSmt> {
public:
    static constexpr double kSeconds = 3;

    void setGojs(const std::vector<engine::Node*>& objects);
    void hideHighlight();

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void onEnable() override;

private:
    std::vector<engine::Weak<engine::Node>> m_gojs;
};

} // namespace ui
