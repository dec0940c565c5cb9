/*
 * Steps suspended coroutines from the frame loop. Each entry owns one outer handle, whose promise
 * may chain to a nested child; advance() descends to the innermost wait and resumes outward from
 * there as children end. While a routine is running, entries are only marked finished; sweep()
 * destroys them once m_depth is back to zero, so a routine can stop itself or start others.
 */
#include "engine/routine_runner.h"

#include "engine/component.h"
#include "engine/log.h"
#include "engine/node.h"

#include <QDebug>
#include <algorithm>

namespace engine {

namespace {
bool logFailure(Routine::Handle h)
{
    auto& error = h.promise().error;
    if (!error)
        return false;
    // The exception inside an exception_ptr can only be reached by rethrowing it.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        qCWarning(lcEngine) << "engine: routine failed:" << ex.what();
    } catch (...) {
        qCWarning(lcEngine) << "engine: routine failed";
    }
    error = nullptr;
    return true;
}
} // namespace

RoutineRunner::~RoutineRunner()
{
    for (auto& e : m_entries)
        destroyChain(e->handle);
}

RoutineId RoutineRunner::start(Routine routine)
{
    return add(std::make_unique<Entry>(), std::move(routine));
}

RoutineId RoutineRunner::start(Node* owner, Routine routine)
{
    auto e = std::make_unique<Entry>();
    e->hasOwner = true;
    e->ownerKey = owner;
    e->owner = Weak<Object>(owner);
    e->ownerNode = owner;
    return add(std::move(e), std::move(routine));
}

RoutineId RoutineRunner::start(Component* owner, Routine routine)
{
    auto e = std::make_unique<Entry>();
    e->hasOwner = true;
    e->ownerKey = owner;
    e->owner = Weak<Object>(owner);
    e->ownerNode = owner ? owner->node() : nullptr;
    return add(std::move(e), std::move(routine));
}

// Runs the routine up to its first wait before returning, so one that ends without waiting gives
// 0, as a refused one does.
RoutineId RoutineRunner::add(std::unique_ptr<Entry> e, Routine routine)
{
    if (!routine.valid())
        return 0;
    // A refused routine still belongs to the parameter, whose destructor frees the coroutine;
    // release() below passes it to the entry.
    if (e->hasOwner && !ownerLive(*e)) {
        qCWarning(lcEngine) << "engine: a routine cannot start on an inactive or destroyed owner";
        return 0;
    }
    e->id = m_nextId++;
    e->handle = routine.release();
    e->suspendedFrame = m_clock.frameCount();
    Entry& entry = *e;
    m_entries.push_back(std::move(e));
    ++m_depth;
    const bool done = runNow(entry, entry.handle);
    --m_depth;
    if (done)
        entry.finished = true;
    // Copied first, because sweep() may destroy the entry.
    const RoutineId id = entry.id;
    if (m_depth == 0)
        sweep();
    return done ? 0 : id;
}

void RoutineRunner::stop(RoutineId id)
{
    for (auto& e : m_entries)
        if (e->id == id)
            e->finished = true;
    if (m_depth == 0)
        sweep();
}

void RoutineRunner::stopAll(const Object* owner)
{
    // Matched on the pointer taken at the start, not on the weak reference, so it does not depend
    // on the owner still being live.
    for (auto& e : m_entries)
        if (e->hasOwner && e->ownerKey == owner)
            e->finished = true;
    if (m_depth == 0)
        sweep();
}

bool RoutineRunner::isRunning(RoutineId id) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [id](const auto& e) { return e->id == id && !e->finished; });
}

int RoutineRunner::count() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->finished; }));
}

// Deactivating the owner's node ends a routine rather than pausing it: step() finishes the entry
// when it finds this false.
bool RoutineRunner::ownerLive(const Entry& e) const
{
    if (!e.hasOwner)
        return true;
    const Node* n = e.ownerNode.get();
    return e.owner && n && n->activeInHierarchy() && !n->isDestroying();
}

void RoutineRunner::stepFrame()
{
    step(Phase::Frame);
}

void RoutineRunner::stepEndOfFrame()
{
    step(Phase::EndOfFrame);
}

void RoutineRunner::step(Phase phase)
{
    ++m_depth;
    // Routines started while stepping land at the end and are not stepped again this pass.
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *m_entries[i];
        if (e.finished)
            continue;
        if (!ownerLive(e)) {
            e.finished = true;
            continue;
        }
        if (advance(e, e.handle, phase))
            e.finished = true;
    }
    --m_depth;
    if (m_depth == 0)
        sweep();
}

bool RoutineRunner::ready(const Entry& e, Routine::promise_type& p, Phase phase) const
{
    using K = Routine::WaitKind;
    if (p.wait == K::EndOfFrame)
        return phase == Phase::EndOfFrame;
    // A wait begun at frame count 7 is first tested at 8, even for zero seconds. EndOfFrame,
    // handled above, can resume within the same frame.
    if (phase != Phase::Frame || m_clock.frameCount() <= e.suspendedFrame)
        return false;
    switch (p.wait) {
    case K::Seconds:
        return m_clock.time() + FrameClock::kEpsilon >= p.until;
    case K::UnscaledSeconds:
        return m_clock.unscaledTime() + FrameClock::kEpsilon >= p.until;
    case K::Until:
        return !p.condition || p.condition();
    default:
        return true;
    }
}

// Returns true once h has ended, false while it or a nested routine still waits.
bool RoutineRunner::advance(Entry& e, Routine::Handle h, Phase phase)
{
    auto& p = h.promise();
    if (p.wait == Routine::WaitKind::Child) {
        if (p.child && !p.child.done() && !advance(e, p.child, phase))
            return false;
        if (finishChild(p))
            return true;
        return runNow(e, h);
    }
    if (!ready(e, p, phase))
        return false;
    return runNow(e, h);
}

bool RoutineRunner::runNow(Entry& e, Routine::Handle h)
{
    // Goes round again only when a nested routine has finished, so the outer one continues in the
    // same frame.
    for (;;) {
        auto& p = h.promise();
        p.wait = Routine::WaitKind::None;
        h.resume();
        e.suspendedFrame = m_clock.frameCount();
        if (logFailure(h))
            return true;
        // The final suspend keeps the promise and done() readable after the body ends; the handle
        // is destroyed later, by finishChild() or sweep().
        if (h.done())
            return true;
        // Turns the relative wait into an absolute time: 1.5 seconds awaited at time 10 gives
        // until = 11.5. WaitSeconds clears untilSet, so each new wait is computed afresh.
        if (p.wait == Routine::WaitKind::Seconds && !p.untilSet) {
            p.until = m_clock.time() + p.seconds;
            p.untilSet = true;
        } else if (p.wait == Routine::WaitKind::UnscaledSeconds && !p.untilSet) {
            p.until = m_clock.unscaledTime() + p.seconds;
            p.untilSet = true;
        }
        if (p.wait != Routine::WaitKind::Child)
            return false;
        // A nested routine runs at once up to its first wait, as a started one does.
        if (p.child && !p.child.done() && !runNow(e, p.child))
            return false;
        if (finishChild(p))
            return true;
    }
}

bool RoutineRunner::finishChild(Routine::promise_type& p)
{
    const bool failed = p.child && logFailure(p.child);
    destroyChain(p.child);
    p.child = {};
    return failed;
}

// Awaiting a routine releases its handle into the outer promise, so destroying the outer frame
// alone would leak the nested one. The innermost goes first, since it may refer to locals of the
// routine awaiting it.
void RoutineRunner::destroyChain(Routine::Handle h)
{
    if (!h)
        return;
    destroyChain(h.promise().child);
    h.promise().child = {};
    h.destroy();
}

void RoutineRunner::sweep()
{
    std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) {
        if (!e->finished)
            return false;
        destroyChain(e->handle);
        return true;
    });
}

} // namespace engine
