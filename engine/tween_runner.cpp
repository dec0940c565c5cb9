#include "engine/tween_runner.h"

#include "engine/log.h"
#include "engine/node.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
double finalProgress(const TweenState& t)
{
    if (t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0)
        return 0;
    return 1;
}

void safeCall(const std::function<void()>& f, const char* what)
{
    if (!f)
        return;
    try {
        f();
    } catch (const std::exception& ex) {
        qCWarning(lcEngine) << "engine: tween" << what << "failed:" << ex.what();
    }
}
} // namespace

Tween TweenRunner::add(std::shared_ptr<TweenState> state)
{
    state->createdFrame = m_clock.frameCount();
    Tween handle{state};
    m_tweens.push_back(std::move(state));
    return handle;
}

void TweenRunner::finish(TweenState& t, bool complete)
{
    if (t.finished)
        return;
    t.finished = true;
    if (!complete || (t.hasTarget && !t.target))
        return;
    if (!t.started && t.captureStart)
        t.captureStart();
    if (t.apply)
        t.apply(applyEase(t.ease, finalProgress(t)));
    safeCall(t.onComplete, "completion");
}

int TweenRunner::kill(const Object* target, bool complete)
{
    int killed = 0;
    // Completions may start new tweens: walk a copy.
    auto snapshot = m_tweens;
    for (auto& t : snapshot)
        if (!t->finished && t->hasTarget && t->targetKey == target) {
            finish(*t, complete);
            ++killed;
        }
    return killed;
}

int TweenRunner::killById(const QString& id, bool complete)
{
    int killed = 0;
    auto snapshot = m_tweens;
    for (auto& t : snapshot)
        if (!t->finished && t->id == id) {
            finish(*t, complete);
            ++killed;
        }
    return killed;
}

int TweenRunner::killAll(bool complete)
{
    int killed = 0;
    auto snapshot = m_tweens;
    for (auto& t : snapshot)
        if (!t->finished) {
            finish(*t, complete);
            ++killed;
        }
    return killed;
}

bool TweenRunner::isTweening(const Object* target) const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [target](const auto& t) { return !t->finished && t->hasTarget && t->targetKey == target; });
}

int TweenRunner::count() const
{
    return int(std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& t) { return !t->finished; }));
}

void TweenRunner::step()
{
    const size_t n = m_tweens.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenState> keep = m_tweens[i]; // callbacks may grow the vector
        TweenState& t = *keep;
        if (t.finished)
            continue;
        if ((t.hasTarget && !t.target) || (t.node && t.node->isDestroying())) {
            t.finished = true;
            continue;
        }
        if (t.createdFrame == m_clock.frameCount())
            continue;
        t.elapsed += t.unscaled ? m_clock.unscaledDeltaTime() : m_clock.deltaTime();
        const double active = t.elapsed - t.delay;
        if (active + FrameClock::kEpsilon < 0)
            continue;
        if (!t.started) {
            t.started = true;
            if (t.captureStart)
                t.captureStart();
        }
        const bool endless = t.loops < 0;
        const double total = t.duration * std::max(1, t.loops);
        if (t.duration <= 0 || (!endless && active + FrameClock::kEpsilon >= total)) {
            if (t.apply)
                t.apply(applyEase(t.ease, finalProgress(t)));
            safeCall(t.onUpdate, "update");
            t.finished = true;
            safeCall(t.onComplete, "completion");
            continue;
        }
        const double loopIndex = std::floor(std::max(0.0, active) / t.duration);
        double p = (active - loopIndex * t.duration) / t.duration;
        if (t.loopType == LoopType::Yoyo && std::fmod(loopIndex, 2.0) == 1.0)
            p = 1 - p;
        if (t.apply)
            t.apply(applyEase(t.ease, p));
        safeCall(t.onUpdate, "update");
    }
    std::erase_if(m_tweens, [](const auto& t) { return t->finished; });
}

} // namespace engine
