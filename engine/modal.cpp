#include "engine/modal.h"

#include "engine/clone_map.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"

namespace engine {

Modal::Modal(Node* backdrop) : m_backdrop(backdrop) {}

void Modal::remapReferences(const CloneMap& map)
{
    m_backdrop = map.map(m_backdrop);
}

void Modal::onEnable()
{
    if (Engine* e = engine())
        e->input().addModal(this);
    if (Node* b = m_backdrop.get())
        b->setActive(true);
}

void Modal::onDisable()
{
    // The input drops a layer that is no longer live by itself.
    if (Node* b = m_backdrop.get())
        b->setActive(false);
}

} // namespace engine
