#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/tween.h"

#include <QPointF>
#include <cstdint>
#include <vector>

namespace engine {
class Node;
}

namespace ui {

// The chat's slide button. Enabled, it keeps the first object of `rtfs` turning (a turn about
// the vertical and horizontal axes, drawn as the squeeze it makes on screen), over and over.
// Each press slides its parent up by 300 and back down on the next, under the tween id
// "swipeChat". The slide goes to a place fixed at the first press, so a press during a move
// stops that move where it is and still ends exactly up or down: quick presses never drift.
class Other_1 : public engine::Cloneable<Other_1> {
public:
    static constexpr double kSlide = 300;
    static constexpr double kSlideSeconds = 0.2;
    static constexpr double kTurnSeconds = 5;
    static const QString kSwipeId; // "swipeChat"

    void setRtfs(const std::vector<engine::Node*>& objects);
    std::int32_t swipeCount() const { return m_swipeCount; }

    // The button's press.
    void swipeChat();

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<engine::Weak<engine::Node>> m_rtfs;
    std::int32_t m_swipeCount = 0;
    bool m_hasRest = false;
    QPointF m_rest; // the parent's place before the first slide
    engine::Tween m_turn;
    QPointF m_turnScale{1, 1};
};

} // namespace ui
