#include "entry/openers/window_openers.h"

#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/tween.h"
#include "entry/openers/bau_cua_port.h"
#include "entry/openers/shell_front.h"
#include "entry/shell_slots.h"

namespace entry {

namespace {
engine::SingleLive<WindowOpeners, engine::Newcomer::LivesUnregistered> s_live;
} // namespace

WindowOpeners* WindowOpeners::instance()
{
    return s_live.get();
}

void WindowOpeners::awake()
{
    s_live.claim(this);
}

void WindowOpeners::onDestroy()
{
    s_live.release(this);
}

void WindowOpeners::bringToFront(engine::Node* window)
{
    if (!window)
        return;
    // The windows share one layer of the overlay, which the shell keeps under its dialogs.
    window->setAsLastSibling();
    raiseShellOver(window);
}


void WindowOpeners::activate(int slot, bool toFront)
{
    engine::Node* window = m_slots.loadingGojList[slot];
    if (!window)
        return;
    window->setActive(true);
    if (toFront)
        bringToFront(window);
    else
        raiseShellOver(window);
}

void WindowOpeners::popWindow(int slot, double scale, bool fitFeast)
{
    engine::Node* window = m_slots.loadingGojList[slot];
    if (!window)
        return;
    // A second open restarts the pop from the shrink.
    engine::tween::kill(window);
    engine::Weak<engine::Node> handle(window);
    engine::tween::scale(window, 0.1, 0.05).onComplete([handle, scale, fitFeast] {
        engine::Node* w = handle.get();
        if (!w)
            return;
        w->setActive(true);
        if (fitFeast && w->activeInHierarchy())
            if (auto* feast = w->getComponentInChildren<FeastPort>(true))
                feast->ControllScrollRect();
        engine::tween::scale(w, scale, 0.3);
    });
    bringToFront(window);
}

void WindowOpeners::OpenTaiXiu()
{
    popWindow(TaiXiu, 0.8, false);
}

void WindowOpeners::OpenFeast()
{
    popWindow(Feast, 1, true);
}

void WindowOpeners::OpenMiniPocker()
{
    activate(MiniPoker, true);
}

void WindowOpeners::OpenMiniGame3X3()
{
    activate(MiniGame3X3, true);
}

void WindowOpeners::OpenUpDown()
{
    activate(UpDown, true);
}

void WindowOpeners::OpenSlotOneLine()
{
    activate(SlotOneLine, true);
}

void WindowOpeners::OpenZombieSlot()
{
    activate(ZombieSlot, true);
}

void WindowOpeners::OpenLuckyWheel()
{
    activate(LuckyWheel, false);
}

void WindowOpeners::OpenEggBreak()
{
    activate(EggBreak, false);
}

void WindowOpeners::openMiniEvents()
{
    activate(EventsButton, false);
}

} // namespace entry
