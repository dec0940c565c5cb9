#pragma once

// Own card actions that must wait while the hand is busy (a drag or a swap): posted in order,
// run in order by flush() when the hand is idle again, none lost; clear() at a new deal drops
// them. An action may post more (they run in the same flush) or clear the queue.
//
//   m_waiting.post([this, ids] { playMyCards(ids); });
//   if (handIdle()) m_waiting.flush();
#include <deque>
#include <functional>

namespace games::cards {

class IdleQueue {
public:
    void post(std::function<void()> action);
    void flush();
    void clear() { m_actions.clear(); }
    int size() const { return int(m_actions.size()); }
    bool empty() const { return m_actions.empty(); }

private:
    std::deque<std::function<void()>> m_actions;
};

} // namespace games::cards
