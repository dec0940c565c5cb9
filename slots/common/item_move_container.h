#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"

#include <QPointF>
#include <cstdint>
#include <vector>

namespace engine {
class Node;
}

namespace slotgames {

// A slot reel column: its children are the symbol items, scrolling down inside a mask while
// it spins. The item that leaves the mask at the bottom goes back to the top; every full round
// of the items is a turn. At the turn `loopForSendRequest` the owner is asked to fetch the
// result; once it sets `willStopNextLoop` the column stops on a whole turn, and while it stands
// the items are held at their start places, in the order of their `index`.
// Items are collected when the column first starts (after the scene has set it up).
class ItemMoveContainer : public engine::Cloneable<ItemMoveContainer> {
public:
    engine::Event<>& StartRollEvent() { return m_startRoll; }
    engine::Event<>& SendRequestEvent() { return m_sendRequest; }
    engine::Event<>& EndRollEvent() { return m_endRoll; }

    void Spin(bool fast);
    void Stop();
    void ForceStop();
    bool IsPlaying() const { return m_isPlaying; }
    void setIsPlaying(bool playing);
    // Puts the item list back in the order of the items' index.
    void InitPos();

    QPointF normalSpeed() const { return m_normalSpeed; }
    void setNormalSpeed(QPointF speed) { m_normalSpeed = speed; }
    QPointF fastSpeed() const { return m_fastSpeed; }
    void setFastSpeed(QPointF speed) { m_fastSpeed = speed; }
    QPointF direction() const { return m_direction; }
    void setDirection(QPointF direction) { m_direction = direction; }
    QPointF speed() const { return m_speed; }
    void setSpeed(QPointF speed) { m_speed = speed; }
    QPointF offset() const { return m_offset; }

    std::int32_t loopTimes() const { return m_loopTimes; }
    std::int32_t loopTimesGoal() const { return m_loopTimesGoal; }
    void setLoopTimesGoal(std::int32_t goal) { m_loopTimesGoal = goal; }
    std::int32_t initialLoopGoal() const { return m_initialLoopGoal; }
    std::int32_t beforeLoopTimesGoal() const { return m_beforeLoopTimesGoal; }
    void setBeforeLoopTimesGoal(std::int32_t turns) { m_beforeLoopTimesGoal = turns; }
    std::int32_t loopForSendRequest() const { return m_loopForSendRequest; }
    void setLoopForSendRequest(std::int32_t turn) { m_loopForSendRequest = turn; }
    bool willStopNextLoop() const { return m_willStopNextLoop; }
    void setWillStopNextLoop(bool stop) { m_willStopNextLoop = stop; }
    std::int32_t wrapCount() const { return m_wrapCount; }

    engine::Node* maskPanel() const { return m_maskPanel.get(); }
    void setMaskPanel(engine::Node* mask) { m_maskPanel = mask; }

    // Lowest first.
    std::vector<engine::Node*> items() const;
    const std::vector<QPointF>& startPositions() const { return m_startPositions; }

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void start() override;
    void onEnable() override;
    void update(double dt) override;

private:
    struct Item {
        engine::Weak<engine::Node> node;
        int home = 0; // place at start-up, for items without a symbol holder
    };

    void setUp();
    void dropLostItems();
    int orderKey(const Item& item) const;
    void standStill();
    void recycleFront();

    engine::Event<> m_startRoll;
    engine::Event<> m_sendRequest;
    engine::Event<> m_endRoll;

    QPointF m_normalSpeed{0, 100};
    QPointF m_fastSpeed{0, 100};
    QPointF m_direction{0, -1};
    QPointF m_speed{0, 100};
    QPointF m_offset;
    std::int32_t m_loopTimes = 0;
    std::int32_t m_loopTimesGoal = 1;
    std::int32_t m_initialLoopGoal = 1;
    std::int32_t m_beforeLoopTimesGoal = 1;
    std::int32_t m_loopForSendRequest = 2;
    bool m_willStopNextLoop = false;
    bool m_isPlaying = false;
    std::int32_t m_wrapCount = 0;
    engine::Weak<engine::Node> m_maskPanel;
    std::vector<Item> m_items;
    std::vector<QPointF> m_startPositions;
    bool m_setUp = false;
};

} // namespace slotgames
