#pragma once

#include <coroutine>
#include <exception>
#include <functional>

namespace engine {

// A timed routine: a coroutine stepped by the frame loop. Inside one, write
//   co_await WaitSeconds{1.5};  co_await NextFrame{};  co_await WaitUntil{[&]{ return ready; }};
//   co_await EndOfFrame{};  co_await otherRoutine();
// Start it with Component::startRoutine or Engine::routines().start; it ends with its owner.
// Write routines as member or free functions: a lambda's captures die with the lambda, not
// with the coroutine.
class Routine {
public:
    enum class WaitKind { None, Frame, Seconds, UnscaledSeconds, Until, EndOfFrame, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double seconds = 0;         // requested, relative
        double until = 0;           // absolute, filled in by the runner
        bool untilSet = false;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_handle = other.m_handle;
            other.m_handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return bool(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }
    Handle release()
    {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }

    // Awaiting a routine from another one runs it to its end before the outer one goes on.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(Handle outer) noexcept
        {
            outer.promise().wait = WaitKind::Child;
            outer.promise().child = child;
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    void reset()
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

namespace detail {
template <Routine::WaitKind K>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = K; }
    void await_resume() const noexcept {}
};
} // namespace detail

using NextFrame = detail::SimpleWait<Routine::WaitKind::Frame>;
using EndOfFrame = detail::SimpleWait<Routine::WaitKind::EndOfFrame>;

struct WaitSeconds {
    double seconds;
    bool unscaled = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept
    {
        auto& p = h.promise();
        p.wait = unscaled ? Routine::WaitKind::UnscaledSeconds : Routine::WaitKind::Seconds;
        p.seconds = seconds;
        p.untilSet = false;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Routine::Handle h)
    {
        h.promise().wait = Routine::WaitKind::Until;
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

} // namespace engine
