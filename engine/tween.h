#pragma once

#include "engine/ease.h"
#include "engine/object.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Node;
class TweenRunner;

enum class LoopType { Restart, Yoyo };

// One running tween, owned by the runner. Start values are taken when it starts (after its
// delay), so a tween queued behind another moves from wherever the first one left off.
struct TweenState {
    Weak<Object> target;
    const Object* targetKey = nullptr;
    bool hasTarget = false;
    Weak<Node> node; // set for node tweens: a node marked for destruction stops at once
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1; // -1 loops forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool started = false;
    bool finished = false;
    std::uint64_t createdFrame = 0;
    QString id; // set through Tween::id so the runner can index it
    TweenRunner* runner = nullptr;
    std::uint64_t order = 0;  // place in the runner: kills and steps go oldest first
    bool everIdIndexed = false;
    std::function<void()> captureStart;
    std::function<void(double eased)> apply;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
};

// Handle with chained settings; all setters are harmless once the tween is gone.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    Tween& ease(Ease e);
    Tween& delay(double seconds);
    Tween& loops(int count, LoopType type = LoopType::Restart);
    Tween& id(const QString& id);
    Tween& unscaled(bool on = true);
    Tween& onComplete(std::function<void()> done);
    Tween& onUpdate(std::function<void()> tick);

    bool isActive() const;
    void kill(bool complete = false);

private:
    std::weak_ptr<TweenState> m_state;
};

namespace tween {

Tween move(Node* node, QPointF anchoredTo, double duration);
Tween moveLocal(Node* node, QPointF localTo, double duration);
Tween moveWorld(Node* node, QPointF worldTo, double duration);
Tween scale(Node* node, QPointF to, double duration);
Tween scale(Node* node, double to, double duration);
Tween rotate(Node* node, double degreesTo, double duration);
Tween size(Node* node, QSizeF to, double duration);
Tween fade(Node* node, double opacityTo, double duration);
Tween color(Node* node, const QColor& to, double duration);
// A number from `from` to `to`, handed to `setter` each frame; ends with `owner`.
Tween value(const Object* owner, double from, double to, double duration, std::function<void(double)> setter);

// Kill every tween of a target (or with an id); with `complete` they jump to their end and
// run their completion. Returns how many were killed.
int kill(const Object* target, bool complete = false);
int killById(const QString& id, bool complete = false);
// Every running tween (a restart of the whole program).
int killAll(bool complete = false);
bool isTweening(const Object* target);

} // namespace tween

} // namespace engine
