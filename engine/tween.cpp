/*
 * Builds tweens as shared TweenState objects and hands them to the current engine's runner, which
 * keeps them alive; the caller gets a Tween with only a weak pointer. The chained setters then
 * edit that state in place. This works because the runner skips a tween during the frame it was
 * added, so settings made right after creation are there before its first step. Without a current
 * engine, creating returns an empty handle and the kill functions return 0.
 */
#include "engine/tween.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/tween_runner.h"

namespace engine {

namespace {
// The locked pointer keeps the state alive while f runs. A finished tween can stay in the runner's
// list until a sweep, so the flag is checked as well as the pointer.
template <class F>
void withState(const std::weak_ptr<TweenState>& weak, F f)
{
    if (auto s = weak.lock(); s && !s->finished)
        f(*s);
}

TweenRunner* runner()
{
    Engine* e = Engine::current();
    return e ? &e->tweens() : nullptr;
}

QPointF lerp(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

// A tween of one property of a node: get() at start, set(lerp(start, to, eased)) each frame.
template <class V, class Get, class Set, class Mix>
Tween nodeTween(Node* node, V to, double duration, Get get, Set set, Mix mix)
{
    TweenRunner* r = runner();
    if (!node || !r)
        return {};
    auto s = std::make_shared<TweenState>();
    s->target = Weak<Object>(node);
    // The raw address serves as the index key and still finds the bucket after the weak pointer
    // has gone null. It is not dereferenced.
    s->targetKey = node;
    s->hasTarget = true;
    s->node = node;
    s->duration = duration;
    // Both lambdas below share this value: captureStart overwrites it when the delay is over, and
    // apply reads it on each step. The value read here is only the initial one.
    auto from = std::make_shared<V>(get(*node));
    Weak<Node> weak(node);
    s->captureStart = [weak, from, get] {
        if (Node* n = weak.get())
            *from = get(*n);
    };
    // The node is looked up on every call because it may be gone by then; in that case nothing is
    // set.
    s->apply = [weak, from, to, set, mix](double e) {
        if (Node* n = weak.get())
            set(*n, mix(*from, to, e));
    };
    return r->add(std::move(s));
}

auto pointMix = [](QPointF a, QPointF b, double t) { return lerp(a, b, t); };
auto numberMix = [](double a, double b, double t) { return a + (b - a) * t; };
} // namespace

Tween& Tween::ease(Ease e)
{
    withState(m_state, [e](TweenState& s) { s.ease = e; });
    return *this;
}

Tween& Tween::delay(double seconds)
{
    withState(m_state, [seconds](TweenState& s) { s.delay = seconds; });
    return *this;
}

Tween& Tween::loops(int count, LoopType type)
{
    withState(m_state, [count, type](TweenState& s) {
        // A count of 0 plays once. Negative counts are kept, and the runner treats them as
        // endless.
        s.loops = count == 0 ? 1 : count;
        s.loopType = type;
    });
    return *this;
}

Tween& Tween::id(const QString& id)
{
    withState(m_state, [&id](TweenState& s) {
        // A tween already added must change its id through the runner, since a plain assignment
        // would leave the id index without an entry for the new id.
        if (s.runner)
            s.runner->setId(s, id);
        else
            s.id = id;
    });
    return *this;
}

Tween& Tween::unscaled(bool on)
{
    withState(m_state, [on](TweenState& s) { s.unscaled = on; });
    return *this;
}

Tween& Tween::onComplete(std::function<void()> done)
{
    withState(m_state, [&done](TweenState& s) { s.onComplete = std::move(done); });
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> tick)
{
    withState(m_state, [&tick](TweenState& s) { s.onUpdate = std::move(tick); });
    return *this;
}

bool Tween::isActive() const
{
    auto s = m_state.lock();
    // The target is tested too: once it is gone the tween counts as inactive, even before the next
    // step marks it finished. A tween still waiting out its delay is active.
    return s && !s->finished && (!s->hasTarget || s->target);
}

void Tween::kill(bool complete)
{
    if (auto s = m_state.lock())
        TweenRunner::finish(*s, complete);
}

namespace tween {

Tween move(Node* node, QPointF to, double duration)
{
    return nodeTween(node, to, duration, [](const Node& n) { return n.position(); },
                     [](Node& n, QPointF v) { n.setPosition(v); }, pointMix);
}

Tween moveLocal(Node* node, QPointF to, double duration)
{
    return nodeTween(node, to, duration, [](const Node& n) { return n.localPosition(); },
                     [](Node& n, QPointF v) { n.setLocalPosition(v); }, pointMix);
}

Tween moveWorld(Node* node, QPointF to, double duration)
{
    return nodeTween(node, to, duration, [](const Node& n) { return n.worldPosition(); },
                     [](Node& n, QPointF v) { n.setWorldPosition(v); }, pointMix);
}

Tween scale(Node* node, QPointF to, double duration)
{
    return nodeTween(node, to, duration, [](const Node& n) { return n.scale(); },
                     [](Node& n, QPointF v) { n.setScale(v); }, pointMix);
}

Tween scale(Node* node, double to, double duration)
{
    return scale(node, QPointF(to, to), duration);
}

Tween rotate(Node* node, double to, double duration)
{
    return nodeTween(node, to, duration, [](const Node& n) { return n.rotation(); },
                     [](Node& n, double v) { n.setRotation(v); }, numberMix);
}

Tween size(Node* node, QSizeF to, double duration)
{
    return nodeTween(
        node, to, duration, [](const Node& n) { return n.size(); }, [](Node& n, QSizeF v) { n.setSize(v); },
        [](QSizeF a, QSizeF b, double t) { return a + (b - a) * t; });
}

Tween fade(Node* node, double to, double duration)
{
    return nodeTween(node, to, duration, [](const Node& n) { return n.opacity(); },
                     [](Node& n, double v) { n.setOpacity(v); }, numberMix);
}

Tween color(Node* node, const QColor& to, double duration)
{
    return nodeTween(
        node, to, duration, [](const Node& n) { return n.color(); }, [](Node& n, QColor v) { n.setColor(v); },
        [](const QColor& a, const QColor& b, double t) {
            // Channels, alpha included, are mixed as floats, so small steps are not rounded to
            // whole 8-bit values before the colour is built.
            auto mix = [t](float x, float y) { return x + (y - x) * float(t); };
            return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                                    mix(a.alphaF(), b.alphaF()));
        });
}

Tween value(const Object* owner, double from, double to, double duration, std::function<void(double)> setter)
{
    TweenRunner* r = runner();
    if (!r)
        return {};
    auto s = std::make_shared<TweenState>();
    // Without an owner the tween has no entry in the target index, so it runs until it ends or is
    // killed through its handle, its id or killAll.
    if (owner) {
        s->target = Weak<Object>(const_cast<Object*>(owner));
        s->targetKey = owner;
        s->hasTarget = true;
    }
    s->duration = duration;
    s->apply = [from, to, setter = std::move(setter)](double e) {
        // Linear in the eased progress: from 10 to 20 with e = 0.25 hands over 12.5.
        if (setter)
            setter(from + (to - from) * e);
    };
    return r->add(std::move(s));
}

int kill(const Object* target, bool complete)
{
    TweenRunner* r = runner();
    return r ? r->kill(target, complete) : 0;
}

int killById(const QString& id, bool complete)
{
    TweenRunner* r = runner();
    return r ? r->killById(id, complete) : 0;
}

int killAll(bool complete)
{
    TweenRunner* r = runner();
    return r ? r->killAll(complete) : 0;
}

bool isTweening(const Object* target)
{
    TweenRunner* r = runner();
    return r && r->isTweening(target);
}

} // namespace tween
} // namespace engine
