/*
 * Rescales the content on enabling, by the orientation at that moment; a later turn changes
 * nothing here.
 */
#include "entry/disconnect_control.h"

#include "engine/node.h"
#include "entry/screen_orientation.h"

namespace entry {

void DisconnectControl::onEnable()
{
    if (engine::Node* content = goj.get())
        content->setScale(screen::isPortrait() ? kPortraitScale : 1.0);
}

} // namespace entry
