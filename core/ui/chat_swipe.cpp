/*
 * Runs two separate animations for a chat button: an endless turn of the first listed node while
 * the component is enabled, and a slide of the button's parent on each press. The turn is faked by
 * scaling, so the node's own scale is saved on enable and put back on disable. The slide picks its
 * target from the parity of the press count and a rest position saved at the first press.
 */
#include "core/ui/chat_swipe.h"

#include "engine/clone_map.h"
#include "engine/node.h"
#include "engine/widgets/button.h"

#include <cmath>
#include <numbers>

namespace ui {

const QString Other_1::kSwipeId = QStringLiteral("swipeChat");

namespace {
// The turn's end, in degrees about the horizontal and the vertical axis.
constexpr double kTurnX = -30;
// 3000 degrees is eight full turns and 120 degrees more, so at t = 1 the width factor is cos(120)
// = -0.5, a mirrored half width, while the height factor is cos(30), about 0.87.
constexpr double kTurnY = -3000;

double cosDegrees(double degrees)
{
    return std::cos(degrees * std::numbers::pi / 180);
}
} // namespace

void Other_1::setRtfs(const std::vector<engine::Node*>& objects)
{
    m_rtfs.assign(objects.begin(), objects.end());
}

void Other_1::awake()
{
    // Held weakly because the click handler stays with the button and may be called after this
    // component is gone.
    const engine::Weak<Other_1> self(this);
    if (auto* button = node()->getComponent<engine::Button>())
        button->addOnClick([self] {
            if (self)
                self->swipeChat();
        });
}

void Other_1::onEnable()
{
    m_turn.kill();
    engine::Node* target = m_rtfs.empty() ? nullptr : m_rtfs.front().get();
    if (!target)
        return;
    m_turnScale = target->scale();
    const engine::Weak<engine::Node> turning(target);
    const QPointF base = m_turnScale;
    // Our nodes turn only in the screen's plane: a turn about the other axes shows as the
    // width and height it leaves on screen.
    m_turn = engine::tween::value(target, 0, 1, kTurnSeconds, [turning, base](double t) {
                 if (engine::Node* n = turning.get())
                     n->setScale(QPointF(base.x() * cosDegrees(kTurnY * t), base.y() * cosDegrees(kTurnX * t)));
             })
                 .ease(engine::Ease::OutQuad)
                 .loops(-1);
}

void Other_1::onDisable()
{
    // Without restoring the scale, the next enable would take a half-turned, squeezed scale as the
    // base.
    if (m_turn.isActive()) {
        m_turn.kill();
        if (engine::Node* target = m_rtfs.empty() ? nullptr : m_rtfs.front().get())
            target->setScale(m_turnScale);
    }
}

void Other_1::swipeChat()
{
    engine::Node* chat = node()->parent();
    if (!chat)
        return;
    ++m_swipeCount;
    engine::tween::killById(kSwipeId);
    if (!m_hasRest) {
        m_rest = chat->position();
        m_hasRest = true;
    }
    // With a rest y of 40, the first press aims at 340, the second at 40 and the third at 340,
    // wherever the parent is at the time.
    const double y = m_rest.y() + (m_swipeCount % 2 != 0 ? kSlide : 0);
    engine::tween::move(chat, QPointF(chat->position().x(), y), kSlideSeconds).id(kSwipeId);
}

void Other_1::remapReferences(const engine::CloneMap& map)
{
    for (auto& n : m_rtfs)
        n = map.map(n);
}

} // namespace ui
