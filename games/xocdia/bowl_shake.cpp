/*
 * Animates a bowl: it grows, jiggles kJiggles times around its home position, then moves home and
 * shrinks back. step() chains itself through tween completions, calling the hooks after the zoom
 * and at home. m_run numbers the shakes, so completions of a replaced or stopped one do nothing.
 */
#include "games/xocdia/bowl_shake.h"

#include "engine/component.h"
#include "engine/node.h"
#include "engine/tween.h"

#include <QRandomGenerator>

namespace games::xocdia {

BowlShake::BowlShake(engine::Component* owner, engine::Node* bowl, Hooks hooks)
    : m_owner(owner), m_bowl(bowl), m_hooks(std::move(hooks))
{
}

void BowlShake::start()
{
    engine::Node* bowl = m_bowl.get();
    if (!bowl)
        return;
    if (m_shaking) {
        // A restart during a shake puts the bowl back first and keeps m_home; reading the position
        // now could save a displaced one.
        engine::tween::kill(bowl);
        bowl->setPosition(m_home);
    } else {
        m_home = bowl->position();
    }
    m_shaking = true;
    ++m_run;
    step(true, 0);
}

void BowlShake::stop()
{
    ++m_run;
    if (engine::Node* bowl = m_bowl.get()) {
        engine::tween::kill(bowl);
        if (m_shaking)
            bowl->setPosition(m_home);
        bowl->setScale(1);
    }
    m_shaking = false;
}

void BowlShake::step(bool zoom, int n)
{
    engine::Node* bowl = m_bowl.get();
    if (!bowl)
        return;
    const int run = m_run;
    engine::Weak<engine::Component> owner(m_owner);
    // Each tween's end goes on only while the shake that started it runs.
    const auto next = [this, owner, run](auto then) {
        return [this, owner, run, then] {
            // The owner is tested first because this is a plain pointer.
            if (owner.get() && run == m_run)
                then();
        };
    };
    if (n > kJiggles) {
        engine::tween::move(bowl, m_home, kHomeSeconds)
            .ease(engine::Ease::InOutBack)
            .onComplete(next([this] {
                if (engine::Node* b = m_bowl.get())
                    engine::tween::scale(b, 1.0, kShrinkSeconds);
                // Cleared before the hook, so a start() made there begins a fresh shake.
                m_shaking = false;
                if (m_hooks.home)
                    m_hooks.home();
            }));
        return;
    }
    if (zoom) {
        engine::tween::scale(bowl, kZoom, kZoomSeconds).onComplete(next([this, n] {
            step(false, n + 1);
            if (m_hooks.zoomed)
                m_hooks.zoomed();
        }));
        return;
    }
    QRandomGenerator* random = QRandomGenerator::global();
    const QPointF offset(random->bounded(-kReach, kReach), random->bounded(-kReach, kReach));
    // Two yoyo loops go out and back, so each jiggle ends at m_home, where the next begins.
    engine::tween::move(bowl, m_home + offset, kJiggleSeconds)
        .loops(2, engine::LoopType::Yoyo)
        .ease(engine::Ease::InOutBack)
        .onComplete(next([this, n] { step(false, n + 1); }));
}

} // namespace games::xocdia
