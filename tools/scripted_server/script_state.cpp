/*
 * Holds the script (rules, fallback, expectations) and the records (frames, failures, connections)
 * behind one mutex. An incoming frame gets its handler from route(), while recordFrame() stores it
 * for takeFrame() and waitForFrame(). Changes the waits look for are followed by a notify on
 * m_changed, which makes them test their condition again. Handlers and observers are handed out by
 * value and not called here, so they may call back into this class without locking the mutex
 * twice.
 */
#include "tools/scripted_server/script_state.h"

#include <chrono>

namespace testsupport {

template <typename Predicate>
bool ScriptState::waitLocked(std::unique_lock<std::mutex>& lock, int timeoutMs, Predicate done)
{
    // One fixed deadline on the steady clock keeps repeated wake-ups from stretching the wait. The
    // condition is tested before the first sleep, so one that already holds returns true even with
    // a timeout of 0.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    return m_changed.wait_until(lock, deadline, done);
}

void ScriptState::setRule(quint16 code, Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_rules[code] = std::move(handler);
}

Handler ScriptState::rule(quint16 code) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_rules.find(code);
    return it == m_rules.end() ? Handler() : it->second;
}

void ScriptState::removeRule(quint16 code)
{
    std::lock_guard lock(m_mutex);
    m_rules.erase(code);
}

void ScriptState::setFallback(Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_fallback = std::move(handler);
}

void ScriptState::setObserver(FrameObserver observer)
{
    std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

void ScriptState::setLeaveObserver(LeaveObserver observer)
{
    std::lock_guard lock(m_mutex);
    m_leaveObserver = std::move(observer);
}

LeaveObserver ScriptState::leaveObserver() const
{
    std::lock_guard lock(m_mutex);
    return m_leaveObserver;
}

FrameObserver ScriptState::observer() const
{
    std::lock_guard lock(m_mutex);
    return m_observer;
}

void ScriptState::addExpectation(quint16 code, Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_expectations.push_back({code, std::move(handler)});
}

int ScriptState::pendingExpectations() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_expectations.size());
}

bool ScriptState::waitForExpectations(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    return waitLocked(lock, timeoutMs, [this] { return m_expectations.empty(); });
}

Handler ScriptState::route(const ReceivedFrame& frame)
{
    std::lock_guard lock(m_mutex);
    // Only the front expectation can match. With 5 and then 7 expected, a frame 7 that has no rule
    // is a failure, and both stay pending.
    if (!m_expectations.empty() && m_expectations.front().code == frame.code) {
        Handler handler = std::move(m_expectations.front().handler);
        // The expectation counts as met from here on, before its handler has run, so
        // waitForExpectations() can return while the handler is still at work.
        m_expectations.pop_front();
        m_changed.notify_all();
        return handler;
    }
    // A rule answers its code between expectations without using one up or upsetting their order.
    if (const auto rule = m_rules.find(frame.code); rule != m_rules.end())
        return rule->second;
    // The fallback is held back while something is expected; otherwise it would swallow a frame
    // that came out of turn.
    if (!m_expectations.empty()) {
        m_failures.append(QStringLiteral("unexpected frame %1 from client %2 (expected %3 next)")
                              .arg(frame.code)
                              .arg(frame.clientId)
                              .arg(m_expectations.front().code));
    } else if (m_fallback) {
        return m_fallback;
    } else {
        m_failures.append(QStringLiteral("unexpected frame %1 from client %2 (nothing expected)")
                              .arg(frame.code)
                              .arg(frame.clientId));
    }
    m_changed.notify_all();
    return {};
}

void ScriptState::recordFrame(const ReceivedFrame& frame)
{
    std::lock_guard lock(m_mutex);
    m_frames.push_back({frame});
    m_changed.notify_all();
}

QList<ReceivedFrame> ScriptState::frames() const
{
    std::lock_guard lock(m_mutex);
    QList<ReceivedFrame> frames;
    frames.reserve(static_cast<qsizetype>(m_frames.size()));
    for (const Entry& entry : m_frames)
        frames.append(entry.frame);
    return frames;
}

void ScriptState::clearFrames()
{
    std::lock_guard lock(m_mutex);
    // Frames not yet taken go too, so a later wait sees only what arrives after this.
    m_frames.clear();
}

std::optional<ReceivedFrame> ScriptState::takeFrame(quint16 code)
{
    std::lock_guard lock(m_mutex);
    return takeFrameLocked(code);
}

std::optional<ReceivedFrame> ScriptState::waitForFrame(quint16 code, int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    std::optional<ReceivedFrame> found;
    // The condition has a side effect: it takes the frame. The wait stops testing once it is true,
    // so at most one frame is taken per call.
    waitLocked(lock, timeoutMs, [&] {
        found = takeFrameLocked(code);
        return found.has_value();
    });
    return found;
}

std::optional<ReceivedFrame> ScriptState::takeFrameLocked(quint16 code)
{
    // Entries lie in order of arrival, so the first match is the oldest. It is marked and not
    // erased, because frames() still has to list it.
    for (Entry& entry : m_frames) {
        if (!entry.taken && entry.frame.code == code) {
            entry.taken = true;
            return entry.frame;
        }
    }
    return std::nullopt;
}

void ScriptState::recordFailure(const QString& failure)
{
    std::lock_guard lock(m_mutex);
    m_failures.append(failure);
    m_changed.notify_all();
}

QStringList ScriptState::failures() const
{
    std::lock_guard lock(m_mutex);
    return m_failures;
}

void ScriptState::clearFailures()
{
    std::lock_guard lock(m_mutex);
    m_failures.clear();
}

void ScriptState::connectionOpened(const QString& path)
{
    std::lock_guard lock(m_mutex);
    ++m_connections;
    // One path is kept per connection and none is removed, which lets acceptedCount() use the
    // length of this list.
    m_paths.append(path);
    m_changed.notify_all();
}

void ScriptState::connectionClosed(std::optional<int> clientCloseCode)
{
    std::lock_guard lock(m_mutex);
    if (m_connections > 0)
        --m_connections;
    if (clientCloseCode)
        m_clientCloseCodes.append(*clientCloseCode);
    m_changed.notify_all();
}

QList<int> ScriptState::clientCloseCodes() const
{
    std::lock_guard lock(m_mutex);
    return m_clientCloseCodes;
}

int ScriptState::connectionCount() const
{
    std::lock_guard lock(m_mutex);
    return m_connections;
}

int ScriptState::acceptedCount() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_paths.size());
}

QStringList ScriptState::requestPaths() const
{
    std::lock_guard lock(m_mutex);
    return m_paths;
}

bool ScriptState::waitForConnections(int count, int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    // The count must match exactly: waiting for 1 while 2 are connected lasts until one leaves.
    return waitLocked(lock, timeoutMs, [&] { return m_connections == count; });
}

} // namespace testsupport
