/*
 * Tracks the one live cover: waking claims the place, starting hides the cover and destruction
 * gives the place up.
 */
#include "entry/loading_ui_panel.h"

#include "engine/node.h"
#include "engine/single_live.h"

namespace entry {

namespace {
engine::SingleLive<LoadingUIPanel, engine::Newcomer::DestroysItsNode> s_live;
}

LoadingUIPanel* LoadingUIPanel::instance()
{
    return s_live.get();
}

void LoadingUIPanel::Show() {}

void LoadingUIPanel::Hide()
{
    if (LoadingUIPanel* cover = s_live.get())
        cover->node()->setActive(false);
}

void LoadingUIPanel::awake()
{
    m_duplicate = !s_live.claim(this);
}

void LoadingUIPanel::start()
{
    // A cover that failed to claim the place leaves its node alone here.
    if (!m_duplicate)
        node()->setActive(false);
}

void LoadingUIPanel::onDestroy()
{
    s_live.release(this);
}

} // namespace entry
