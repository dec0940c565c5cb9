#include "entry/floating_cover.h"

#include "engine/node.h"
#include "entry/shell.h"
#include "entry/shell_slot_numbers.h"

namespace entry {

namespace {
constexpr int kFloating[] = {shellslot::kFloatingShortcut, shellslot::kEventsButton, shellslot::kVipButton};
} // namespace

void FloatingCover::onEnable()
{
    m_hidden.clear();
    LoadingControl* shell = LoadingControl::instance();
    if (!shell)
        return;
    for (int slot : kFloating)
        if (engine::Node* button = shell->loadingGojList.has(slot) ? shell->loadingGojList[slot] : nullptr;
            button && button->activeSelf()) {
            button->setActive(false);
            m_hidden.emplace_back(button);
        }
}

void FloatingCover::onDisable()
{
    for (const engine::Weak<engine::Node>& button : m_hidden)
        if (engine::Node* n = button.get())
            n->setActive(true);
    m_hidden.clear();
}

} // namespace entry
