#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"

namespace engine {
class Image;
class Node;
} // namespace engine

namespace lobby {

// The recharge button's lure: an arrow filling up in tenths and a turning light. Also runs
// the other steps the lobby takes each time it is shown (its background tune).
class ShopLight : public engine::Component {
public:
    static constexpr double kTickSeconds = 0.1;
    // Degrees the light turns a tick, per second of the last frame.
    static constexpr double kTurnPerFrameSecond = 1000;

    ShopLight(engine::Node* lightShopFx, engine::Image* imageShopArrow);

    double shopArrowFill() const { return m_tenths / 10.0; }
    bool running() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine shopLightLoop();
    void tick();

    engine::Weak<engine::Node> m_light;
    engine::Weak<engine::Image> m_arrow;
    // The fill in tenths, so ten steps come back to 0 exactly.
    int m_tenths = 0;
    engine::RoutineId m_routine = 0;
};

} // namespace lobby
