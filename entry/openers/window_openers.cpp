/*
 * Turns a game key into an open window: the catalog row gives the slot and the manner, the slot
 * list gives the node, and the node is popped or activated. Before showing a window, both ways ask
 * the jackpot banner to step aside, and both end by raising the shell over the scene. The windows
 * belong to the shell's slots, so a slot without a node makes an opening do nothing.
 */
#include "entry/openers/window_openers.h"

#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/tween.h"
#include "entry/game_catalog.h"
#include "entry/chat/notice_banner.h"
#include "entry/openers/bau_cua_port.h"
#include "entry/openers/shell_front.h"
#include "entry/shell_log.h"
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
    // The result of the claim is not used: this component works through its own m_slots whether or
    // not it is the one instance() returns.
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
    // The line above orders the window among its siblings only; this one moves the whole shell
    // among the scene's nodes.
    raiseShellOver(window);
}


bool WindowOpeners::anyWindowShown() const
{
    // The slot is tested with has() before it is read. A window that is active under a hidden
    // parent does not count as shown.
    for (const GameRow& row : GameCatalog::instance().rows())
        if (row.window && m_slots.loadingGojList.has(row.window->slot))
            if (const engine::Node* window = m_slots.loadingGojList[row.window->slot];
                window && window->activeInHierarchy())
                return true;
    return false;
}

namespace {
// A window opening over the lobby takes the place of a jackpot notice showing there.
void keepTheBannerOff()
{
    if (NoticeBanner* banner = NoticeBanner::instance())
        banner->stepAside();
}
} // namespace

void WindowOpeners::activate(int slot, bool toFront)
{
    engine::Node* window = m_slots.loadingGojList[slot];
    if (!window)
        return;
    keepTheBannerOff();
    window->setActive(true);
    if (toFront)
        bringToFront(window);
    else
        raiseShellOver(window);
}

void WindowOpeners::popWindow(int slot, double scale)
{
    engine::Node* window = m_slots.loadingGojList[slot];
    if (!window)
        return;
    keepTheBannerOff();
    // A second open restarts the pop from the shrink.
    engine::tween::kill(window);
    // The shrink ends 0.05 s later, and the window may be destroyed by then, so the callback holds
    // it weakly and gives up if it is gone.
    engine::Weak<engine::Node> handle(window);
    engine::tween::scale(window, 0.1, 0.05).onComplete([handle, scale] {
        engine::Node* w = handle.get();
        if (!w)
            return;
        w->setActive(true);
        // The scroll list is reset only once the window is really visible, which needs active
        // parents as well as the setActive above.
        if (w->activeInHierarchy())
            if (auto* feast = w->getComponentInChildren<FeastPort>(true))
                feast->ControllScrollRect();
        engine::tween::scale(w, scale, 0.3);
    });
    bringToFront(window);
}

bool WindowOpeners::open(const QString& gameKey)
{
    // The dereference below relies on windowGame returning only rows that have a window. True
    // means such a row was found, even if its slot holds no node.
    const GameRow* game = windowGame(gameKey);
    if (!game) {
        qCWarning(lcShell) << "no window for the game" << gameKey;
        return false;
    }
    const WindowFacts& window = *game->window;
    switch (window.opening) {
    case WindowFacts::Opening::Pop:
        popWindow(window.slot, window.popScale);
        break;
    case WindowFacts::Opening::ToFront:
        activate(window.slot, true);
        break;
    case WindowFacts::Opening::Activate:
        activate(window.slot, false);
        break;
    }
    return true;
}

// This and the other fixed openers drop the result of open, so an unknown key leaves only the log
// line.
void WindowOpeners::OpenTaiXiu()
{
    open(QStringLiteral("taixiu"));
}

void WindowOpeners::OpenFeast()
{
    open(QStringLiteral("baucua"));
}

void WindowOpeners::OpenMiniPocker()
{
    open(QStringLiteral("minipoker"));
}

void WindowOpeners::OpenMiniGame3X3()
{
    open(QStringLiteral("antman"));
}

void WindowOpeners::OpenUpDown()
{
    open(QStringLiteral("caothap"));
}

void WindowOpeners::OpenSlotOneLine()
{
    open(QStringLiteral("heovang"));
}

void WindowOpeners::OpenZombieSlot()
{
    open(QStringLiteral("3consau"));
}

void WindowOpeners::OpenLuckyWheel()
{
    open(QStringLiteral("luckywheel"));
}

void WindowOpeners::OpenEggBreak()
{
    open(QStringLiteral("eggbreak"));
}

void WindowOpeners::openMiniEvents()
{
    // Goes by slot number, without a catalog row, and leaves the order among the sibling windows
    // as it is.
    activate(EventsButton, false);
}

} // namespace entry
