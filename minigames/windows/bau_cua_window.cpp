/*
 * Keeps a weak handle to the first FeastControl that awakes, until that one is destroyed, and lets
 * callers send its list back to the top.
 */
#include "minigames/windows/bau_cua_window.h"

#include "engine/node.h"
#include "engine/widgets/scroll_view.h"

namespace minigames {

namespace {
engine::Weak<FeastControl> g_instance;
} // namespace

FeastControl::FeastControl(engine::ScrollView* list) : m_list(list) {}

FeastControl* FeastControl::instance()
{
    return g_instance.get();
}

void FeastControl::awake()
{
    // A later control does not displace a living one.
    if (!g_instance)
        g_instance = this;
}

void FeastControl::onDestroy()
{
    if (g_instance.get() == this)
        g_instance.reset();
}

void FeastControl::ControllScrollRect()
{
    if (engine::ScrollView* list = m_list.get()) {
        // Stopped first, so leftover movement cannot carry the list away from the top.
        list->stopMovement();
        list->scrollToTop();
    }
}

} // namespace minigames
