#include "slots/common/item_move_container.h"

#include "slots/common/bxb_char_container.h"
#include "core/ui/mask_exit.h"
#include "engine/clone_map.h"
#include "engine/node.h"
#include "slots/common/slots_log.h"

#include <algorithm>

namespace slotgames {

void ItemMoveContainer::Spin(bool fast)
{
    if (!m_setUp && node() && node()->activeInHierarchy())
        setUp(); // spun before its first frame
    if (m_items.size() < 2) {
        // Without two items there is no spacing to recycle by: the column cannot turn.
        qCWarning(lcSlots) << "reel column" << (node() ? node()->name() : QString()) << "has fewer than two items; no spin";
        return;
    }
    if (!m_maskPanel)
        qCWarning(lcSlots) << "reel column" << node()->name() << "spins without a mask and will never stop by itself";
    m_speed = fast ? m_fastSpeed : m_normalSpeed;
    if (m_isPlaying)
        return; // a second press only changes the speed: one start per spin
    // A spin started from an end-of-roll callback starts from a clean count, like any other.
    standStill();
    setIsPlaying(true);
}

void ItemMoveContainer::Stop()
{
    ForceStop();
}

void ItemMoveContainer::ForceStop()
{
    setIsPlaying(false);
}

void ItemMoveContainer::setIsPlaying(bool playing)
{
    // Owners count the end of every column; a stop of a column already standing must not
    // count twice. The state changes first, so a callback that looks at the columns sees it.
    if (playing == m_isPlaying)
        return;
    m_isPlaying = playing;
    if (playing)
        m_startRoll.raise();
    else
        m_endRoll.raise();
}

std::vector<engine::Node*> ItemMoveContainer::items() const
{
    std::vector<engine::Node*> out;
    for (const Item& item : m_items)
        if (engine::Node* n = item.node.get())
            out.push_back(n);
    return out;
}

void ItemMoveContainer::start()
{
    if (!m_setUp)
        setUp();
}

void ItemMoveContainer::onEnable()
{
    if (m_setUp)
        InitPos();
}

void ItemMoveContainer::setUp()
{
    m_setUp = true;
    m_items.clear();
    m_startPositions.clear();
    std::vector<engine::Node*> children;
    for (const auto& child : node()->children())
        if (!child->isDestroying())
            children.push_back(child.get());
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->localPosition().y() < b->localPosition().y();
    });
    for (size_t i = 0; i < children.size(); ++i) {
        m_items.push_back(Item{children[i], int(i)});
        m_startPositions.push_back(children[i]->localPosition());
        if (auto* holder = children[i]->getComponent<BXBCharContainer>())
            holder->setIndex(std::int32_t(i));
    }
    if (children.size() >= 2)
        m_offset = m_startPositions[1] - m_startPositions[0];
    else
        qCWarning(lcSlots) << "reel column" << node()->name() << "needs at least two items, has" << children.size();
    m_initialLoopGoal = m_loopTimesGoal;
}

void ItemMoveContainer::dropLostItems()
{
    const auto lost = std::erase_if(m_items, [](const Item& item) { return !item.node || item.node->isDestroying(); });
    if (lost > 0)
        qCWarning(lcSlots) << "reel column" << node()->name() << "lost" << lost << "items";
}

int ItemMoveContainer::orderKey(const Item& item) const
{
    if (auto* holder = item.node->getComponent<BXBCharContainer>())
        return holder->index();
    return item.home;
}

void ItemMoveContainer::InitPos()
{
    dropLostItems();
    if (m_items.empty())
        return;
    std::stable_sort(m_items.begin(), m_items.end(),
                     [this](const Item& a, const Item& b) { return orderKey(a) < orderKey(b); });
}

void ItemMoveContainer::standStill()
{
    m_willStopNextLoop = false;
    m_loopTimes = 0;
    m_loopTimesGoal = m_initialLoopGoal;
    m_wrapCount = 0;
    // By index, not by list order: a stop in mid-turn leaves the list rotated.
    InitPos();
    const size_t n = std::min(m_items.size(), m_startPositions.size());
    for (size_t i = 0; i < n; ++i)
        m_items[i].node->setLocalPosition(m_startPositions[i]);
}

void ItemMoveContainer::update(double dt)
{
    if (!m_isPlaying || m_loopTimes >= m_loopTimesGoal) {
        standStill();
        return;
    }
    dropLostItems();
    if (m_items.size() < 2)
        return;
    const QPointF step(m_speed.x() * m_direction.x() * dt, m_speed.y() * m_direction.y() * dt);
    for (const Item& item : m_items)
        item.node->setPosition(item.node->position() + step);
    engine::Node* mask = m_maskPanel.get();
    if (!mask)
        return;
    // A long frame can carry several items out at once; each is recycled in turn.
    for (size_t guard = 0; guard < m_items.size() && m_isPlaying; ++guard) {
        dropLostItems(); // the callbacks of the last turn may have taken items away
        if (m_items.size() < 2 || !ui::hasLeftMask(*m_items.front().node, *mask, Qt::Vertical))
            break;
        recycleFront();
    }
}

void ItemMoveContainer::recycleFront()
{
    // The item goes to the top first: at the end of a turn the callbacks below then see the
    // items back in their start order, and a spin restarted from one is not disturbed.
    Item first = m_items.front();
    const QPointF own = first.node->localPosition();
    const QPointF top = m_items.back().node->localPosition();
    first.node->setLocalPosition(QPointF(own.x(), top.y() + m_offset.y()));
    m_items.erase(m_items.begin());
    m_items.push_back(first);

    ++m_wrapCount;
    if (m_wrapCount < std::int32_t(m_items.size()))
        return;
    m_wrapCount = 0;
    const std::int32_t turn = ++m_loopTimes;
    if (!m_willStopNextLoop)
        ++m_loopTimesGoal;
    const bool stop = turn == m_loopTimesGoal - m_beforeLoopTimesGoal;
    if (stop)
        setIsPlaying(false);
    if (turn == m_loopForSendRequest)
        m_sendRequest.raise();
}

void ItemMoveContainer::remapReferences(const engine::CloneMap& map)
{
    m_maskPanel = map.map(m_maskPanel);
    for (Item& item : m_items)
        item.node = map.map(item.node);
}

} // namespace slotgames
