/*
 * Each enabling starts a delayed call that deactivates the first listed node, if it still exists.
 */
#include "core/ui/self_hiding_highlight.h"

#include "engine/clone_map.h"
#include "engine/engine.h"
#include "engine/node.h"

namespace ui {

void HighlightSmt::setGojs(const std::vector<engine::Node*>& objects)
{
    m_gojs.assign(objects.begin(), objects.end());
}

void HighlightSmt::onEnable()
{
    // The delayed call holds a weak reference, so it does nothing when this component is gone
    // before the time is up.
    const engine::Weak<HighlightSmt> self(this);
    engine()->delay(this, kSeconds, [self] {
        if (self)
            self->hideHighlight();
    });
}

void HighlightSmt::hideHighlight()
{
    if (!m_gojs.empty())
        if (engine::Node* first = m_gojs.front().get())
            first->setActive(false);
}

void HighlightSmt::remapReferences(const engine::CloneMap& map)
{
    for (auto& n : m_gojs)
        n = map.map(n);
}

} // namespace ui
