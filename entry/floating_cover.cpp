/*
 * Takes a set of shell buttons down while the component is enabled and puts the same ones back
 * when it is disabled. Dimming covers also share one count, s_dimming, which dimming() reads.
 */
#include "entry/floating_cover.h"

#include "engine/node.h"
#include "entry/chat/notice_banner.h"
#include "entry/shell.h"
#include "entry/shell_slot_numbers.h"

#include <utility>

namespace entry {

namespace {
// Dimming panels shown now, on the main thread.
int s_dimming = 0;
} // namespace

FloatingCover::FloatingCover()
    : m_slots{shellslot::kFloatingShortcut, shellslot::kEventsButton, shellslot::kVipButton}
{
}

FloatingCover::FloatingCover(std::vector<int> covered) : m_slots(std::move(covered)), m_dims(false) {}

bool FloatingCover::dimming()
{
    return s_dimming > 0;
}

void FloatingCover::onEnable()
{
    // m_counted pairs each increment with one decrement, so the shared count stays balanced for
    // every cover.
    if (m_dims && !m_counted) {
        m_counted = true;
        ++s_dimming;
        if (NoticeBanner* banner = NoticeBanner::instance())
            banner->stepAside();
    }
    m_hidden.clear();
    LoadingControl* shell = LoadingControl::instance();
    if (!shell)
        return;
    for (int slot : m_slots)
        if (engine::Node* button = shell->loadingGojList.has(slot) ? shell->loadingGojList[slot] : nullptr;
            button && button->activeSelf()) {
            // Only a button that is up is hidden and remembered, so onDisable() does not raise one
            // that was already down.
            button->setActive(false);
            m_hidden.emplace_back(button);
        }
}

void FloatingCover::onDisable()
{
    if (m_counted) {
        m_counted = false;
        --s_dimming;
    }
    for (const engine::Weak<engine::Node>& button : m_hidden)
        if (engine::Node* n = button.get())
            n->setActive(true);
    m_hidden.clear();
}

} // namespace entry
