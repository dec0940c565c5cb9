/*
 * Schedules its node's destruction once, when the component starts, passing that node as the
 * delay's owner.
 */
#include "core/ui/destroy_after_seconds.h"

#include "engine/engine.h"
#include "engine/node.h"

namespace ui {

void DestroyAfterSeconds::start()
{
    engine::Node* own = node();
    engine()->delay(own, kSeconds, [own] { own->destroy(); });
}

} // namespace ui
