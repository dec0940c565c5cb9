#include "games/cards/common/idle_queue.h"

namespace games::cards {

void IdleQueue::post(std::function<void()> action)
{
    if (action)
        m_actions.push_back(std::move(action));
}

void IdleQueue::flush()
{
    // One at a time from the front: an action may post more or clear the rest.
    while (!m_actions.empty()) {
        std::function<void()> action = std::move(m_actions.front());
        m_actions.pop_front();
        action();
    }
}

} // namespace games::cards
