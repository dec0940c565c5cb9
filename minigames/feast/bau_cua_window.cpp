/*
 * Keeps the live controller reachable through `instance()`, claimed in `awake` and released in
 * `onDestroy`, and brings its list back to the top on request.
 */
#include "minigames/feast/bau_cua_window.h"

#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/scroll_view.h"

namespace minigames {

namespace {
engine::SingleLive<FeastControl, engine::Newcomer::LivesUnregistered> s_live;
} // namespace

FeastControl::FeastControl(engine::ScrollView* list) : m_list(list) {}

FeastControl* FeastControl::instance()
{
    return s_live.get();
}

void FeastControl::awake()
{
    s_live.claim(this);
}

void FeastControl::onDestroy()
{
    s_live.release(this);
}

void FeastControl::ControllScrollRect()
{
    if (engine::ScrollView* list = m_list.get()) {
        // Stopped first, so movement still under way doesn't carry the list off the top again.
        list->stopMovement();
        list->scrollToTop();
    }
}

} // namespace minigames
