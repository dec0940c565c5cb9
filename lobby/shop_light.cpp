/*
 * Runs one routine from onEnable() to onDisable(), which ten times a second steps the arrow's fill
 * and turns the light. The fill carries over from one showing to the next, since m_tenths is not
 * reset.
 */
#include "lobby/shop_light.h"

#include "core/services/sound_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/image.h"

#include <cmath>

namespace lobby {

ShopLight::ShopLight(engine::Node* lightShopFx, engine::Image* imageShopArrow)
    : m_light(lightShopFx), m_arrow(imageShopArrow)
{
}

bool ShopLight::running() const
{
    return m_routine && engine() && engine()->routines().isRunning(m_routine);
}

void ShopLight::onEnable()
{
    engine::Engine* eng = engine();
    if (!eng)
        return;
    // One loop at a time, however often the screen is shown again.
    eng->routines().stop(m_routine);
    m_routine = eng->routines().start(this, shopLightLoop());
    services::SoundManager::instance().PlayBackgroundSound(QStringLiteral("background"));
}

void ShopLight::onDisable()
{
    if (engine::Engine* eng = engine())
        eng->routines().stop(m_routine);
    // Zero stands for no routine, which lets running() answer without asking the runner.
    m_routine = 0;
}

engine::Routine ShopLight::shopLightLoop()
{
    for (;;) {
        tick();
        co_await engine::WaitSeconds{kTickSeconds};
    }
}

void ShopLight::tick()
{
    // Runs from 0 to 9 and back to 0, so the fill goes from 0.0 to 0.9 over ten ticks.
    m_tenths = m_tenths + 1 >= 10 ? 0 : m_tenths + 1;
    if (engine::Image* arrow = m_arrow.get())
        arrow->setFillAmount(shopArrowFill());
    engine::Node* light = m_light.get();
    if (!light || !light->activeInHierarchy() || !engine())
        return;
    // Kept within one turn: the angle only ever grows.
    const double turn = kTurnPerFrameSecond * engine()->clock().deltaTime();
    // After a frame of 0.02 s the turn is 20 degrees, so a light at 350 reaches 370 and is stored
    // as 10.
    light->setRotation(std::fmod(light->rotation() + turn, 360.0));
}

} // namespace lobby
