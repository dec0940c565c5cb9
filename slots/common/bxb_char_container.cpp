/*
 * Finds the image that a reel item draws its symbol with and changes its sprite.
 */
#include "slots/common/bxb_char_container.h"

#include "engine/clone_map.h"
#include "engine/node.h"
#include "engine/widgets/image.h"

namespace slotgames {

engine::Image* BXBCharContainer::picture() const
{
    // A picture that was set wins; without one the node is searched on every call, and the find is
    // not stored.
    if (engine::Image* own = m_picture.get())
        return own;
    return node() ? node()->getComponentInChildren<engine::Image>(true) : nullptr;
}

void BXBCharContainer::setPicture(engine::Image* picture)
{
    m_picture = picture;
}

bool BXBCharContainer::setSymbol(const QString& sprite)
{
    engine::Image* image = picture();
    if (!image)
        return false;
    image->setSprite(sprite);
    return true;
}

void BXBCharContainer::remapReferences(const engine::CloneMap& map)
{
    // A cloned item has to draw into its own copy of the picture.
    m_picture = map.map(m_picture);
}

} // namespace slotgames
