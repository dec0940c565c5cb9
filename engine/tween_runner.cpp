/*
 * Holds the tweens in creation order and indexes them by id and by target with raw pointers into
 * that list. A step advances the tweens by the clock's time and then sweeps; ending a tween only
 * sets its finished flag. States are freed only in the sweep, and only when no walk is under way,
 * so callbacks may add, kill or rename tweens in the middle of a step or a kill.
 */
#include "engine/tween_runner.h"

#include "engine/log.h"
#include "engine/node.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <type_traits>

namespace engine {

namespace {
// Eased progress is taken from where the last loop ends: a yoyo of 2 loops ends back at the start
// (0), one of 3 loops at the target (1).
double finalProgress(const TweenState& t)
{
    if (t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0)
        return 0;
    return 1;
}

// A std::exception from a callback is logged here and goes no further, so the walk that called it
// carries on with the other tweens.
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
    state->runner = this;
    // Orders only grow, so appending keeps each bucket sorted, and a kill can tell tweens added
    // after it began.
    state->order = m_nextOrder++;
    if (state->hasTarget)
        m_byTarget[state->targetKey].push_back(state.get());
    if (!state->id.isEmpty()) {
        m_byId[state->id].push_back(state.get());
        state->everIdIndexed = true;
    }
    Tween handle{state};
    m_tweens.push_back(std::move(state));
    return handle;
}

void TweenRunner::setId(TweenState& t, const QString& id)
{
    if (t.id == id)
        return;
    // The entry under the old id is not searched for here; the flag makes the next sweep drop it,
    // and until then killIn skips it by comparing ids.
    if (t.everIdIndexed)
        m_idMoved = true;
    t.id = id;
    if (id.isEmpty())
        return;
    Bucket& bucket = m_byId[id];
    // A tween going from one id to another and back may still have its old entry, and a second one
    // would list it twice.
    if (t.everIdIndexed && std::find(bucket.begin(), bucket.end(), &t) != bucket.end())
        return;
    t.everIdIndexed = true;
    // Ids are nearly always set right after the tween is made, so this is an append.
    auto pos = bucket.end();
    // Steps back past newer tweens to keep the bucket oldest first: order 5 going into a bucket of
    // 3 and 7 lands between them.
    while (pos != bucket.begin() && (*(pos - 1))->order > t.order)
        --pos;
    bucket.insert(pos, &t);
}

void TweenRunner::finish(TweenState& t, bool complete)
{
    if (t.finished)
        return;
    // Set before any callback runs, so a completion that kills its own tween returns at the check
    // above instead of recursing.
    t.finished = true;
    if (!complete || (t.hasTarget && !t.target))
        return;
    // A tween killed during its delay has not taken its start value yet. A yoyo with an even loop
    // count ends on that value, so it must be current.
    if (!t.started && t.captureStart)
        t.captureStart();
    if (t.apply)
        t.apply(applyEase(t.ease, finalProgress(t)));
    safeCall(t.onComplete, "completion");
}

namespace {
// Counts nested walks for its scope, and the count drops again even when an exception leaves the
// walk.
struct Walk {
    int& depth;
    explicit Walk(int& d) : depth(d) { ++depth; }
    ~Walk() { --depth; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
};
} // namespace

template <class Key>
int TweenRunner::killIn(std::unordered_map<Key, Bucket>& index, Key key, bool complete)
{
    auto it = index.find(key);
    if (it == index.end())
        return 0;
    // Completions may start tweens (spared: they are newer than the kill) or set ids (an
    // insertion before `i` only brings back a tween already finished). While we walk, the
    // bucket itself stays put.
    Walk walk(m_walking);
    Bucket& bucket = it->second;
    const std::uint64_t newer = m_nextOrder;
    int killed = 0;
    for (size_t i = 0; i < bucket.size(); ++i) {
        TweenState* t = bucket[i];
        if (t->order >= newer || t->finished)
            continue;
        // Only the id index can hold entries whose key no longer fits; a tween's target key stays
        // the same once it is added.
        if constexpr (std::is_same_v<Key, QString>) {
            if (t->id != key)
                continue;
        }
        finish(*t, complete);
        ++killed;
    }
    // With no other walk under way the bucket sheds its finished tweens now: a key killed
    // again and again (a notice replacing the last) would otherwise walk every earlier kill.
    if (m_walking == 1 && killed > 0) {
        std::erase_if(bucket, [](const TweenState* t) { return t->finished; });
        if (bucket.empty())
            index.erase(key);
    }
    return killed;
}

int TweenRunner::kill(const Object* target, bool complete)
{
    return killIn(m_byTarget, target, complete);
}

int TweenRunner::killById(const QString& id, bool complete)
{
    return killIn(m_byId, id, complete);
}

int TweenRunner::killAll(bool complete)
{
    // Nothing leaves the list while we walk it, so its first `n` are the tweens we started with.
    Walk walk(m_walking);
    int killed = 0;
    for (size_t i = 0, n = m_tweens.size(); i < n; ++i) {
        TweenState* t = m_tweens[i].get();
        if (!t->finished) {
            finish(*t, complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenRunner::isTweening(const Object* target) const
{
    auto it = m_byTarget.find(target);
    // Finished tweens can remain in a bucket until it is cleaned, so finding the bucket is not
    // enough.
    return it != m_byTarget.end() &&
           std::any_of(it->second.begin(), it->second.end(), [](const TweenState* t) { return !t->finished; });
}

int TweenRunner::count() const
{
    return int(std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& t) { return !t->finished; }));
}

void TweenRunner::step()
{
    {
        Walk walk(m_walking);
        stepAll();
    }
    sweep();
}

void TweenRunner::stepAll()
{
    // Fixed before the loop, so tweens added by callbacks wait for the next step.
    const size_t n = m_tweens.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState& t = *m_tweens[i]; // callbacks may grow the vector, never shrink it
        if (t.finished)
            continue;
        if ((t.hasTarget && !t.target) || (t.node && t.node->isDestroying())) {
            t.finished = true;
            continue;
        }
        if (t.createdFrame == m_clock.frameCount())
            continue;
        t.elapsed += t.unscaled ? m_clock.unscaledDeltaTime() : m_clock.deltaTime();
        // Negative while the delay lasts: elapsed 0.3 with a delay of 0.5 gives -0.2, and the
        // tween is skipped.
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
        // A duration of zero or less ends here even with endless loops, which also keeps the
        // divisions below from dividing by zero.
        if (t.duration <= 0 || (!endless && active + FrameClock::kEpsilon >= total)) {
            if (t.apply)
                t.apply(applyEase(t.ease, finalProgress(t)));
            safeCall(t.onUpdate, "update");
            t.finished = true;
            safeCall(t.onComplete, "completion");
            continue;
        }
        // With duration 2 and active 3.5, loopIndex is 1 and p is 0.75; a yoyo runs odd loops
        // backwards and turns that into 0.25. The max keeps an active time just below zero in loop
        // 0 rather than loop -1.
        const double loopIndex = std::floor(std::max(0.0, active) / t.duration);
        double p = (active - loopIndex * t.duration) / t.duration;
        if (t.loopType == LoopType::Yoyo && std::fmod(loopIndex, 2.0) == 1.0)
            p = 1 - p;
        if (t.apply)
            t.apply(applyEase(t.ease, p));
        safeCall(t.onUpdate, "update");
    }
}

void TweenRunner::sweep()
{
    // An outer walk still uses pointers into the list, so a step made from inside a callback
    // leaves the cleaning to a later sweep.
    if (m_walking > 0)
        return;
    const auto gone = [](const TweenState* t) { return t->finished; };
    if (m_idMoved) {
        // Drop stale entries too, so every entry is again under its tween's own id.
        for (auto it = m_byId.begin(); it != m_byId.end();) {
            std::erase_if(it->second, [&key = it->first](const TweenState* t) { return t->finished || t->id != key; });
            it = it->second.empty() ? m_byId.erase(it) : std::next(it);
        }
        m_idMoved = false;
    }
    // Each touched list is cleaned once, however many of its tweens ended.
    std::vector<QString> ids;
    std::vector<const Object*> targets;
    for (const auto& t : m_tweens) {
        if (!t->finished)
            continue;
        if (!t->id.isEmpty())
            ids.push_back(t->id);
        if (t->hasTarget)
            targets.push_back(t->targetKey);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    for (const QString& id : ids)
        if (auto it = m_byId.find(id); it != m_byId.end() && std::erase_if(it->second, gone) > 0 && it->second.empty())
            m_byId.erase(it);
    for (const Object* target : targets)
        if (auto it = m_byTarget.find(target); it != m_byTarget.end() && std::erase_if(it->second, gone) > 0 &&
                                               it->second.empty())
            m_byTarget.erase(it);
    // Must come last: this can free the states, and both indexes point to them until the passes
    // above have removed those entries.
    std::erase_if(m_tweens, [](const auto& t) { return t->finished; });
}

} // namespace engine
