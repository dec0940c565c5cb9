/*
 * Keeps a list of the windows being dragged, fed by the touch events of the registered windows,
 * and moves them once per frame. Both lists hold weak references, so a destroyed window drops out
 * without being removed by hand. A change to the dragged list goes through renumber, which keeps
 * the touch IDs in step with the order.
 */
#include "core/ui/multi_finger_drag.h"

#include "core/ui/draggable_window.h"

#include <algorithm>

namespace ui {

std::vector<Touchable*> MultipleManager::live(const std::vector<engine::Weak<Touchable>>& list)
{
    std::vector<Touchable*> out;
    for (const auto& w : list)
        if (Touchable* t = w.get())
            out.push_back(t);
    return out;
}

void MultipleManager::setDraggableMiniGameList(const std::vector<Touchable*>& windows)
{
    // Must come before the list is replaced, since the windows to disconnect are found through
    // m_draggable.
    unsubscribe();
    m_draggable.assign(windows.begin(), windows.end());
    // Before start the list is only stored, and start subscribes to it.
    if (m_started)
        subscribe();
}

std::vector<Touchable*> MultipleManager::draggableMiniGameList() const
{
    return live(m_draggable);
}

std::vector<Touchable*> MultipleManager::touchingGO() const
{
    return live(m_touching);
}

void MultipleManager::start()
{
    m_started = true;
    subscribe();
}

void MultipleManager::subscribe()
{
    const engine::Weak<MultipleManager> self(this);
    for (Touchable* window : live(m_draggable)) {
        // Adding again for the same owner replaces: a window listed twice still reports once.
        window->addTouchingEvent().subscribe(this, [self](Touchable* w) {
            if (self)
                self->AddTouchingGO(w);
        });
        window->removeTouchingEvent().subscribe(this, [self](Touchable* w) {
            if (self)
                self->RemoveTouchingGO(w);
        });
    }
}

void MultipleManager::unsubscribe()
{
    for (Touchable* window : live(m_draggable)) {
        window->addTouchingEvent().unsubscribe(this);
        window->removeTouchingEvent().unsubscribe(this);
    }
}

void MultipleManager::onDestroy()
{
    unsubscribe();
}

void MultipleManager::renumber()
{
    // Dead entries go first, then the registered windows fall back to -1, so a window just
    // released loses its number. With A, B and C dragged, releasing A makes B 0 and C 1.
    std::erase_if(m_touching, [](const engine::Weak<Touchable>& w) { return !w; });
    for (Touchable* window : live(m_draggable))
        window->setTouchID(-1);
    std::int32_t n = 0;
    for (Touchable* window : live(m_touching))
        window->setTouchID(n++);
}

void MultipleManager::AddTouchingGO(Touchable* window)
{
    if (window)
        m_touching.emplace_back(window);
    renumber();
}

void MultipleManager::RemoveTouchingGO(Touchable* window)
{
    auto it = std::find_if(m_touching.begin(), m_touching.end(),
                           [window](const engine::Weak<Touchable>& w) { return w.get() == window; });
    if (it != m_touching.end())
        m_touching.erase(it);
    renumber();
}

void MultipleManager::update(double)
{
    // The loop runs over the copy made by live, so a window that ends its drag inside this call
    // can change m_touching without upsetting the iteration.
    for (Touchable* window : live(m_touching))
        window->UpdatePostion();
}

} // namespace ui
